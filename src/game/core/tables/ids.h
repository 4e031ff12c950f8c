// The items and animals that the rules name directly. These ids are the contract between the game and
// its content: the masters must hold the named thing under the same id.
#pragma once

#include <array>

#include "game/core/state/codes.h"

namespace core {

// The belongings in WorldState are counted by item id and its food entries store one, so
// renumbering an item changes what a stored run holds as well as what the rules match. The value 0
// is not available for an item here, because a FacilityInUse uses it for none.
inline constexpr ItemId ペットボトルid = 14;
inline constexpr ItemId 紐idデータ = 24;
inline constexpr ItemId サバイバルナイフidデータ = 25;
inline constexpr ItemId m_人魚の鱗id = 28;
inline constexpr ItemId m_黒き球根id = 29;
inline constexpr ItemId m_月のかけらid = 30;
inline constexpr ItemId m_つちのこの心臓id = 31;
// `壊れた通信機idデータ` (34), `通信機idデータ` (138) and `m_旧式通信機id` (277) are three separate items; a test for
// one does not match the others.
inline constexpr ItemId 壊れた通信機idデータ = 34;
inline constexpr ItemId 金の王冠idデータ = 37;
inline constexpr ItemId m_ボロボロの刀id = 44;
inline constexpr ItemId カロリーブロックid = 86;
inline constexpr ItemId m_貝殻のふくid = 126;
inline constexpr ItemId 玉虫のふくidデータ = 130;
inline constexpr ItemId 呪いの杖idデータ = 134;
inline constexpr ItemId いかだidデータ = 137;
inline constexpr ItemId 通信機idデータ = 138;
inline constexpr ItemId 時の砂idデータ = 139;
inline constexpr ItemId m_たき火id = 140;
inline constexpr ItemId m_かまどid = 141;
inline constexpr ItemId m_キャンプファイヤーid = 142;
inline constexpr ItemId m_アザラシの胆id = 222;
inline constexpr ItemId m_龍涎香id = 238;
inline constexpr ItemId m_木炭id = 246;
inline constexpr ItemId m_なめこid = 248;
inline constexpr ItemId m_太いキノコid = 249;
inline constexpr ItemId m_動くキノコid = 250;
inline constexpr ItemId m_鮮やかなキノコid = 251;
inline constexpr ItemId m_原木id = 252;
inline constexpr ItemId m_味噌汁id = 259;
inline constexpr ItemId m_ミンクの毛皮id = 267;
inline constexpr ItemId m_ソナーid = 276;
inline constexpr ItemId m_旧式通信機id = 277;
inline constexpr ItemId m_ロケットid = 279;
// The three parts have ids of their own, 280 to 282, so a rule that wants all of them has to test
// three counts.
inline constexpr ItemId m_部品Xid = 280;
inline constexpr ItemId m_部品Yid = 281;
inline constexpr ItemId m_部品Zid = 282;
inline constexpr ItemId m_ハンドガンid = 283;
inline constexpr ItemId m_RPGid = 284;
inline constexpr ItemId m_思ひ出の写真id = 289;
inline constexpr ItemId m_お守りid = 292;
inline constexpr ItemId m_横穴idデータ = 293;
inline constexpr ItemId m_古地図の切れ端id = 294;
inline constexpr ItemId m_古地図id = 295;
inline constexpr ItemId m_水晶髑髏id = 296;
inline constexpr ItemId m_トランクid = 297;
inline constexpr ItemId m_スーツケースid = 298;
inline constexpr ItemId m_バールid = 299;
inline constexpr ItemId m_イルカ設備id = 300;
inline constexpr ItemId m_きれいな貝殻id = 302;
inline constexpr ItemId m_小型レーダーid = 303;
inline constexpr ItemId m_島の財宝id = 304;
inline constexpr ItemId m_海賊船id = 305;
inline constexpr ItemId m_密漁船id = 306;
inline constexpr ItemId m_高級毛皮id = 329;
inline constexpr ItemId m_ぬいぐるみid = 382;
inline constexpr ItemId m_きぼくid = 384;
inline constexpr ItemId m_ふとまにid = 385;
inline constexpr ItemId m_救助ヘリid = 390;

// Animal ids are numbered apart from item ids, although the ranges overlap: 48 is an animal here
// and lies between the item ids 44 and 86. Never look one up in the other's master or counters.
inline constexpr AnimalId 犬idデータ = 20;
inline constexpr AnimalId ミイラ男idデータ = 21;
inline constexpr AnimalId m_ライオンid = 48;
inline constexpr AnimalId m_イルカid = 51;
inline constexpr AnimalId m_ホワイトタイガーid = 54;
inline constexpr AnimalId ネズミの大群idデータ = 66;
inline constexpr AnimalId m_救助隊員id = 69;
inline constexpr AnimalId m_ヘリid = 70;
inline constexpr AnimalId m_海賊の集団id = 71;
// `m_密猟者2id` (107) is a second entry with its own id, so a rule meant for both must name both.
inline constexpr AnimalId m_密猟者id = 72;
inline constexpr AnimalId m_サーベルタイガーid = 73;
inline constexpr AnimalId m_武装したゴリラid = 74;
inline constexpr AnimalId m_サメid = 75;
inline constexpr AnimalId m_海賊リーダid = 76;
inline constexpr AnimalId m_海賊id = 77;
inline constexpr AnimalId m_ブラックタイガーid = 100;
inline constexpr AnimalId m_エージェントid = 101;
inline constexpr AnimalId m_密猟者2id = 107;

// Facilities that shift the weight of rain when the weather of their cell is drawn.
struct WeatherFacility {
    // A facility is identified by its item id, as in FacilityInUse.
    ItemId id;
    int rain_shift;
};
// The two entries pull in opposite directions: item 135 takes 6 off the weight and item 136 adds
// 6. The size is part of the type, so a third entry needs it raised to 3; raising it alone would
// add an entry with id 0 and no shift.
inline constexpr std::array<WeatherFacility, 2> 天気影響アイテムデータ{{{135, -6}, {136, 6}}};

}  // namespace core
