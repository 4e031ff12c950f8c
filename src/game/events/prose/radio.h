// The huts of an earlier castaway, his dog and his radio, and the rescue that it calls.
#pragma once

#include "game/events/passage.h"

namespace events::prose {

// The insert is the place of the second hut, so that place has to be settled before this is told.
inline constexpr Passage first_hut = R"(
    {name}は古びた小屋を見つけた。
    @
    そっと中をのぞくと、白骨が横たわっている。
    かたわらには一枚のメモが残されていた。
    @
    『船が沈み、仲間と犬のコロとこの島に着いた。
    仲間は{}のあたりに小屋を建てた。
    @
    私はもう歩けそうにない。これを読んだ人は、
    どうか彼らを訪ね、生きて島を出てほしい。』
    @
    「私のほかにも流れ着いた人がいたんだ…」
    @
    {name}は手を合わせ、遺体のそばにあったサバイバルナイフを手に入れた。
)";

// The insert is the third hut's place. The cord found here is what later decides between fighting
// the dog and befriending it.
inline constexpr Passage second_hut = R"(
    {name}は朽ちかけた小屋を見つけた。
    @
    中に人の姿はなく、メモが残されている。
    @
    『通信機さえ直れば助けを呼べる。船長はコロと
    {}のあたりへ部品を探しに行った。
    コロの首の紐を、届けて、やって、く…』
    最後のほうは文字が乱れている。
    @
    {name}はメモに添えられていた、刺繍の入った紐を手に入れた。
)";

// Has to suit both outcomes, since it comes before a battle as well as before `dog_befriended`.
inline constexpr Passage dog_appears = R"(
    目の前に一匹の犬が現れた。
    襲ってくる様子はない。誰かに飼われていた犬のようだ。
)";

// Follows only if she holds the cord and has been to the second hut, which is why the text can
// take both for granted.
inline constexpr Passage dog_befriended = R"(
    @
    犬は{name}の持つ紐をじっと見つめている。
    「この紐、あなたのなの？…あなたがコロ？」
    @
    {name}が首に紐を結んであげると、
    コロはうれしそうにまわりを駆け回った。
    @
    コロは歩き出し、何度もこちらを振り返る。
    ついて来てほしいようだ。
    @
    たどり着いた小屋には、白骨と壊れた通信機があった。
    {name}は壊れた通信機を手に入れた。
    @
    「これを直すための部品を探してたんだね。
    この島のどこに行けば、部品があるんだろう…」
)";

inline constexpr Passage call_for_help = R"(
    通信機で救助を呼んだ！
    「見晴らしのいい場所にいたほうが、見つけてもらいやすいかも。」
)";

// Opens the rescue whether or not she took the treasure, so it must not hint at the outcome.
inline constexpr Passage propeller = "遠くからプロペラの音が聞こえてくる。";

// Also shared by both rescues: it ends the peaceful one, and comes before the change of background
// in the other.
inline constexpr Passage waving = R"(
    {name}は開けた場所へ走り、声のかぎり助けを呼んだ。
    「やっと…やっとおうちに帰れるんだ！」
)";

// With the island's treasure in her pack, the rescue goes wrong.

inline constexpr Passage rescuers_turn = R"(
    ヘリの窓から振り返ると、
    暮らした島がどんどん小さくなっていく。
    @
    ふと気づくと、救助隊員たちが{name}の持つ水晶髑髏を食い入るように見つめている。
    @
    「きゃっ！な、何するんですか！？」
    財宝に目がくらんだ救助隊員が襲ってきた！！
)";

inline constexpr Passage pushed_out = R"(
    「きゃぁあああぁぁぁぁ！！」
    {name}は救助隊員に海へ突き落とされてしまった。
)";

inline constexpr Passage helicopter_won = R"(
    @
    救助ヘリを手に入れた！！
)";

// The flight that starts here has two outcomes in this group, `flight_ending` and `crash`.
inline constexpr Passage helicopter_dives = R"(
    ”ガクンッ！！”
    機体が大きく傾いた。操縦席には誰もいない！
    ヘリは海に向かって急降下していく。
    操縦できるのは、もう{name}しかいない。
    操縦かんを握りしめ、全神経を集中させた。
)";

inline constexpr Passage flight_ending = R"(
    どれだけの時間が過ぎたのだろう。
    小島で羽を休めながら飛び続けた先に、とうとう大陸が見えてきた。
    {name}は、ほっと胸をなでおろした。
)";

// The same cry opens `pushed_out`, so a change of wording belongs in both.
inline constexpr Passage crash_scream = "「きゃぁあああぁぁぁぁ！！」";

inline constexpr Passage crash = R"(
    {name}にはヘリを操縦しきれなかった。
    機体は{name}を乗せたまま、海に沈んでいった。
)";

}  // namespace events::prose
