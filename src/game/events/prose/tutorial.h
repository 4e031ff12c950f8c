// The explanations that come with a newly unlocked command.
#pragma once

#include "game/events/passage.h"

namespace events::prose {

// Making things.

inline constexpr Passage crafting = R"(
    「材料が集まってきた。何か作れるかも。」
    製作ができるようになりました。
    【製作/料理ボタン】で生き抜くために必要なものを作りましょう。
)";

// Points to the same button as `crafting`, because making and cooking share one; rename it in
// both.
inline constexpr Passage cooking = R"(
    「食材がたまってきた。料理してみようかな。」
    料理ができるようになりました。
    【製作/料理ボタン】で食材に火を通したり保存がきく料理を作りましょう。
)";

inline constexpr Passage ideas_of_a_kind = R"(
    @
    + 「何かを作った時は、同じ種類のもののレシピを思いつきやすいなぁ。」
)";

inline constexpr Passage ideas_from_places = R"(
    @
    + 「島の行っていない地点に行ったり、1つの地形を深く探索していくと、新しいレシピを思いつくきっかけになるかも！」
)";

// Promises a time only for things made before, and one that shifts with dexterity and cooking
// skill. The recipe text has to keep to both.
inline constexpr Passage estimated_times = R"(
    @
    「かかる時間の見当がつくようになってきた。」
    + 一度作った製作物・料理については、レシピの説明文内に、推定所要時間を表示します。
    + 推定所要時間は、器用さ・料理の腕 の値によって変動します。
)";

// Fighting, fishing and trapping.

inline constexpr Passage throwing_idea = "「これ、動物に投げたら効くかも。」";

// Begins with the button, since the heroine's thought is a passage of its own, `throwing_idea`,
// and the explanation can be told without it.
inline constexpr Passage throwing = R"(
    戦闘で【投射ボタン】が使用できるようになりました。
    + 武器を投げたり撃ったりすると、先制攻撃できます。
    + 投げた後は動物に気づかれるため、少し逃げにくくなります。
    + 装備できる武器を投げた場合、一部を除き、動物を倒さないと回収できません。
)";

inline constexpr Passage weapon_idea = "「これ、武器になりそう。」";

// Split from `weapon_idea` in the same way as throwing. The attack value is said to stand below
// the button, so moving it on screen means editing this.
inline constexpr Passage weapon = R"(
    【武器ボタン】が使用できるようになりました。
    装備する武器を選択できます。
    ボタンの下に現在の攻撃力を表示します。
)";

inline constexpr Passage armour = R"(
    @
    【防具ボタン】が使用できるようになりました。
    装備する防具を選択できます。
    ボタンの下に現在の防御力を表示します。
)";

// Names the beach as the place to fish and 【その他行動ボタン】 as the way to the button; both have to agree
// with the game's menus and rules.
inline constexpr Passage fishing = R"(
    @
    【釣りボタン】が使用できるようになりました。
    はまべで釣りをしましょう。
    【釣りボタン】は【その他行動ボタン】から選択できます。
)";

inline constexpr Passage traps = R"(
    @
    【罠ボタン】が使用できるようになりました。
    + 仕掛けた罠は、しばらくしてから確認しましょう。
    + 探索では見つからないものが手に入ることもあります。
    【罠ボタン】は【その他行動ボタン】から選択できます。
)";

// Tells her where on the screen to look, so it depends on the layout.
inline constexpr Passage birds = "+ 集まっている鳥の数を左上に表示します。";

// Getting about.

inline constexpr Passage travel = R"(
    【移動ボタン】が使用できるようになりました。
    【移動ボタン】は【その他行動ボタン】から選択できます。
    ここでは取れない食材や素材を探しに行きましょう。
    + 「島のほかの場所にも行ってみようかな。」
)";

inline constexpr Passage travel_panel_idea = R"(
    @
    「今度はどのくらいで着くかな。」
)";

// The three terms in 【】 are what the player looks for on the panel, so they have to match its
// labels.
inline constexpr Passage travel_panel = R"(
    移動情報を表示します。
    + 【移動効率】は目的地への進み具合です。良いほど早く到着します。
    + 【経路記憶値】は同じ2地点を行き来した記憶です。高いほど早く到着します。
    + 【推定時間】は到着までの目安です。道に迷ったり移動効率が変わったりすると、ずれが大きくなります。
)";

inline constexpr Passage exploration_panel_idea = R"(
    @
    「このあたりの様子を整理しておこう。」
)";

// Explains four terms and says that the first is shown only where such facilities exist, so a
// missing entry is no error.
inline constexpr Passage exploration_panel = R"(
    + 現在地の【開拓・取得補助設備】、【踏破率】、【開拓効率】、【取得効率】を表示します。
    @
    + 【開拓・取得補助設備】は、現在地にある場合のみ表示します。
    + これらの設備は【製作/料理ボタン】から作れます。
    @
    + 【踏破率】は現在地をどれだけ知っているかを表し、上がると見つかる物や出会う動物が変わります。
    + 【開拓効率】が良いと踏破率が早く上がり、イベントも早く起こります。
    + 【取得効率】が良いと一度に取れる数が増えます。
)";

