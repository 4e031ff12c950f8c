// The words for the game's codes, and its other fixed texts.
#pragma once

#include <array>
#include <string_view>

#include "game/core/table.h"

namespace core {

inline constexpr ByTerrain<std::string_view> 地形データ{
    {"漂着地点", "草原", "森林", "山地", "はまべ", "遺跡"}};
inline constexpr BySpecialTerrain<std::string_view> m_特殊地形名称obj{{"湧き水", "間欠泉", "湖"}};

// What she sees on arriving.
inline constexpr ByTerrain<std::string_view> 地形表現データ{{
    "墜落した飛行機の残骸が無残に流れ着いている。",
    "見渡す限り草原が広がっている。ところどころに低木と茂みが見える。",
    "先が見渡せないほど木々がうっそうと茂り、そこかしこから動物の鳴き声が聞こえる。",
    "切り立った山肌とそれに吹き付ける風が険しい道中を物語っている。",
    "青々とした大海原が目の前に広がっている。",
    "密林に蔦に覆われた石像や回廊の廃墟があり、辺り一面が異様な雰囲気に包まれている。",
}};

inline constexpr ByWeather<std::string_view> 天気データ{{"快晴", "晴れ", "曇り", "雨"}};

// For the status panel and messages.
inline constexpr ByDisaster<std::string_view> 災害データ{
    {"", "日照り", "大地震", "嵐", "虫の大発生", "土砂崩れ", "地すべり"}};

// For recipe conditions and the diary.
inline constexpr ByDisaster<std::string_view> m災害id{
    {"無し", "日照り", "大地震", "嵐", "虫の大群", "土砂崩れ", "地すべり"}};

inline constexpr ByTimeBand<std::string_view> m_時間帯{{"日中", "夜間"}};
inline constexpr Table<Illness, std::string_view, 1, 4> m_病気obj{{"腹痛", "風邪", "毒", "幻覚"}};
inline constexpr Table<WaterQuality, std::string_view, 1, 4> m_水質obj{
    {"濁った水", "雨水", "透明な水", "きれいな水"}};

// By `armo_type`. Types 9 and 11 have no name.
inline constexpr Numbered<std::string_view, 1, 16> m_武器タイプ名{
    {"刺し系", "突き系", "打撃系", "斬撃系", "弓系", "呪術系", "裂き系", "傘系", "", "切断系", "", "切落系",
     "振回系", "モモ系", "実弾系", "重火器系"}};

// The headings of one kind of row in the recipe window.
struct RequirementHeading {
    std::string_view title;
    std::string_view held;
    std::string_view needed;  // for a condition: the present state
};

struct RequirementHeadings {
    RequirementHeading 必要素材{"必要素材", "所持数", "必要数"};
    RequirementHeading 必要水{"必要水", "所持量", "必要量"};
    RequirementHeading 消費道具{"必要道具", "耐久", "消費耐久"};
    RequirementHeading 消費設備{"必要設備", "耐久", "消費耐久"};
    RequirementHeading 必要技術{"必要技術", "今の技術点", "必要技術点"};
    RequirementHeading 地形条件{"地形条件", "", "今の地形"};
    RequirementHeading 天候条件{"天候条件", "", "今の天候"};
    RequirementHeading 災害条件{"災害条件", "", "今の災害"};
    RequirementHeading 時間帯条件{"時間帯条件", "", "今の時間帯"};
    RequirementHeading 必要体力{"必要体力", "今の体力", "消費体力"};
};
inline constexpr RequirementHeadings m_見出しobj;

// For the club list, where the long name takes two lines, and for the student handbook.
inline constexpr ByClub<std::string_view> 部活データ{
    {"陸上", "バスケ", "テニス", "剣道", "弓道", "家庭科", "手芸", "文学", "アイドル\n研究", "帰宅"}};
inline constexpr ByClub<std::string_view> 部活データ_param用{
    {"陸上", "バスケ", "テニス", "剣道", "弓道", "家庭科", "手芸", "文学", "アイドル研究", "帰宅"}};
inline constexpr ByClub<int> 部活難易度{{1, 2, 3, 5, 6, 8, 9, 10, 14, 16}};  // stars
inline constexpr int club_count = static_cast<int>(部活データ.size());

inline constexpr std::array<std::string_view, 3> g_op_mes{
    "XX月YY日、修学旅行中の高校生一行を乗せた飛行機が海上に墜落する事故が発生した。",
    "あなたは飛行機の乗客で、奇跡的に一命をとりとめた１人のJKです。",
    "見知らぬ無人島に漂着したあなたは、生きて帰ることができるだろうか…",
};

// Signs in the sky that hint at the next day's weather.
inline constexpr Numbered<std::string_view, 1, 9> m_kb_mes_obj{{
    "キレイな夕焼けが空一面に広がっている。",
    "太陽に暈がかかっている。",
    "遠くの空にうろこ雲が見える。",
    "遠くの空に朧雲が見える。",
    "遠くの山に笠雲がかかっている。",
    "遠くの空に入道雲が見える。",
    "煙がまっすぐ上に昇っていく。",
    "煙が横にたなびいている。",
    "月に暈がかかっている。",
}};

}  // namespace core
