// How a run ended, in the seven digits that are stored and sent: two for the end, four for the
// opponent and one for whether she escaped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace results {

constexpr int escape_by_raft = 11;
constexpr int escape_by_rescue = 12;

// The deaths that name an opponent.
namespace killed {
constexpr int in_battle = 16;
constexpr int asleep = 19;
constexpr int in_battle_too = 20;  // only ever met in other players' results
constexpr int washing = 28;
constexpr int at_toilet = 29;
constexpr int by_story_girl = 42;
constexpr int drinking = 45;
}  // namespace killed

struct EndCode {
    enum class Kind { death = 0, escape = 1 };  // another player's code may hold any digit

    int end_id = 0;
    int opponent = 0;  // an animal, or the story girl's number
    Kind kind = Kind::death;

    std::string text() const;
    static std::optional<EndCode> parse(std::string_view text);
};

}  // namespace results
