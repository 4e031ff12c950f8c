/*
 * Picks murmurs for her sleep by a die of 60 and returns them as growing pages. A murmur may also
 * write to the diary or ease her loneliness, so asking for one changes the game's state.
 */
#include "game/body/dreams.h"

#include <array>

#include "base/list.h"
#include "game/body/growing_pages.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/mind/diary_log.h"

namespace body {
namespace {

struct Dream {
    // Unused places are filled with 0, which the die does not give, so they match nothing.
    std::array<int, 7> rolls;  // of a die of 60
    std::string_view line;
    std::string_view diary_kind{};
    bool of_her_people = false;
};

// No roll stands in two rows. Rolls 1 to 4 and 29 to 49 stand in none and get the breathing line
// at the end of `murmur`.
constexpr Dream dreams[] = {
    {{26}, "もう食べられないよぉ・・・"},
    {{5, 6, 7}, "すぅ・・・すぅ・・・"},
    {{8, 14, 27, 28}, "むにゃむにゃ・・・"},
    {{9}, "ぺろぺろ・・・"},
    {{10, 25}, "ごにゅごにょ・・・"},
    {{11, 24}, "ふふふ・・・・"},
    {{12}, "・・・ケーキ食べたい・・・", "sl_ca"},
    {{13}, "・・・みんな早いよぉ・・・", "sl_tr", true},
    {{15, 60}, "えへへ・・・"},
    {{16, 17, 50, 51, 52, 53, 54}, "・・・・・・"},
    {{18, 55, 56, 57}, "ん・・・・・"},
    {{19, 20}, "すやーーー・・・"},
    {{21}, "お母さん・・・しくしく・・・", "", true},
    {{22, 58}, "しくしく・・・"},
    {{23, 59}, "ぐすん・・・"},
};

constexpr int minutes_until_dreaming = 120;

std::string_view murmur(GameRoot& g) {
    const int roll = core::rnd(g, 60);
    for (const Dream& dream : dreams) {
        if (!base::contains(dream.rolls, roll)) continue;
        if (!dream.diary_kind.empty())
            mind::rec(g, dream.diary_kind, {}, core::日時分算出(g, minutes_until_dreaming));
        // Set, not added, so several such dreams in one night count once.
        if (dream.of_her_people) g.g_object.孤独値減少量 = 0.2;
        return dream.line;
    }
    return "すや・・・すや・・・";
}

}  // namespace

Script dream_talk(GameRoot& g, int lines) {
    return growing_pages({.lines = lines, .pause_ms = 1200, .last_pause_ms = 1200},
                         [&g] { return murmur(g); });
}

}  // namespace body
