// What happened since the last launch, told one dialog at a time before the title music starts.
#pragma once

struct GameRoot;

namespace title {

void 起動時mes表示準備(GameRoot& g);

// Shows the next message, or ends the queue.
void 起動時mes表示(GameRoot& g);

// Counts one confirmation of a server notice, so that it stops being shown in time.
void l_mes確認済み記録(GameRoot& g, int notice_id);

}  // namespace title
