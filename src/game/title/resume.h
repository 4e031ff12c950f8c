// Brings a restored run back to life by rebuilding everything that the save does not hold.
#pragma once

struct GameRoot;

namespace title {

// From the title: fetches the live ranking first, and goes on whether or not that works.
void 再開処理0(GameRoot& g);

// The rebuild itself, also after a restart. It closes the waiting dialog when it is done.
void 再開処理(GameRoot& g);

// At launch, the run that a hidden page kept, restored already: back on the play screen as it stood, then
// the record goes (saves/snapshot.h).
void return_to_kept_run(GameRoot& g);

}  // namespace title
