// The three tigers, and the trial that makes her the island's king.
#pragma once

#include "game/events/passage.h"

namespace events::prose {

inline constexpr Passage sound_nearby = "「奥のほうから何か聞こえたような…。もっと探索してみよう。」";

// Differs from `sound_nearby` only by また, so it suits a sound she has heard before.
inline constexpr Passage sound_nearby_again =
    "「また奥のほうから何か聞こえたような…。もっと探索してみよう。」";

// Names no terrain, while the three roars below name forest, mountain and grassland and have to
// match where the tiger is.
inline constexpr Passage howl_from_elsewhere = R"(
    「今、何か聞こえたような…」
    どこか別の場所から、獣の遠ぼえが聞こえる。
)";

inline constexpr Passage roar_from_forest = R"(
    「今、何か聞こえたような…」
    遠くの密林から、大きな雄たけびが響いてくる。
)";

inline constexpr Passage roar_from_mountain = R"(
    「今、何か聞こえたような…」
    遠くの山から、大きな雄たけびが響いてくる。
)";

inline constexpr Passage roar_from_grassland = R"(
    「今、何か聞こえたような…」
    遠くの草原から、大きな雄たけびが響いてくる。
)";

inline constexpr Passage roar =
    "遠くから、挑むような大きな雄たけびが聞こえる。まるで返事を待っているかのようだ。";

// Takes it for granted that she has just roared, and that she is in the forest.
inline constexpr Passage black_tiger =
    "{name}の雄たけびに応えるように、密林の奥からブラックタイガーが悠然と現れた！！";

// Also answers her roar, but out of fog, so it needs misty weather to make sense.
inline constexpr Passage white_tiger =
    "{name}の雄たけびに応えるように、霧の中からホワイトタイガーが飛び出してきた！！";

inline constexpr Passage sabre_tooth = R"(
    気がつくと、大勢の動物たちに囲まれている。
    群れの中からサーベルタイガーが進み出て、襲いかかってきた！！
)";

// Relies on the ring of animals that `sabre_tooth` describes, as `lion` does after it.
inline constexpr Passage gorilla = R"(
    @
    動物たちがどよめく中、こん棒をかついだ武装したゴリラが進み出てきた！！
)";

inline constexpr Passage lion = R"(
    @
    大きなライオンがゆっくりと現れ、動物たちはしんと静まり返った。
    ライオンは大地を震わせて吠えた！！
)";

// The bowing lion is the one from `lion`, so this belongs after that fight.
inline constexpr Passage king_ending = R"(
    ライオンは{name}の前で静かに頭を下げた。
    動物たちも次々とひれ伏し、新しい王をたたえた。
    {name}はこの島の生き物の頂点に立ったのだ。
)";

}  // namespace events::prose