inline constexpr Passage escape = R"(
    【脱出ボタン】が使用できるようになりました。
    【脱出ボタン】は【その他行動ボタン】から選択できます。
    + 脱出方法によっては、十分な体力や水、食糧の準備が必要になる場合があります。
)";

// Heart and mind.

inline constexpr Passage heart_idea = R"(
    @
    「こんな時こそ、気持ちをしっかり持たなきゃ。」
    @
)";

// Explains how 心のちから is spent and regained, which `strategy` takes as known.
inline constexpr Passage heart = R"(
    【感情ボタン】が使用できるようになりました。
    + 心のちからを使うと、不安定な気持ちを落ち着かせたり、気合を入れたりできます。
    + 心のちからは、時間がたつか、いろいろな行動がうまくいくと回復します。
)";

// This button lies under 【生徒手帳】, unlike those for travel, fishing, traps and escape. The cost in
// 心のちから applies to changing the policy.
inline constexpr Passage strategy = R"(
    @
    「やみくもに探すより、目的を決めたほうがいいかも。」
    @
    【方針ボタン】が使用できるようになりました。
    【方針ボタン】は【生徒手帳】から選択できます。
    + 状況に応じて探索の方針を決めましょう。
    方針を変更する時は、心のちからを消費します。
)";

// Rest and hygiene.

inline constexpr Passage sleep = R"(
    「ふわぁ…眠くなってきちゃった。」
    【睡眠ボタン】で眠ることができます。
    【睡眠ボタン】は【休憩ボタン】から選択できます。
    + シェルターやベッドなどがあると、より暖かくして眠ることができます。
)";

// Shelter, bed and fire share one pattern: the benefit first, then where to check the one in use.
// A change to the rest menu touches all three.
inline constexpr Passage shelter = R"(
    @
    + シェルターがあると、休憩中の寒さがやわらぎ、動物にも襲われにくくなります。
    【休憩ボタン】から使用中のシェルターを確認できます。
)";

inline constexpr Passage bed = R"(
    @
    + ベッドがあると、より暖かく眠ることができます。
    【休憩ボタン】から使用中のベッドを確認できます。
)";

inline constexpr Passage fire = R"(
    @
    + たき火があると、休憩中の寒さがやわらぎ、動物も近寄りにくくなります。
    【休憩ボタン】から使用中のたき火を確認できます。
)";

// Names the three things that make washing possible: a waterside, a facility, or enough carried
// water. `waterside` repeats them and has to stay in step.
inline constexpr Passage washing = R"(
    「泥だらけになっちゃった。さっぱりしたいな。」
    【洗体ボタン】が使用できるようになりました。
    【洗体ボタン】は【休憩ボタン】から表示します。
    + 体を洗うには、水辺か洗体設備、または十分な量の手持ちの水が必要です。
)";

// For when a facility unlocks the button, so it leaves out what else washing needs.
inline constexpr Passage washing_by_facility = R"(
    【洗体ボタン】が使用できるようになりました。
    【洗体ボタン】は【休憩ボタン】から選択できます。
)";

inline constexpr Passage washing_facility = "+ 洗体設備があると、より安全・効果的に洗体できます。";

// For when the sea unlocks the button, so it announces the button as new. `sea` only says that the
// button works at the beach.
inline constexpr Passage washing_by_the_sea = R"(
    「海だ！ここなら泥も汗も流せそう。」
    【洗体ボタン】が使用できるようになりました。
    【洗体ボタン】は【休憩ボタン】から表示します。
    洗体設備が無い場合は、海で体を洗います。
)";

inline constexpr Passage sea = R"(
    「海だ！ここなら水の心配をしないで洗えるね。」
    はまべでは【洗体ボタン】が使用できます。
    洗体設備が無い場合は海で体を洗います。
)";

inline constexpr Passage sea_note = "はまべでは海で体を洗うことができます。";

// Announces the button before there is a toilet, and so mentions the facility only as an
// improvement.
inline constexpr Passage toilet = R"(
    @
    「そういえば、トイレはどうしよう…」
    【排泄ボタン】が使用できるようになりました。
    【排泄ボタン】は【休憩ボタン】から選択できます。
    + トイレ設備があると衛生的に排泄ができます。
)";

// For when a toilet itself unlocks the button: it announces the button and also says where the
// toilet in use can be seen.
inline constexpr Passage toilet_by_facility = R"(
    @
    【排泄ボタン】が使用できるようになりました。
    【排泄ボタン】は【休憩ボタン】から選択できます。
    使用中のトイレも確認できます。
    + トイレ設備があると、より安心安全です。
)";

// Leaves the button unannounced, which suits a toilet built after the button is known.
inline constexpr Passage toilet_facility = R"(
    @
    【休憩ボタン】から使用中のトイレを確認できます。
    + トイレ設備があると、より安心安全です。
)";

