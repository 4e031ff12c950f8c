// The state that server_client/ owns: the player's account, the rankings, and what the start-up reply
// brings of the game at large.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/state/codes.h"

// How often a player was graded S, A, B, C, D, E, F and G.
using GradeCounts = std::array<int, 8>;

// What the server remembers of the player. Periods are numbered from 1; 0 is none.
struct LifetimeRecord {
    int jkp = 0;                  // JK points owned
    std::map<int, int> stickers;  // sticker id -> copies owned
    int シール数 = 0;
    std::set<int> additem;  // numbers of the unlocked starting items

    int プレイ回数 = 0;   // scored runs started
    int プレイ回数0 = 0;  // safety-mode runs started
    int プレイ回数2 = 0;  // scored runs finished
    int プレイ回数3 = 0;  // safety-mode runs finished

    int 最高スコア = 0;
    int 最高スコア時期 = 0;
    double 累計スコア = 0;  // whole, but may outgrow 32 bits
    int 平均スコア = 0;
    int 最短日数 = 0;  // 0 until the first escape
    int 最長滞在日数 = 0;
    int 脱出成功回数 = 0;
    double 生還率 = 0;  // percent
    int hunt数 = 0;

    int 最高ランク = 0;
    int 最高ランク時期 = 0;
    int 暫定最高ランク = 0;
    int 暫定最高ランク時期 = 0;
    int 暫定最高ランクスコア = 0;
    GradeCounts his_obj{};

    std::string ic;      // the item collection as the server stores it
    int icコンプ率 = 0;  // percent

    // The run began before starting items, or the rival mode, were on offer: its end announces them.
    bool 初期アイテム開示アラート = false;
    bool btr開示アラート = false;

    FIELDS(jkp, stickers, シール数, additem, プレイ回数, プレイ回数0, プレイ回数2, プレイ回数3, 最高スコア,
           最高スコア時期, 累計スコア, 平均スコア, 最短日数, 最長滞在日数, 脱出成功回数, 生還率, hunt数,
           最高ランク, 最高ランク時期, 暫定最高ランク, 暫定最高ランク時期, 暫定最高ランクスコア, his_obj, ic,
           icコンプ率, 初期アイテム開示アラート, btr開示アラート)
};

struct StickerAward {
    int 条件id = 0;  // the kind of the condition that was met
    int id = 0;

    FIELDS(条件id, id)
};

// The provisional player score of those whose total score is at most `threshold`.
struct PlayerScoreStep {
    double threshold = 0;
    double value = 0;
};

enum class LaunchMessage { move, alert_latest_ver, login_jkp, mes_jkp, mes_res, fr_serv };

struct PlayerAccount {
    int usr_id = 0;         // 0 until the server has issued one
    std::string device_id;  // the account's password: never trace it
    LifetimeRecord myrec;

    bool savedataexist = false;
    std::string savedata;    // the stored record, held only until it is restored
    bool resetflag = false;  // play went on after the save, so resuming is penalised

    double eva = 0;         // the player score; 0 is none
    bool eva_type = false;  // it is provisional
    std::vector<PlayerScoreStep> eva_dat;

    // News for the launch messages.
    std::vector<std::string> res;  // replies to the player's mails
    int get_jkp = 0;               // points given for a mail
    int login_cum_num = 0;         // consecutive days
    int get_jkp_login = 0;
    std::vector<LaunchMessage> launch_mes;
    int launch_mes_key = 0;   // the next message
    int launch_mes_key2 = 0;  // the next server notice
    bool cantmail = false;    // today's mail limit is reached

    // Of the present run.
    std::string magic_no;  // its record number on the server
    int save_num = 0;
    std::string start_app_ver;
    int restart_num = 0;
    bool add_new_sticker_flag = false;
    StickerAward add_new_sticker_obj;
    ItemId add_new_additem_id = 0;  // the starting item it unlocked
    int myrank_add_record_no = 0;   // its row among the own best results
    int trans_err_cnt = 0;          // failed transmissions of its result
};

// Rows come from other players: check every number before using it as an index.
struct RankingRow {
    int no = 0;  // its position from 1, or after a result reply the run's record number
    int score = 0;
    std::string name;
    std::string result;  // the seven-digit end code
    int day = 0;
    ClubId club = 0;
    int title = 0;
    int ss = 0;  // the three parts, in the total ranking and the own list only
    int js = 0;
    int cs = 0;
    std::string date;   // "2021.3.9"
    std::string diary;  // as stored; title::diary変換 reads it when it is opened
};

