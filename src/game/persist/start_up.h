// The start-up chain: storage permission, database key, database, the installation's row, the save
// row and the own best results, and then the "load" request. Each step starts when the one before
// has completed, and any failure ends in a dialog.
#pragma once

struct GameRoot;

namespace persist {

void file_permission(GameRoot& g);

}  // namespace persist
