// Sleep. The whole night, waking included, is worked out when she lies down; the clock only moves
// when the script reaches its page.
#pragma once

struct GameRoot;

namespace body {

void すやすや(GameRoot& g);

}  // namespace body
