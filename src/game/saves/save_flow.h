// What the player sees of saving a run and of deleting its save.
#pragma once

#include "stage/element.h"

struct GameRoot;

namespace saves {

void h_セーブボタン押下(GameRoot& g, const stage::Event& event);

// 1 saves and goes on, 2 saves and quits.
void セーブ実行(GameRoot& g, int choice);
void DoWhenAfterSave(GameRoot& g);
void show_save_error(GameRoot& g);

// The title's button: asks before deleting a save, and opens the data transfer when there is none.
void h_delete_savedata(GameRoot& g, const stage::Event& event);

// The decide button of that question: waits, deletes, and returns to the title or reports the failure.
void delete_save_confirmed(GameRoot& g);
void h_セーブ消去完了(GameRoot& g);

}  // namespace saves
