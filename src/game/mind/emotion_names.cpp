/*
 * Gives an emotion's name and sign from fixed lists; the names must stay in the order of the
 * emotion codes.
 */
#include <array>

#include "base/list.h"
#include "base/number.h"
#include "game/mind/emotion.h"

namespace mind {

std::string_view emotion_name(Emotion emotion) {
    static constexpr std::array<std::string_view, 15> names{
        "穏やか",   "必死", "ご機嫌", "慎重",   "警戒",   "現実逃避", "自暴自棄", "退屈",
        "夢見がち", "錯乱", "寂しい", "野生化", "無気力", "集中",     "覚醒"};
    // Codes start at 1, so code 1 reads the first name, 穏やか. A code outside 1 to 15 throws
    // std::out_of_range.
    return names.at(base::code(emotion) - 1);
}

bool is_positive(Emotion emotion) {
    using enum Emotion;
    // An emotion left out of this list counts as negative.
    return base::is_one_of(emotion, 穏やか, ご機嫌, 夢見がち, 集中, 覚醒);
}

}  // namespace mind
