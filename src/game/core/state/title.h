// The state that title/ owns: who the heroine is, what her club gives her, and who shares her island.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/masters.h"
#include "game/core/state/codes.h"

// hp is stamina, st strength, ag agility, de dexterity and co cooking.
struct GrowthProfile {
    int 初期hp = 0, 初期st = 0, 初期ag = 0, 初期de = 0, 初期co = 0;
    int 初期sl = 0;  // maximum sleep
    int 初期he = 0;  // maximum hygiene
    int 初期風邪抵抗 = 0, 初期腹痛抵抗 = 0;

    // What a rise costs, adapted daily: the lower, the cheaper. The 最高 values are the floors.
    double hpup_p = 0, stup_p = 0, agup_p = 0, deup_p = 0, coup_p = 0;
    double 最高hpup_p = 0, 最高stup_p = 0, 最高agup_p = 0, 最高deup_p = 0, 最高coup_p = 0;

    FIELDS(初期hp, 初期st, 初期ag, 初期de, 初期co, 初期sl, 初期he, 初期風邪抵抗, 初期腹痛抵抗, hpup_p, stup_p,
           agup_p, deup_p, coup_p, 最高hpup_p, 最高stup_p, 最高agup_p, 最高deup_p, 最高coup_p)
};

// Each `_p` multiplies the rises of an emotion scale, and each `_m` its falls.
struct ClubEmotionFactors {
    double 穏やか_p = 1, 必死_p = 1, 慎重_p = 1, 現実逃避_p = 1, 退屈_p = 1, 錯乱_p = 1, 孤独_p = 1,
           野性_p = 1;
    double 穏やか_m = 1, 必死_m = 1, 慎重_m = 1, 現実逃避_m = 1, 退屈_m = 1, 錯乱_m = 1, 孤独_m = 1,
           野性_m = 1;
    double 集中_p = 1, 集中_m = 1;

    FIELDS(穏やか_p, 必死_p, 慎重_p, 現実逃避_p, 退屈_p, 錯乱_p, 孤独_p, 野性_p, 穏やか_m, 必死_m, 慎重_m,
           現実逃避_m, 退屈_m, 錯乱_m, 孤独_m, 野性_m, 集中_p, 集中_m)
};

struct LiveRankEntry {
    std::string name;
    int score = 0;
    int rank = 0;  // its position up to 1000; beyond that the list only samples the ranking
};

// Another player's heroine in the rival mode.
struct RivalRecord {
    int rank = 0;
    int usr_id = 0;
    std::string name;
    std::string name0;  // her given name
    std::string result;
    int day = 0;  // how long her own run lasted
    int title_id = 0;
    ClubId club_id = 0;
    ItemId like_ar = 0;  // her favourite weapon; -1 is bare hands
    ItemId like_de = 0;  // her favourite armour

    int hp = 0, st = 0, ag = 0;           // at the start
    int mhp = 0, mst = 0, mag = 0;        // at most
    double d_hp = 0, d_st = 0, d_ag = 0;  // growth per day

    int rank_gr_id = 0;  // 1 for the best rival, down to 4
    bool beaten_flag = false;

    FIELDS(rank, usr_id, name, name0, result, day, title_id, club_id, like_ar, like_de, hp, st, ag, mhp, mst,
           mag, d_hp, d_st, d_ag, rank_gr_id, beaten_flag)
};

struct RemainsRecord {
    std::array<ItemId, 2> d_id{};  // weapon and armour
    std::string name;

    FIELDS(d_id, name)
};

struct StartingItemChoice {
    bool 非表示 = false;  // not unlocked yet
    bool check = false;   // chosen for the coming run
};

struct TitleState {
    std::string 姓;    // the proposed family name
    std::string 名前;  // the given name
    std::string 氏名;  // the full name
    ClubId 部活 = 1;
    GrowthProfile g_成長;
    ClubEmotionFactors g_f;
    PointId g_開始地点id = 0;
    int g_ng_reset = 0;  // resume penalties taken in this run
    int g_cg_vis = 0;    // 100 while the run shows its optional pictures

    std::vector<LiveRankEntry> g_dam_arr;  // best first
    bool g_dam_unknown = false;            // the server could not be asked for it, as when offline
    std::vector<RivalRecord> g_btr_arr;    // best first
    std::vector<RemainsRecord> g_pdrop;

    CollectionLists g_temp_ic_arr;  // those of the save, until the resume merges them in
    std::set<int> g_icコンプobj;    // categories that the stored collection calls complete

    std::vector<StartingItemChoice> g_additem_arr;  // beside m_additem_arr
    // The family and the given name that the player last typed.
    std::array<std::optional<std::string>, 2> g_name_changed;

    FIELDS(名前, 氏名, 部活, g_成長, g_f, g_開始地点id, g_ng_reset, g_btr_arr, g_pdrop)
};

enum class WizardStep { closed = 0, name = 1, club = 2, options = 3 };

struct TitleAction {
    // The new-game wizard. Its options reach `g_gameinfo` only when the run starts.
    WizardStep start_state = WizardStep::closed;
    std::string temp_sei;  // the names that it opened with
    std::string temp_name;
    std::string 決定姓;
    std::string 決定名前;
    bool op_nonscore = false;
    bool op_norealtimeranking = false;
    bool only_normal_ev = false;
    bool hard_mode = false;
    bool cg_on = true;
    bool btr = false;
    int use_jkp = 0;  // committed to starting items
    bool safety_only_item_selected = false;
    int item_reset_type = 0;  // which of the two item resets the open dialog confirms

    // The story's rival girl, for placing her chain.
    int jk_no = 0;
    std::string jk_name;
    std::string jk_name0;  // her given name
    int jk_hp = 0, jk_st = 0, jk_ag = 0;
    std::array<ItemId, 2> jk_equip{};  // weapon and armour; 0 is none

    // Launch messages.
    int l_mes_id = 0;  // the server notice on screen, or 0
    bool 要l_mesDB記録 = false;
};