// Food and water. Whichever source comes first also announces the water button.

inline constexpr Passage storage = R"(
    @
    + 【飲食ボタン】から食糧保管系設備の情報を見ることができます。
)";

// Differs from `direct_drinking_by_facility` only in naming terrain before facilities, so edit the
// two together.
inline constexpr Passage direct_drinking = R"(
    【直飲ボタン】が使用できるようになりました。
    + 地形や設備、天候から得られる水は、入れ物に汲まずにそのまま飲めます。
    【直飲ボタン】は【飲食ボタン】から選択できます。
)";

inline constexpr Passage direct_drinking_by_facility = R"(
    【直飲ボタン】が使用できるようになりました。
    + 設備や地形、天候から得られる水は、入れ物に汲まずにそのまま飲めます。
    【直飲ボタン】は【飲食ボタン】から選択できます。
)";

// Gives the whole path through the menus but does not announce 【水汲みボタン】, which has to be known by
// now.
inline constexpr Passage spring = R"(
    @
    【湧水汲上ボタン】が使用できるようになりました。
    【湧水汲上ボタン】は、【その他行動ボタン】→【水汲みボタン】から選択できます。
)";

// The water button is announced here as well, because this spring is her first source. The other
// pairs ending in `_first` follow the same rule.
inline constexpr Passage spring_first = R"(
    @
    【水汲みボタン】、【湧水汲上ボタン】が使用できるようになりました。
    【水汲みボタン】は【他の行動ボタン】から選択できます。
    【湧水汲上ボタン】は【水汲みボタン】から選択できます。
)";

inline constexpr Passage lake = R"(
    @
    「湖だ！これだけあれば水には困らないかも。」
    【湖水汲上ボタン】が使用できるようになりました。
    湖の水を持っている入れ物に汲むことができます。
    【湖水汲上ボタン】は【水汲みボタン】から表示できます。
)";

// Repeats the thought and the note on containers from `lake`; told together, the two would say the
// same thing twice.
inline constexpr Passage lake_first = R"(
    @
    「湖だ！これだけあれば水には困らないかも。」
    【水汲みボタン】、【湖水汲上ボタン】が使用できるようになりました。
    【水汲みボタン】は【他の行動ボタン】から選択できます。
    【湖水汲上ボタン】は【水汲みボタン】から選択できます。
    湖の水を持っている入れ物に汲むことができます。
)";

// Also explains where special terrain is displayed, so it covers more than washing.
inline constexpr Passage waterside = R"(
    現在地に特殊地形がある場合は、現在地の下に表示します。
    この水辺では、【休憩ボタン】の【洗体ボタン】から体を洗うこともできます。
    洗体できるのは、水辺か洗体設備がある時と、十分な水を持っている時です。
)";

inline constexpr Passage rain = R"(
    @
    「雨だ。集めたら飲み水になるかな。」
    【雨水集めボタン】が使用できるようになりました。
    【雨水集めボタン】は【水汲みボタン】から選択できます。
)";

// Stands in place of `rain`, not after it, since both open with the same thought.
inline constexpr Passage rain_first = R"(
    @
    「雨だ。集めたら飲み水になるかな。」
    【水汲みボタン】、【雨水集めボタン】が使用できるようになりました。
    【水汲みボタン】は【他の行動ボタン】から選択できます。
    【雨水集めボタン】は【水汲みボタン】から選択できます。
)";

// The conditions for dew, a clear early morning among plants, are repeated in `dew_first`; keep
// both true to the rule in the game.
inline constexpr Passage dew = R"(
    @
    「葉っぱに朝露がついてる。集めたら飲めそう。」
    【朝露集めボタン】が使用できるようになりました。
    + 晴れの日の早朝、草木があるところでは朝露が採れます。
    【朝露集めボタン】は【水汲みボタン】から選択できます。
)";

inline constexpr Passage dew_first = R"(
    @
    「葉っぱに朝露がついてる。集めたら飲めそう。」
    【水汲みボタン】、【朝露集めボタン】が使用できるようになりました。
    + 晴れの日の早朝、草木があるところでは朝露が採れます。
    【水汲みボタン】は【他の行動ボタン】から選択できます。
    【朝露集めボタン】は【水汲みボタン】から選択できます。
)";

inline constexpr Passage water_facility = R"(
    @
    【採水設備使用ボタン】が使用できるようになりました。
    【採水設備使用ボタン】は【水汲みボタン】から選択できます。
)";

// Unlike the rain, dew and lake pairs, neither facility passage has a thought of hers.
inline constexpr Passage water_facility_first = R"(
    @
    【水汲みボタン】、【採水設備使用ボタン】が使用できるようになりました。
    【水汲みボタン】は【他の行動ボタン】から選択できます。
    【採水設備使用ボタン】は【水汲みボタン】から選択できます。
)";

}  // namespace events::prose
