// The second half of start-up: the "load" request, whose reply brings the player's records, the
// rankings, the tuning values and the masters. It ends in the first run reset.
#pragma once

struct GameRoot;

namespace server_client {

void loadData(GameRoot& g);

// Hides `mc_loading` and removes what `loadData` put into it. Harmless when it is already down.
void hide_loading_display(GameRoot& g);

// The local database or its key has failed: the dialog quits, and the file is left as it is.
void show_set_up_error(GameRoot& g);

}  // namespace server_client
