// Items bought with JK points before a run: the list in which they are chosen, and how more of them
// are unlocked.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/core/state/server_client.h"
#include "stage/element.h"

struct GameRoot;

namespace title {

// Works out which items are on offer to this player.
void additem表示用データ作成改(GameRoot& g);

void h_title_additem(GameRoot& g, const stage::Event& event);
void 初期アイテムリスト表示(GameRoot& g);  // draws the present page
void h_additem_check(GameRoot& g, const stage::Event& event);

std::vector<StartingItemRecord> chosen_starting_items(const GameRoot& g);

// Unticks everything and gives the committed points back.
void clear_starting_items(GameRoot& g);
void show_points_left(GameRoot& g);

// At the end of a run: unlocks at most one item, and names it in `g_obj_ed.additem_arr`.
void additemチェック(GameRoot& g);
std::string additem_obj_to_string(const std::set<int>& unlocked);

}  // namespace title
