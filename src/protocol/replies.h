// The keys of the replies, each a URL-encoded variable, by the request whose reply carries them, and the
// layouts of the records in their values that both sides take apart field by field; the rows of the score
// rankings are in rankings.h. Every reply carries `err`, 0 on success.
#pragma once

#include "protocol/records.h"

namespace protocol::keys {

inline constexpr char err[] = "err";

// "load". From `usr_id` to `login_cum_num`, the reply to "move" too: the account that moved.
inline constexpr char date12[] = "date12";                    // the end of maintenance, yyyymmddhhmm
inline constexpr char datareset_alert[] = "datareset_alert";  // 1 when the device's data is to be reset
inline constexpr char device_id[] = "device_id";              // on a first launch
inline constexpr char usr_id[] = "usr_id";
inline constexpr char my_jkp[] = "my_jkp";                    // the balance; also the reply to "restart"
inline constexpr char standard_rec[] = "standard_rec";        // open list by ",", 11 fields
inline constexpr char pro_rec[] = "pro_rec";                  // open list by ",", 11 fields
inline constexpr char fixed_rank_info[] = "fixed_rank_info";  // the rank and its period, by ","
inline constexpr char prank_his[] = "prank_his";              // 8 counts, by blanks
inline constexpr char eva[] = "eva";
inline constexpr char eva_dat[] = "eva_dat";  // closed list by ",", pairs
inline constexpr char res[] = "res";          // closed list by ",": the answers to mails
inline constexpr char get_jkp[] = "get_jkp";
inline constexpr char login_cum_num[] = "login_cum_num";
inline constexpr char rankreset_time[] = "rankreset_time";  // closed list by ",", pairs
inline constexpr char ranktarget_no[] = "ranktarget_no";
inline constexpr char prank_target_date[] = "prank_target_date";  // two dates, by ","
inline constexpr char rank_target_app_ver[] = "rank_target_app_ver";
inline constexpr char ranktarget_date[] = "ranktarget_date";
inline constexpr char pranking_dat[] = "pranking_dat";  // closed list by ",", records of 6
inline constexpr char top_usr_id[] = "top_usr_id";
inline constexpr char ev_jk_name[] = "ev_jk_name";  // open list by ",", pairs
inline constexpr char av[] = "av";                  // open list by ",", 14 numbers
inline constexpr char ma[] = "ma";                  // open list by ",", 5 numbers
inline constexpr char shimei[] = "shimei";          // closed list by ",", pairs
inline constexpr char stickers[] = "stickers";      // closed list by ",", records of 7
inline constexpr char additem[] = "additem";        // closed list by ",", records of 10
inline constexpr char additem_addno[] = "additem_addno";
inline constexpr char encount[] = "encount";
inline constexpr char animal[] = "animal";
inline constexpr char item[] = "item";
inline constexpr char detect_mobile[] = "detect_mobile";
inline constexpr char config[] = "config";  // open list by ",", 27 values
inline constexpr char latest_ver[] = "latest_ver";
inline constexpr char serv_mes[] = "serv_mes";  // closed list by ",", records of 4
inline constexpr char del_item_str[] = "del_item_str";

// "init", and the last two those of "saikai" too.
inline constexpr char magic_no[] = "magic_no";
inline constexpr char new_name[] = "new_name";
inline constexpr char jk[] = "jk";                // the story girl: open list by ",", 6 fields
inline constexpr char btr_data[] = "btr_data";    // closed list by "," of RivalEntry
inline constexpr char drop_item[] = "drop_item";  // closed list by " " of RemainsEntry
inline constexpr char dam_dat[] = "dam_dat";  // the live ranking: closed list by ",", pairs of name and score
inline constexpr char dam_true_all_num[] = "dam_true_all_num";

// "write", with the score rankings.
inline constexpr char my_rank[] = "my_rank";
inline constexpr char new_rank[] = "new_rank";
inline constexpr char today_date[] = "today_date";

// "voice" and "check_dat".
inline constexpr char limit_flag[] = "limit_flag";
inline constexpr char OK_flag[] = "OK_flag";

}  // namespace protocol::keys

