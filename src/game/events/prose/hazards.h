// What a disaster sends ahead of it, or after it.
#pragma once

#include "game/events/passage.h"

namespace events::prose {

inline constexpr Passage rats = R"(
    {}が現れた！！！
    彼らは何かから逃げ出しているようだ。何かを感じ取っているのだろうか…
)";

inline constexpr Passage wall_of_water = R"(
    遠くから轟音が聞こえる。
    振り向くと水の壁がこちらにせまってくる！！
)";

inline constexpr Passage wave_strikes = R"(
    「きゃぁあああぁぁぁぁ！！」
    @
)";

inline constexpr Passage wave_swallows_her = "{name}は地震によって発生した津波に飲まれてしまった！";

inline constexpr Passage wave_survived = "{name}は地震によって発生した津波から何とか生還した。";

}  // namespace events::prose
