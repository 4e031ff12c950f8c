// What lasts as long as the application runs: versions, the player's options, and values from the server.
#pragma once

#include <string>
#include <vector>

enum class Language { japanese = 1, english = 2 };

struct ServerNotice {
    int id = 0;
    std::string text;
    int target = 1;    // 1 every platform, 2 platform 1 only, 3 platform 2 only
    int showings = 0;  // how often it is to be shown
};

struct SeenNotice {
    int id = 0;
    int confirmed = 0;  // how often

    bool operator==(const SeenNotice&) const = default;
};

using NoticeHistory = std::vector<SeenNotice>;

struct RankingPeriod {
    std::string date12;  // its start, as yyyymmddhhmm
    std::string name;
};

// The live-rank panel of the day-change banner.
struct LiveRank {
    enum class Trend { unchanged = 1, up = 2, down = 3, leap = 4 };

    int rank = 0;
    std::string above_name;  // with its rank
    std::string above_score;
    std::string below_name;
    std::string below_score;
    Trend trend = Trend::unchanged;
};

struct AppInfo {
    std::string app_ver = "2.2";          // the version that requests carry
    std::string app_ver_for_vis = "2.8";  // the version on the title screen
    int platform = 1;
    std::string rewardID_title;  // the advertising units of the two rewarded videos
    std::string rewardID_result;

    // Options of the current run; they travel in its save.
    bool hard_mode = false;
    bool cg_on = true;                  // event pictures and small animations are shown
    bool btr = false;                   // rival mode
    bool op_nonscore = false;           // safety mode: the run is not scored
    bool op_norealtimeranking = false;  // no live ranking
    bool op_nonscore0 = false;          // the result screen hides the scores

    // Options kept in the local database, with the two `op_` options above.
    bool no_cmd_explain = false;
    bool only_normal_ev = false;  // the extended story chains do not advance
    Language lan = Language::japanese;
    NoticeHistory lauch_mes_his_arr;
    int explain_ranking = 0;  // how often the explanation of the rankings was confirmed

    // From the start-up reply.
    std::string latest_ver;
    std::vector<ServerNotice> l_mes_fr_serv_arr;  // still to be shown
    std::vector<RankingPeriod> rankreset_time;
    int rankreset_time_no = 0;                   // the current period, from 1
    std::string ranktarget_date;                 // games started before this day are not ranked
    std::vector<std::string> prank_target_date;  // first and last day of the good-player ranking
    std::string rank_target_app_ver;             // games started with an older version are not ranked
    double st_pena_c = 0;                        // coefficient of the late-game score penalty
    bool temp_new_event_skip = false;

    int dam_true_all_num = 0;  // how many take part in the live ranking
    LiveRank dam_info;
};
