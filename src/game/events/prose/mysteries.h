// The island's older secrets: the treasure, the altar, the mummy, divination and the sand of time.
#pragma once

#include "game/events/passage.h"

namespace events::prose {

// The insert runs straight into 付近, so it has to be a bare place name without a particle.
inline constexpr Passage old_map = R"(
    「これ、地図だ！何か書きこんである。」
    {}付近に、うっすらと印がついている。
)";

inline constexpr Passage fog = R"(
    「前がよく見えない…。なんだか嫌な予感がする。」
    あたりに深い霧が立ちこめてきた。
)";

// The one insert stands between two fixed finds. The crystal skull named here is what the rescuers
// stare at in `rescuers_turn`, so keep the wording alike.
inline constexpr Passage treasure = R"(
    不意に木々がとぎれ、小さな広場に出た。
    古い大木の根元に、草におおわれた箱がある。
    そのかたわらには、古びた白骨が眠っていた。
    幹には『欲は人を狂わせる』と刻まれている。
    @
    箱を開けると、たくさんの宝飾品にうもれて、透きとおった髑髏が入っていた。
    @
    {name}は島の財宝と{}、そして水晶髑髏を手に入れた！
)";

inline constexpr Passage altar =
    "目の前に朽ちた石の祭壇がある。小さな炎が、強い心のちからを待つようにともっている。";

// The insert says whose phantom it is, and の follows it directly.
inline constexpr Passage phantom = R"(
    祭壇の炎が、あやしくゆらめきはじめた…
    @
    {}の幻影が目の前に立ちはだかった！！
    「うそ…戦うしかないの？」
)";

inline constexpr Passage mummy = R"(
    {}が目の前に現れた！！！
    どうしよう…
)";

// Divination.

inline constexpr Passage wish_to_divine = R"(
    「これ、現実の物とは思えない…。もしかして、今の私も現実じゃないのかな？
    この先どうなるのか、占ってみたいな。」
)";

inline constexpr Passage roast_shell = "{name}は亀の甲羅に溝を刻み、じっくりと火であぶり続けた。";

inline constexpr Passage roast_bone = "{name}は動物の肩の骨を火であぶった。";

// Names neither shell nor bone, so it can follow `roast_shell` as well as `roast_bone`.
inline constexpr Passage crack = R"(
    ”パキッ！”
    {name}は、できたひびをじっと見つめた。
)";

inline constexpr Passage good_omen = "「やった、大吉！いいことありそう♪」";

// States two gains as facts, in mood and in heart, so the code that tells this has to make both
// changes.
inline constexpr Passage cheered = R"(
    テンションが上がりました！
    心のちからが少し回復しました。
)";

inline constexpr Passage bad_omen = "「うわぁ、大凶だ…。見なきゃよかった…」";

inline constexpr Passage dejected = "テンションがだだ下がりしてしまいました。";

inline constexpr Passage toughened = "でも少し気持ちが鍛えられた気がする。";

// The grain that falls from her sleeve at the end picks up the sand of the first line; change the
// two together.
inline constexpr Passage sand_of_time = R"(
    きらきらと輝く砂が{name}を包みこみ、
    意識がすうっと遠のいていった…
    @
    「…{name}。…{name}ってば！」
    どこかで、誰かが名前を呼んでいる。
    @
    目を開けると、となりの席の友だちが
    心配そうにこちらをのぞきこんでいた。
    「だいじょうぶ？すごくうなされてたよ。」
    @
    そこは、修学旅行へ向かう飛行機の中だった。
    「起きたなら、みんなで大富豪やろうよ！」
    @
    「なぁんだ…全部、夢だったんだ。よかったぁ。」
    笑った拍子に、そでから砂がひと粒こぼれた。
)";

}  // namespace events::prose
