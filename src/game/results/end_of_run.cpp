/*
 * Closes a run in a fixed order. 終了処理 first lets a death in the safety mode pass without effect;
 * otherwise conclude fixes the end code, scores the run, chooses the title, gives the rewards,
 * writes the diary, updates the lifetime record and submits the result. The steps pass their
 * results on through `g_obj_ed`, `g_sc` and `g_playerdata.myrec`, so later ones rely on what
 * earlier ones stored.
 */
#include "game/results/end_of_run.h"

#include <algorithm>
#include <exception>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/titles.h"
#include "game/mind/character.h"
#include "game/mind/diary_log.h"
#include "game/results/diary_book.h"
#include "game/results/end_code.h"
#include "game/results/final_score.h"
#include "game/results/result_record.h"
#include "game/results/sticker_conditions.h"
#include "game/results/submission.h"
#include "game/server_client/account.h"
#include "game/title/collection.h"
#include "game/title/diary_text.h"
#include "game/title/starting_items.h"
#include "game/turn/favorite.h"
#include "game/ui/trace.h"

namespace results {
namespace {

// In the safety mode a death is not final while she can still go back to her save.
bool is_held_back(const GameRoot& g) {
    return !g.g_obj_ed.クリア && g.g_playerdata.savedataexist && g.g_gameinfo.op_nonscore &&
           !g.g_obj_ed.check_gotoresult;
}

// After a death the save stays on offer until the game-over screen is left. The row is marked as ended
// in one transaction with the result that is kept to be sent (submit_result).
void mark_save_ended(GameRoot& g) {
    // The flag is copied before an escape clears savedataexist; the other way round it would be
    // false after every escape.
    g.g_obj_ed.savedata_in_table_flag = g.g_playerdata.savedataexist;
    if (g.g_obj_ed.クリア) g.g_playerdata.savedataexist = false;
}

EndCode end_code(const GameRoot& g) {
    const int end_id = g.g_obj_ed.end_id;
    if (g.g_obj_ed.クリア) return {.end_id = end_id, .kind = EndCode::Kind::escape};
    if (end_id == killed::by_story_girl) return {end_id, g.g_ev.e4.id1_o.jk_no};
    // Other deaths leave the opponent at 0, as escapes do. For example, an end_id of 20 isn't in
    // this list and is stored with 0000.
    const bool by_animal = base::is_one_of(end_id, killed::in_battle, killed::asleep, killed::washing,
                                           killed::at_toilet, killed::drinking);
    return {end_id, by_animal ? g.id : 0};
}

// The title is decided between the two halves of the scoring: the choice comes after the first
// half has set the scores, and the second half needs the title for its bonus.
void score_and_title(GameRoot& g) {
    EndOfRunRecord& end = g.g_obj_ed;
    EscapeKind& escape = g.g_称号関連obj.クリア;
    // The conditional yields the flag itself, so one of the two is set and the other is left
    // alone.
    if (end.クリア) (end.end_id == escape_by_raft ? escape.いかだ : escape.いかだ以外) = true;
    end.称号判定用日数 = g.日数;

    終了時スコア算出1(g);
    // The cast keeps the fraction until the rounding: 500 points in 3 days give 167, where integer
    // division would give 166. The title's bonus isn't in jkp yet.
    end.jkp_per_day = base::round_int(static_cast<double>(g.g_sc.jkp) / end.称号判定用日数);

    const ItemId weapon = turn::favorite(g).weapon;
    end.好きな武器_素手 = weapon == turn::Favorites::bare_hands;
    g.g_his_dat_arr.push_back(base::cat("favorite_armo_id=", weapon));

    end.称号 = base::code(core::m_称号変換obj(mind::decide_chara(g, mind::性格候補選出(g))));
    終了時スコア算出2(g);
}

// These are earned in the safety mode too.
void hand_out_rewards(GameRoot& g) {
    EndOfRunRecord& end = g.g_obj_ed;
    LifetimeRecord& life = g.g_playerdata.myrec;
    // The new stickers are added before they are counted, so シール数 includes them.
    // update_lifetime_record later compares that count with her best.
    end.新規入手シール = 入手シール判定(g);
    新規シール追加(g, end.新規入手シール);
    g.g_object.シール数 = base::count(life.stickers);

    end.入手jkp = ゲーム終了時_jkp入手(g);
    life.jkp += end.入手jkp;
    title::additemチェック(g);
}

void enter_scored_run(GameRoot& g) {
    LifetimeRecord& life = g.g_playerdata.myrec;
    ++life.プレイ回数2;
    // An equal score doesn't replace the record, so the ranking period of the earlier run is kept.
    if (life.最高スコア < g.g_sc.all) {
        life.最高スコア = g.g_sc.all;
        life.最高スコア時期 = base::count(g.g_gameinfo.rankreset_time);
    }
    life.累計スコア += g.g_sc.all;
    if (g.g_obj_ed.クリア) {
        // Zero means that she has not escaped before, so the first escape sets the value whatever
        // its length.
        if (life.最短日数 == 0 || life.最短日数 > g.日数) life.最短日数 = g.日数;
        ++life.脱出成功回数;
    }
    life.最長滞在日数 = std::max(life.最長滞在日数, g.日数);
    if (g.g_ic更新要フラグ) life.icコンプ率 = title::アイテムコンプ率算出(g.g_ic_arr);
    life.シール数 = std::max(life.シール数, g.g_object.シール数);
    life.hunt数 += g.g_称号関連obj.猛獣討伐数;
    server_client::update_averages(life);
}

void update_lifetime_record(GameRoot& g) {
    PlayerAccount& account = g.g_playerdata;
    // A run in the safety mode raises a play count of its own and touches neither the best nor the
    // total scores.
    if (g.g_gameinfo.op_nonscore) {
        ++account.myrec.プレイ回数3;
    } else {
        enter_scored_run(g);
    }
    // This applies in both modes, after the record has taken in the run.
    if (account.eva == 0 || account.eva_type) server_client::update_provisional_score(account);
}

void conclude(GameRoot& g) {
    mark_save_ended(g);
    const EndCode end = end_code(g);
    g.g_obj_ed.endcode = end.text();
    score_and_title(g);
    hand_out_rewards(g);

    const std::vector<DiaryActionRecord> 日記 = mind::decide_rec(g.g_diary_obj.arec_arr);
    g.g_obj_ed.保存用日記 = title::保存用diaryデータ生成(日記);
    write_diary_book(g, end, 日記);

    update_lifetime_record(g);
    result_make_his_dat(g);
    submit_result(g);
}

}  // namespace

void 終了処理(GameRoot& g) {
    // Leaving before conclude keeps scores, rewards and save untouched, so the same death can
    // still be concluded once check_gotoresult is set.
    if (is_held_back(g)) return;
    try {
        conclude(g);
    } catch (const std::exception& fault) {
        // A fault of ours must not cost the player her run.
        ui::tracehis(g, fault.what());
        abandon_result(g);
    }
}

}  // namespace results
