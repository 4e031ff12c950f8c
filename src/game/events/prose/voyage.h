// Leaving by sea, and how the crossing ends.
#pragma once

#include "game/events/passage.h"

namespace events::prose {

// Says that all her food is loaded, as the fishing boat's text does. The dolphin's departure
// mentions no food.
inline constexpr Passage leave_by_raft =
    "{name}は、持っている食料をすべていかだにつめこんで島から脱出した！！";

inline constexpr Passage leave_by_pirate_ship =
    "{name}は、持っている食料を海賊船に積んで意気揚々と島を脱出した！！";

inline constexpr Passage leave_by_dolphin = "{name}は、イルカに乗って島から脱出した！！";

inline constexpr Passage leave_by_poachers_boat =
    "{name}は、持っている食料を密漁船につめこんで島から脱出した！！";

// On the raft, `picked_up` may begin with what she lacked and `slow_going`.

inline constexpr Passage slow_going = "が不足していてなかなか先に進めず、";

// The insert opens the sentence. With 水 and `slow_going` it reads 水が不足していてなかなか先に進めず、海に出てから…, so
// the insert has to end in a comma.
inline constexpr Passage picked_up = R"(
    {}海に出てから、もう何日たったのだろう。
    薄れていく意識の中で、遠くから人の声がするのに気づいた。
    呼びかける声は、だんだん大きくなってくる。
    {name}は声をふりしぼって助けを呼んだ！！
)";

inline constexpr Passage clinging_on = "寒さと疲れに耐えながら、イルカの背にしがみつく日々が続いた。";

inline constexpr Passage shark = R"(
    突然、イルカが泳ぐ速さを上げた。
    @
    振り返ると、巨大なサメが大きな口を開けて迫ってくる！！
)";

// Takes up the shark of `shark` and her exhaustion, so it belongs after that encounter.
inline constexpr Passage dolphin_ending = R"(
    サメは海の底へと逃げていった。
    {name}にはもう、顔を上げる力も残っていない。
    イルカが高く鳴いて、鼻先で前を指し示した。
    かすむ目をこらすと、水平線に何かが見える。
    朝日に照らされた、大陸の影だった。
)";

// The deaths at sea.

inline constexpr Passage out_of_strength = "連日の暑さと疲労により体力が尽きてしまった。";

inline constexpr Passage out_of_water = "水が底をついてしまった。";

inline constexpr Passage out_of_food = "食料が底をついてしまった。";

inline constexpr Passage thinking_of_home = "{name}は故郷を思いながら、静かに目を閉じた。";

// Only an old ship fits this, and `lost_at_sea` completes the sinking.
inline constexpr Passage hull_bursts = "古い船は異様な音を立て、船体の一部が爆発した！";

inline constexpr Passage lost_at_sea = "船は沈み、{name}は海に消えてしまった。";

// An unfinished clause, like `thin_gear`: the closing comma lets it run on into the {} at the
// start of `numb`.
inline constexpr Passage no_warm_gear = "防寒具をつけず連日海水に浸かっていたため、";

inline constexpr Passage thin_gear = "装備の防寒性能が不十分だったのだろうか、";

// With `no_warm_gear` inserted it gives one sentence, from the missing clothes to the cold that
// stops her moving.
inline constexpr Passage numb = "{}寒さで体が動かなくなってきた。";

inline constexpr Passage never_woke = "{name}は眠りに落ち、二度と目を開けなかった。";

}  // namespace events::prose