namespace protocol {

// `standard_rec`, an open list by ",".
struct StandardRecord {
    Field jkp;
    Field stickers;  // "id" and the sticker id, a blank and the copies, for each, by blanks
    Field 最高スコア;
    Field 最高スコア時期;
    Field プレイ回数;
    Field additem;  // the numbers of the unlocked starting items, by blanks
    Field プレイ回数0;
    Field プレイ回数2;
    Field プレイ回数3;
    Field spare1 = 0;
    Field spare2 = 0;
    FIELDS(jkp, stickers, 最高スコア, 最高スコア時期, プレイ回数, additem, プレイ回数0, プレイ回数2,
           プレイ回数3, spare1, spare2)
};

// `pro_rec`, an open list by ",".
struct ProRecord {
    Field 最短日数;
    Field 最長滞在日数;
    Field 累計スコア;
    Field 脱出成功回数;
    Field 最高ランク;
    Field hunt数;
    Field 最高ランク時期;
    Field 暫定最高ランク;
    Field 暫定最高ランク時期;
    Field 暫定最高ランクスコア;
    Field ic;
    FIELDS(最短日数, 最長滞在日数, 累計スコア, 脱出成功回数, 最高ランク, hunt数, 最高ランク時期,
           暫定最高ランク, 暫定最高ランク時期, 暫定最高ランクスコア, ic)
};

// `fixed_rank_info`, by ",": a best rank that is confirmed and its period; empty when none is.
struct FixedRank {
    Field rank;
    Field period;
    FIELDS(rank, period)
};

// A row of `eva_dat`, a closed list by ",": the provisional player score of those whose total score is at
// most `up_to_total`.
struct ProvisionalStepEntry {
    Field up_to_total;
    Field player_score;
    FIELDS(up_to_total, player_score)
};

// A row of `rankreset_time`, a closed list by ",": a ranking period that has begun.
struct RankingPeriodEntry {
    Field start;  // yyyymmddhhmm
    Field name;
    FIELDS(start, name)
};

// `prank_target_date`, by ",": the current period's first day and today, yyyymmdd.
struct TargetDates {
    Field first_day;
    Field today;
    FIELDS(first_day, today)
};

// A pair of `ev_jk_name`, an open list by ",": a story girl's number and her name.
struct GirlNameEntry {
    Field number;
    Field name;
    FIELDS(number, name)
};

// A row of `shimei`, a closed list by ",": a name to propose.
struct ProposedNameEntry {
    Field family;
    Field given;
    FIELDS(family, given)
};

// A row of `stickers`, a closed list by ",".
struct StickerEntry {
    Field id;
    Field name;
    Field page;       // from 1
    Field condition;  // its kind, subject and count, by blanks
    Field x;          // its place on the page
    Field y;
    Field secret;  // 1 when the name is hidden until the sticker is owned
    FIELDS(id, name, page, condition, x, y, secret)
};

// A row of `additem`, a closed list by ",": a starting item on offer.
struct StartingItemEntry {
    Field number;
    Field item;
    Field text;
    Field cost;
    Field hidden;  // 0 when it is always on offer, any other when only once unlocked
    Field count;
    Field background;
    Field safety_only;  // 1 when only a safety-mode run may bring it
    Field order;
    Field priority;  // higher first
    FIELDS(number, item, text, cost, hidden, count, background, safety_only, order, priority)
};

// A row of `serv_mes`, a closed list by ",": a notice of the server.
struct NoticeEntry {
    Field id;
    Field text;
    Field platform;  // 1 for every platform, or the code of the only one and 1
    Field showings;
    FIELDS(id, text, platform, showings)
};

// A row of `pranking_dat`, a closed list by ",".
struct GoodPlayerEntry {
    Field usr_id;
    Field prank_val;  // the points of the good-player ranking
    Field his;        // the counts of the eight grades, by blanks
    Field av;         // the average score
    Field play_num;
    Field escapes;
    FIELDS(usr_id, prank_val, his, av, play_num, escapes)
};

// A rival of the rival mode: another player's run, with the heroine's values at its start and end.
struct RivalEntry {
    Field rank;
    Field usr_id;
    Field name;    // the family name and the given name, by a blank
    Field result;  // the end code
    Field day;
    Field title_id;
    Field like_ar;  // the favourite weapon, -1 for bare hands
    Field like_de;  // the favourite armour
    Field mhp;
    Field hp;
    Field mst;
    Field st;
    Field mag;
    Field ag;
    Field club_id;
    FIELDS(rank, usr_id, name, result, day, title_id, like_ar, like_de, mhp, hp, mst, st, mag, ag, club_id)
};

// A row of `dam_dat`, a closed list by ",": the live ranking.
struct LiveRankingEntry {
    Field name;
    Field score;
    FIELDS(name, score)
};

// What a dead heroine of another player left behind.
struct RemainsEntry {
    Field usr_id;
    Field family_name;  // may be empty
    Field given_name;
    Field weapon;
    Field armour;
    FIELDS(usr_id, family_name, given_name, weapon, armour)
};

}  // namespace protocol
