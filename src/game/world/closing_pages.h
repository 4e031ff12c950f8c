// The command pages that close the scripts of exploring and travel. Every outcome has its own choice
// and order of them.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/core/script.h"

namespace world {

struct CommandPage {
    std::string_view code;
    std::string_view argument;
};

namespace page {
inline constexpr CommandPage cures{"&d", "治った病気"};
inline constexpr CommandPage onsets{"&d", "発生した病気"};
inline constexpr CommandPage disaster_end{"&d", "終了災害"};
inline constexpr CommandPage disaster_onset{"&d", "発生災害"};
inline constexpr CommandPage emotion{"fe", "_探索"};
inline constexpr CommandPage unlocks{"co", "探索"};
inline constexpr CommandPage produce{"回収", ""};
inline constexpr CommandPage breakages{"設消", ""};
inline constexpr CommandPage sky_sign{"kb", ""};
inline constexpr CommandPage story_item{"eア", ""};
}  // namespace page

inline void close_with(Script& script, std::initializer_list<CommandPage> pages) {
    for (const CommandPage& page : pages) script.command(page.code, page.argument);
}

}  // namespace world
