// The titles that a run can earn. A title is stored and sent as its number.
#pragma once

#include <string_view>

#include "game/core/table.h"

// The numbers run from 1 to 37 without a gap because they select rows of `m_称号名称obj` by position.
// Put a new title at the end, and extend the table's last bound and its rows with it; renumbering
// would change the meaning of titles already stored.
enum class EndTitle {
    none = 0,
    fe_dream = 1,
    fe_real = 2,
    fe_cau = 3,
    jk_real = 4,
    jk_rare = 5,
    jk_hi = 6,
    di_co = 7,
    di_st = 8,
    eat_lots = 9,
    bat_like = 10,
    bat_big = 11,
    eat_nature = 12,
    pa_ag = 13,
    pa_st = 14,
    pa_dex = 15,
    pa_co = 16,
    jk_trap = 17,
    jk_knife = 18,
    jk_home = 19,
    jk_clear = 20,
    jk_lu = 21,
    jk_no = 22,
    tayu = 23,
    nige = 24,
    horo = 25,
    mitsurin = 26,
    iseki = 27,
    yama = 28,
    byojaku = 29,
    morasi = 30,
    upper_hp = 31,
    upper_st = 32,
    upper_ag = 33,
    upper_de = 34,
    upper_co = 35,
    alone = 36,
    strat = 37,
};

namespace core {

struct TitleName {
    // Spelled like the enumerator, whose own name cannot be read at run time; `m_称号変換obj` compares
    // against this.
    std::string_view key;
    std::string_view words;  // shown in front of the heroine
};

// Rows match EndTitle by position alone: the fourth row belongs to `jk_real` = 4. Swapping two
// rows compiles but exchanges their titles.
inline constexpr Table<EndTitle, TitleName, 1, 37> m_称号名称obj{{{
    {"fe_dream", "夢見がちな"},
    {"fe_real", "現実逃避がちな"},
    {"fe_cau", "警戒心の強い"},
    {"jk_real", "等身大の"},
    {"jk_rare", "絶滅危惧種の"},
    {"jk_hi", "清楚系"},
    {"di_co", "風邪っぴきな"},
    {"di_st", "お腹がゆるい"},
    {"eat_lots", "食欲旺盛な"},
    {"bat_like", "好戦的な"},
    {"bat_big", "猛獣ハンター"},
    {"eat_nature", "野生の"},
    {"pa_ag", "すばしっこい"},
    {"pa_st", "筋肉質の"},
    {"pa_dex", "器用な"},
    {"pa_co", "料理上手な"},
    {"jk_trap", "罠の設置が得意な"},
    {"jk_knife", "ナイフの扱いが上手い"},
    {"jk_home", "家庭的な"},
    {"jk_clear", "脱出が得意な"},
    {"jk_lu", "幸運な"},
    {"jk_no", "普通の"},
    {"tayu", "たゆたう"},
    {"nige", "とりあえず逃げる"},
    {"horo", "放浪癖のある"},
    {"mitsurin", "密林に生息する"},
    {"iseki", "遺跡に興味を示す"},
    {"yama", "山ガールな"},
    {"byojaku", "ひ弱な"},
    {"morasi", "我慢ができない"},
    {"upper_hp", "不死身な"},
    {"upper_st", "怪力な"},
    {"upper_ag", "秒速で生きる"},
    {"upper_de", "匠な"},
    {"upper_co", "稀代の料理人な"},
    {"alone", "寂しがり屋な"},
    {"strat", "策略をはりめぐらせる"},
}}};

// The title with this key, or none.
constexpr EndTitle m_称号変換obj(std::string_view key) {
    // Looking up "jk_real" passes over rows 1 to 3 and returns at 4. The scan ends at 38, the
    // first number that `has` refuses.
    for (auto title = 1; m_称号名称obj.has(EndTitle{title}); ++title) {
        if (m_称号名称obj[EndTitle{title}].key == key) return EndTitle{title};
    }
    // `none` is 0 and has no row, so indexing `m_称号名称obj` with this result throws; test for it
    // first.
    return EndTitle::none;
}

}  // namespace core
