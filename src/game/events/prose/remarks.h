// The heroine's thoughts: on her body, on her finds, and on building a raft.
#pragma once

#include "game/events/passage.h"

namespace events::prose {

inline constexpr Passage landing = R"(
    「流れ着いたのは、私ひとりみたい…
    まずはこの島を探索してみなくちゃ。
    …早くおうちに帰りたいな。」
)";

// Told after a victory, once her greatest strength has grown far enough beyond its starting value.
inline constexpr Passage stronger = R"(
    「なんだか腕がたくましくなってきたかも。
    帰ったら、腕ずもうでクラス一番になれそう。」
)";

// Can come after a victory or on waking; one flag covers both occasions.
inline constexpr Passage hardier = R"(
    「最近、ちょっとやそっとじゃ疲れないなぁ。
    今ならマラソン大会も楽勝かも！」
)";

// Shares its flag with `quicker_to_flee`, so whichever is told first silences the other.
inline constexpr Passage quicker = "「体が軽い！前よりずっと速く動けてる。」";

inline constexpr Passage quicker_to_flee = "「私、逃げ足がずいぶん速くなったかも。」";

// Told at the twentieth victory that was counted as bare-handed.
inline constexpr Passage bare_hands = R"(
    「また素手で勝っちゃった。
    武器がなくても、けっこう戦えるものだね。
    …私、どこを目指してるんだろう。」
)";

// Due at the third shout, or at once when 野性 is 15 or more.
inline constexpr Passage like_a_beast =
    "「動物の鳴き声にまじって叫んでると、私まで野生の動物になった気がしてくる…」";

inline constexpr Passage slept_well = "「んー、よく寝た！これならお肌にも良さそう。」";

// Told when マイナス値 falls below zero, on waking or at the toilet.
inline constexpr Passage unwashed = R"(
    「ちょっと体がにおってきたかも。
    無人島だから仕方ないけど、体はきれいにしておきたいな。」
)";

inline constexpr Passage go_early =
    "「う…間に合わなくならないように、トイレは早めに行っておきたいな。体が汚れちゃうし。」";

// Needs twenty meals that upset her stomach, where `bad_water` needs only three drinks.
inline constexpr Passage bad_food = R"(
    「最近、おなかの調子がよくないなぁ。
    生のまま食べるのは、なるべくやめておこう。」
)";

inline constexpr Passage bad_water = R"(
    「なんだか、おなかの調子がよくないなぁ。
    きれいな水を選びたいけど、ぜいたくは言えないか…」
)";

// Finds.

inline constexpr Passage ambergris = R"(
    @
    「わぁ、すっごくいい香り！香水みたい♪」
)";

inline constexpr Passage hygiene_raised = "衛生値の最大値が大幅に増えました！";

inline constexpr Passage photo = R"(
    @
    「みんな…待っててね。私、絶対に帰るから！」
    寂しかった気持ちが吹き飛びました！
)";

inline constexpr Passage school_menu = R"(
    @
    「懐かしいなぁ。みんな、どうしてるかな…」
    懐かしい気持ちが蘇り、寂しかった気持ちが紛れました！
)";

inline constexpr Passage comic = R"(
    @
    「これは？？・・・！！」
    {name}は、しばし見入ってしまった！！
    女子力が上がったかもしれない？
)";

// The raft.

inline constexpr Passage raft_go_to_coast = R"(
    「島を出る手がかりがほしいなぁ。
    海岸に行ってみようかな。船が通るかもしれないし。」
)";

// Shares hint 1 with `raft_go_to_coast`. Her terrain at the moment of speaking picks the words,
// not the terrain when the hint was armed.
inline constexpr Passage raft_watch_sea = "「このあたりを船が通ったりしないかなぁ。」";

inline constexpr Passage raft_no_ship =
    "「沖に船は見えないなぁ。脱出に使えそうな物、どこかに落ちてないかな。」";

// Hint 3. Once spoken it counts as her wish for a raft, without which hints 4, 6 and 7 are not
// armed.
inline constexpr Passage raft_idea = R"(
    「はまべには、脱出に使えそうな物はないみたい。
    こうなったら、自分でいかだを作ってみようかな。」
)";

inline constexpr Passage raft_timber = R"(
    「このあたりには、いかだの材料はなさそう。
    丈夫な木材があるといいんだけど。」
)";

// The fifth hint, which has no row in the table of hints_now.
inline constexpr Passage raft_in_forest = "「密林なら材料がたくさん手に入りそう。しっかり探索してみよう。」";

inline constexpr Passage raft_explore_more =
    "「いかだの作り方がわからないなぁ。もっといろんな場所を開拓したら、何か思いつくかも。」";

inline constexpr Passage raft_practise =
    "「いかだを作るには、もっといろんな物を作って経験を積まないとだめみたい。」";

// Hint 8, the latest to become timely, on day 80.
inline constexpr Passage raft_other_ways =
    "「いかだの材料に、探索じゃなかなか見つからない物があるなぁ。ほかの方法も試してみよう。」";

inline constexpr Passage raft_finished = R"(
    「やっと、いかだができた！
    あとは食料を用意しなくちゃ。」
    @
    「どのくらい用意すればいいんだろう。
    長い旅になるから、日持ちする物じゃないとね。」
)";

}  // namespace events::prose
