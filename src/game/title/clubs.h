// What each school club gives the heroine: her starting abilities, how she grows and how she feels.
#pragma once

#include <string_view>

#include "game/core/state/codes.h"

struct GameRoot;

namespace title {

// Rolls `g_成長` and sets `g_f` for the chosen club.
void 部活関連パラメータ設定(GameRoot& g);

// As the rivals list and the rankings print it; "？？？" for a club that does not exist.
std::string_view short_club_name(ClubId club);

}  // namespace title
