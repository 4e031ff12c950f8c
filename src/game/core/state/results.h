// The state that results/ owns: the run's scores, how it ended, and the screens around the diary.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/state/codes.h"
#include "game/core/state/server_client.h"
#include "game/core/state/title.h"
#include "platform/timers.h"

struct RunScore {
    int jkp = 0;  // the heroine score; not the currency of the same name
    int ss = 0;   // the survival score
    int cl = 0;   // the clear-speed score, once the run has ended
    int all = 0;
    bool sleep_jkp = false;  // today's sleep has been judged
    int toilet = 0;          // reliefs of any kind
    double noguso = 0;       // reliefs without a toilet

    FIELDS(jkp, ss, cl, all, sleep_jkp, toilet, noguso)
};

struct AnnouncementEntry {
    enum class Kind {
        points = 1,
        sticker = 2,
        starting_item = 3,
        item_choice = 4,
        ask_score = 5,
        rival_mode = 6
    };

    Kind a_id = Kind::points;
    int value = 0;  // the points, the sticker's id or the item's id
};

// A run is only saved before its end, so a restored record has the defaults in all but these fields.
struct EndOfRunRecord {
    bool クリア = false;  // she escaped
    int end_id = 0;       // deaths 11 to 46, escapes 11 to 19
    std::string endcode;
    bool check_gotoresult = false;        // in the safety mode, the player gave up the restart
    bool savedata_in_table_flag = false;  // the run had a save when it ended

    int 称号判定用日数 = 0;
    int jkp_per_day = 0;
    bool 好きな武器_素手 = false;
    int 称号 = 0;
    std::string 保存用日記;

    std::vector<StickerAward> 新規入手シール;  // at most one
    int 入手jkp = 0;
    std::vector<ItemId> additem_arr;  // the starting item unlocked, if any

    bool awaiting_reply = false;    // the result is on its way to the server
    bool waits_for_room = false;    // the storage was too full to keep the result, whose end waits for room
    bool result_wanted = false;     // the result screens were asked for meanwhile
    bool restart_on_reply = false;  // a paid restart waits for that
    bool restart_paid = false;      // so another try at a restart that failed is free

    // From the result reply. Places count from 1; 0 is not listed.
    bool スコア算出終了 = false;
    int my_rank = 0;
    int rank1 = 0, rank2 = 0, rank3 = 0, rank4 = 0;
    int rank5 = 0;   // among the own best results
    int myrank = 0;  // the place marked in the ranking on screen

    bool decide_vis_score = false;  // ask first whether to show the score
    std::vector<AnnouncementEntry> 成果アナウンスarr;
    int key = 0;  // the next announcement

    // The rewarded video of the result screen.
    int reward_get_jkp = 0;
    bool f_get_reward_at_diary = false;
    bool f_ResultWindowVisible = false;
    bool f_RewardAdLoaded = false;

    FIELDS(クリア, end_id)
};

struct BonusRecord {
    int noreset = 0, ものつくり名人 = 0, 料理上手 = 0, エクスプローラ = 0, 金の王冠 = 0, 出来る子 = 0;
    int ev_jk = 0, hard_mode = 0, btr = 0, jk = 0;
    double 製作割合 = 0, 料理割合 = 0, 開拓割合 = 0;  // percent
};

struct ResultDetails {
    BonusRecord bonus;
};

// Where the back button of the ranking screens leads.
enum class RankingBack { none, メインへ, ランキング選択へ, リスト表示 };

struct ResultsState {
    RunScore g_sc;
    int g_prev_jkp = 0;                      // the heroine score before its last change
    int g_prev_rank = -1;                    // the last interim rank
    std::vector<std::string> g_his_dat_arr;  // diagnostic lines, sent with a high result
    EndOfRunRecord g_obj_ed;
    ResultDetails g_rader_obj;

    int ending_no = 0;               // changes whenever an ending is left, so that its late reply is dropped
    platform::TimerId result_timer;  // the waits on the way to the diary

    RankingBack 遷移 = RankingBack::none;
    platform::TimerId reveal_timer;  // brings in the rows of a ranking one by one

    FIELDS(g_sc, g_prev_jkp, g_prev_rank, g_his_dat_arr, g_obj_ed)
};

enum class RankingId { to = 1, ss = 2, jk = 3, cl = 4, go = 5, my = 6 };

struct StickerListEntry {
    int id = 0;
    bool f = false;  // owned
};

struct StuckSticker {
    int serial = 0;
    int id = 0;
};

enum class RankingScene { title, diary };   // where the rankings were opened from
enum class StickerScene { diary, record };  // what the stickers are stuck on

struct ResultsAction {
    // The end of a run.
    bool trans_err_dialog_vis = false;  // sending the result failed, and that dialog leads on
    int シール数 = 0;                   // stickers owned, with this run's award
    int diary_page = 1;

    // What a restore of the save must leave as it is.
    bool when_restart = false;    // the run's awards and its restart count
    bool when_trans_err = false;  // its count of failed transmissions

    // Lists.
    RankingId rank_id = RankingId::to;
    RankingScene ranking_scene = RankingScene::title;
    int record_page = 1;
    std::vector<CollectionEntry> ic表示用arr;

    // Stickers.
    std::vector<StickerListEntry> stickerlist表示用arr;
    StickerScene sticker_scene = StickerScene::diary;
    int selected_sticker_id = 0;
    bool petanOK = false;                   // a press on a page sticks the selected one
    bool delflag = false;                   // a release on a stuck one takes it off
    std::map<int, int> nokoristickers_obj;  // copies not stuck yet, by id
    std::vector<StuckSticker> 貼付物arr;    // oldest first

    bool 移行時 = false;  // a data transfer has just finished
};
