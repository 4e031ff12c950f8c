// Who comes from the sea: the dolphin, the poacher and the pirates.
#pragma once

#include "game/events/passage.h"

namespace events::prose {

// The dolphin. Its name is inserted.

inline constexpr Passage dolphin_unheard = R"(
    {}が目の前に現れた！！！
    「何か伝えたいみたい…。野生の動物とお話しする方法ってないのかな？」
)";

// Mixes both kinds of slot: {} is the dolphin's name from the caller, {name} is the heroine.
inline constexpr Passage dolphin_asks_for_help = R"(
    {}が目の前に現れた！
    @
    {name}は野生の力で、その声に耳をかたむけた。
    @
    近ごろ密漁船がやって来て、
    このあたりのはまべを荒らしているらしい。
    @
    密猟者を追い払ってくれたら、
    島からの脱出を手伝ってくれるそうだ。
)";

inline constexpr Passage dolphin_returns = "{}が目の前に現れた！！";

// The first line takes the name as an insert, but the last says イルカ outright, so both have to suit
// the same animal.
inline constexpr Passage dolphin_offers_ride = R"(
    {}が目の前に現れた！
    密猟者を追い払ったと伝えると、大喜びで跳ねた。
    「えっ、私を乗せてくれるの！？」
    背中に乗せて、故郷まで送ってくれるそうだ。
    @
    {name}はイルカを手に入れた。
)";

// The poacher.

inline constexpr Passage glimpse = R"(
    「あれ…？」
    遠くのはまべに、人影が見えた気がした。
)";

// Told as the battle starts, and not logged, unlike `glimpse`, which comes from a separate check
// with its own exploration target.
inline constexpr Passage poacher = R"(
    岩かげに、あやしげな船が泊まっている。
    船には珍しい動物の入ったおりが積まれている。
    そのそばで、一人の男が網をたぐっていた。
    島の動物を勝手に捕まえている密猟者だ！
    男が振り返り、{name}と目が合った。
    男は口封じのために襲いかかってきた！！
)";

inline constexpr Passage poacher_enraged = R"(
    @
    「ぐっ…子どもだと思って手加減してやれば…
    もう許さねえ！覚悟しやがれ！！」
    密猟者は怒り狂って襲いかかってきた！！
)";

// The boat and the three goods are fixed words, so whatever grants them has to hand over the same
// things.
inline constexpr Passage poachers_boat_won = R"(
    @
    + 沖に泊めてある老朽化した密漁船を手に入れた！！
    @
    船に積んであったミンクの毛皮と高級毛皮、アザラシの胆を手に入れた！！
)";

// The pirates.

inline constexpr Passage old_radio = R"(
    通信機から、雑音まじりのにぎやかな声がする。
    どうやら船が助けに来てくれるようだ。
    「海岸で待っていれば、見つけてもらえるかも！」
)";

// The check that tells this first stores her position as the landing place.
inline constexpr Passage pirates_land = R"(
    大きな帆船が島に近づいてきた。
    「やった！助けが来た！おーい！！」
    しかし、{name}の顔はみるみる青ざめた。
    降りてきた男たちは、どう見てもまともではない。
    @
    海賊の集団が襲いかかってきた！！
    「こんなに大勢、無理だよ！逃げなきゃ！」
)";

inline constexpr Passage pirates_scatter = R"(
    海賊たちは{name}を見失った。
    手分けして探そうと、島じゅうに散っていく。
    「一対一なら、なんとかなるかも…」
)";

// Sends her back to where the pirates came ashore, the spot that pirate_band stores.
inline constexpr Passage pirates_beaten = R"(
    @
    「これで海賊はだいたいやっつけたよね。
    上陸してきた場所の沖に、船があるはず。探そう！」
)";

// The insert is the enemy's name, read from e_name once the battle has been started.
inline constexpr Passage pirate_leader = R"(
    沖に海賊船が見える。その前に海賊の頭が立ちはだかった。
    「よくも手下どもを！船は渡さねえぞ！」
    @
    {}が身構えている！！
    どうしよう…
)";

inline constexpr Passage pirate_ship_won = R"(
    @
    沖に泊めてある海賊船を手に入れた！！
)";

inline constexpr Passage carried_off = R"(
    「いやーっ！だれか助けてーっ！！」
    {name}は海賊たちに連れ去られてしまった。
)";

}  // namespace events::prose