struct GoodPlayerRow {
    int no = 0;   // equal points share a place
    int no2 = 0;  // its position from 0
    int usr_id = 0;
    double prank_val = 0;
    GradeCounts his_obj{};
    double av = 0;
    int play_num = 0;
    double live = 0;  // percent of successful runs
};

struct RankingLists {
    std::vector<RankingRow> to;  // total score
    std::vector<RankingRow> ss;  // survival score
    std::vector<RankingRow> jk;  // heroine score
    std::vector<RankingRow> cl;  // clear speed
    std::vector<GoodPlayerRow> go;
    std::vector<RankingRow> my;  // the player's own ten best
};

// Averages over all players; those of the five abilities are growth per day.
struct PopulationTitleAverages {
    double av_hp = 0, av_st = 0, av_ag = 0, av_de = 0, av_co = 0;
    double av_JK = 0;
    double av_脱出日数 = 0;
};

// The average and the highest maximum of each ability over all players.
struct PopulationRadarBounds {
    double av_hp = 0, av_st = 0, av_ag = 0, av_de = 0, av_co = 0;
    double ma_hp = 0, ma_st = 0, ma_ag = 0, ma_de = 0, ma_co = 0;
};

// Thresholds of the end-of-game titles, most of them per day.
struct TitleCoefficients {
    double pa_fe_dream = 0, pa_fe_real = 0, pa_fe_cau = 0, pa_feel_num = 0;
    double pa_byo = 0, pa_hunt = 0, pa_stay = 0, pa_stay_ruin = 0, pa_byo_num = 0;
    double pa_alone = 0, pa_morashi = 0, qu_too_eat = 0, pa_noguso = 0, qu_hukutu = 0, pa_yasei = 0;
    double pa_upper = 0, pa_upper_hp = 0, pa_strat = 0, pa_trap = 0;
};

struct HardModeFactors {
    double dis = 1;   // on the build-up of illness
    double feel = 1;  // on emotion changes
};

// Percentages of nothing, material, food, animal and stumble.
using EncounterKindPercentages = std::array<double, 5>;
// [terrain 0 to 5][exploration level 1 to 6]
using EncounterKindWeights = std::array<std::array<EncounterKindPercentages, 7>, 6>;

struct ProposedName {
    std::string family;
    std::string given;
};

struct StickerCondition {
    int kind = 0;
    int p1 = 0;
    int p2 = 0;
};

struct StickerMasterRecord {
    int id = 0;
    std::string name;
    int page = 0;
    StickerCondition explain;
    double x_val = 0;
    double y_val = 0;
    bool name_open = false;  // the name is hidden until the sticker is owned
};

struct StartingItemRecord {
    int no = 0;  // the key of its unlock
    ItemId id = 0;
    std::string 説明;
    int cost = 0;
    int vis_type = 0;  // 0 is always on offer; any other only once unlocked
    int num = 0;
    int bkg_id = 0;
    bool sp_id = false;  // for the safety mode only
    int order = 0;
    int ev = 0;
};

struct ServerClientState {
    PlayerAccount g_playerdata;
    RankingLists g_rankdata;

    // From the start-up reply.
    int _調整開始日数 = 80;    // the day on which the late game begins
    int g_test_trace_day = 0;  // the last day on which large gains are written into the run's history
    double g_sc_ad_p = 0;      // above 0, an escape's scores are multiplied by 1 + this
    HardModeFactors m_hardmode_adj_p;
    TitleCoefficients m_称号判定係数obj;
    PopulationTitleAverages go_称号関連obj;
    PopulationRadarBounds go_rader_obj;
    EncounterKindWeights m_ldエンカウントp{};  // by day
    EncounterKindWeights m_lnエンカウントp{};  // by night
    std::vector<ProposedName> 姓名データ;
    std::map<int, std::string> m_ev_jk_obj;         // a story girl's number -> her name
    std::vector<StickerMasterRecord> m_sticker;     // by id; index 0 is a placeholder
    std::vector<int> m_シール表示数arr;             // stickers on each page, from page 1
    std::vector<StartingItemRecord> m_additem_arr;  // index 0 is a placeholder
    std::vector<ItemId> g_del_item_arr;             // recipes withdrawn by the server
};
