// The suitcase from the sky, the radar's four points, and who she turns out to be.
#pragma once

#include "game/events/passage.h"

namespace events::prose {

// Told without a diary log. If the suitcase was found first, `suitcase_opened` follows in the same
// script.
inline constexpr Passage crowbar = "バールを見つけた！";

// Followed by `suitcase_locked` when she holds no crowbar, or by `suitcase_opened` when the
// crowbar's own step is also done.
inline constexpr Passage suitcase = R"(
    「なんだろう、これ。空から落ちてきたのかな？」
    パラシュートのついたスーツケースを見つけた。
)";

// The call passes no inserts although {name} occurs here, so only the bare {} slots draw on the
// list a caller gives.
inline constexpr Passage suitcase_locked = R"(
    ふたは固く閉ざされていて、びくともしない。
    「バールのようなものがあれば開けられそう。」
    {name}は開かないスーツケースを手に入れた。
)";

// The four {} take the points of 表記用地形 in list order, so that list has to supply four entries. The
// gun and the radar are handed over in open_suitcase, not by this text.
inline constexpr Passage suitcase_opened = R"(
    @
    {name}はバールでスーツケースをこじ開けた。
    @
    中には小型レーダーと、消音器つきのハンドガンが入っている。
    {name}はハンドガンを手に入れた。
    「うっ…頭が痛い…」
    どちらも、よく知っている物のような気がする。
    しかし、どうしても思い出せない。
    @
    現在地に小型レーダーを設置しました。
    レーダーは{}、{}、{}、{}を示している。
    @
    「あれ？島の外を指している点もある。
    壊れてるのかな。それとも海の底に何かあるの？
    いちばん近い海岸を調べてみたいな。」
)";

// The insert is the item's name from アイテムマスタ, looked up by the step's _id.
inline constexpr Passage radar_part = R"(
    @
    「レーダーが示していたのは、これかな？」
    {}を見つけた！
)";

// Names the trunk in fixed words, unlike `radar_part`, so a renamed item has to be changed here
// too.
inline constexpr Passage trunk = R"(
    @
    「レーダーが示していたのは、あれかな？」
    パラシュートつきのトランクが木にかかっている。
    @
    頑丈な鍵がかかっていて、
    手持ちの道具ではとても開けられそうにない。
    @
    {name}は鍵のかかったトランクを手に入れた。
)";

// The dolphin's point. One of the two short openings leads into `shell_returned`.

inline constexpr Passage shell_lost = R"(
    イルカが目の前に現れた！
    @
    {name}は野生の力でイルカに話しかけてみた。
    @
    大切にしていたきれいな貝殻をなくして、
    困っているらしい。
)";

inline constexpr Passage is_this_it = "「もしかして、これのこと？」";

inline constexpr Passage dolphin_waits = "イルカが目の前に現れた！";

inline constexpr Passage shell_returned = R"(
    @
    {name}はきれいな貝殻をイルカに渡した。
    @
    イルカは大喜びで何度も飛び跳ねた！
    @
    お礼に、不思議な物をくれるという。
    海の底で拾った物らしい。
    {name}は{}を手に入れた！
)";

// The mountain's point.

inline constexpr Passage nothing_at_radar_point =
    "「レーダーはここを指してたのに、何もないみたい。先にほかの地点を調べてみよう。」";

// The insert is the part just found. Her remark that the set is now complete suits only the last
// part.
inline constexpr Passage helicopter = R"(
    {}を見つけた！
    「これで何かの部品がそろったみたい。…何の音？」
    耳をつんざくプロペラの音が近づいてくる。
    山かげから武装ヘリが浮かび上がり、こちらに狙いを定めた！！
    「今のままじゃ勝てっこない！逃げなきゃ！」
)";

inline constexpr Passage trunk_shot_open = R"(
    ヘリの弾がトランクに当たり、鍵がはじけ飛んだ！
    @
    なんと、中にはRPGが入っていた。
    「なんでだろう…私、これの使い方を知ってる！」
    {name}はRPGを手に入れた！
)";

// The submarine.

inline constexpr Passage sonar = R"(
    ”ピコーン、ピコーン･･･”
    ソナーは地点 ( {} , {} ) を示している。
)";

// Told when the rocket flag id5_f is not set. That visit also disarms the check.
inline constexpr Passage nothing_at_sonar_point =
    "「ここには何もないのかな？それとも、先に何かを完成させないといけないのかな…」";

// The insert is e_name, read after the battle has been started.
inline constexpr Passage submarine_surfaces = R"(
    「えっ、何！？海が盛り上がってる！」
    @
    水しぶきを上げて、沖に潜水艦が浮上した。
    @
    「あの潜水艦、知ってる…。
    私、少しずつ思い出してきた…」
    @
    木々の間から{}が姿を現した！！
    どうしよう…
)";

inline constexpr Passage another_agent = R"(
    @
    茂みの中から、別のエージェントが現れた！！
)";

// The signal rocket mentioned here agrees with submarine, which starts its battle only once id5_f
// is set.
inline constexpr Passage agent_ending = R"(
    最後のエージェントがひざをつき、
    はまべに波の音が戻ってきた。
    @
    潜水艦から一そうのボートが近づいてくる。
    降りてきたのは、白髪まじりの男だった。
    @
    「見事だ、{name}。
    記憶をなくしても、腕は落ちていないな。」
    @
    「その声…教官？」
    そのひと言で、頭の中の霧が一気に晴れた。
    @
    {name}は、ある組織の見習い調査員だった。
    盗まれた装置を取り返した帰りに、
    乗っていた飛行機が落とされたのだ。
    @
    「島に散らばった部品を、敵より先に集めるとは。
    合図のロケットも、確かに見届けたぞ。」
    @
    「全部思い出しました。…でも教官、
    迎えに来るのが遅すぎです！」
    @
    「すまん、すまん。温かい食事を用意してある。
    さあ帰ろう。次の任務と、宿題が待っているぞ。」
    @
    「宿題も！？」
    男に連れられて、{name}は潜水艦に乗りこんだ。
    @
    最後に一度だけ、島を振り返る。
    しおかぜに見送られ、潜水艦は静かに海へ消えた。
)";

}  // namespace events::prose
