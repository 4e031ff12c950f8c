/*
 * Computes the final scores in two halves around the choice of title. 終了時スコア算出1 takes the adjusted
 * scores, applies the penalty for resets and the club factor, adds growth and bonuses, cuts the
 * result for failed transmissions and works out the speed score. 終了時スコア算出2 needs 称号 in `g_obj_ed`;
 * it adds the title's bonus to jkp, caps both scores and sums them. Both halves change `g` in
 * place and are meant to run once a run, since a second pass would add the bonuses again.
 */
#include "game/results/final_score.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/titles.h"
#include "game/results/end_code.h"
#include "game/results/score_parts.h"
#include "game/ui/trace.h"
#include "protocol/points.h"

namespace results {
namespace {

using base::cat;

constexpr int hard_mode_bonus = 5000;  // to each of the two scores
constexpr int all_rivals = 12;
constexpr Numbered<int, 1, 4> rival_bonuses{{1200, 800, 600, 400}};  // by her rank group

constexpr std::pair<EndTitle, int> title_bonuses[] = {
    {EndTitle::fe_dream, 7500}, {EndTitle::fe_real, 2500},  {EndTitle::fe_cau, 5000},
    {EndTitle::jk_real, 10000}, {EndTitle::jk_rare, 20000}, {EndTitle::jk_hi, 15000},
    {EndTitle::di_co, 5000},    {EndTitle::di_st, 5000},    {EndTitle::eat_lots, 2500},
    {EndTitle::jk_trap, 5000},  {EndTitle::jk_home, 5000},  {EndTitle::byojaku, 10000},
    {EndTitle::morasi, 1},      {EndTitle::alone, 5000},
};

void note_scores(GameRoot& g, std::string_view tag) {
    g.g_his_dat_arr.push_back(cat(tag, " ss=", g.g_sc.ss, " jkp=", g.g_sc.jkp, "\n"));
}

int no_reset_bonus(const GameRoot& g) {
    if (!g.g_obj_ed.クリア || g.g_ng_reset >= 5) return 0;
    // No resets give 10000, one gives 5000 and four give 625. The max keeps a negative count from
    // becoming a negative shift, which is undefined.
    return 10000 >> std::max(0, g.g_ng_reset);  // halved for each
}

int after_many_resets(GameRoot& g, int ss) {
    if (g.g_ng_reset <= 10) return ss;
    // The lost share is 0.05 for each reset past the tenth, passed through core::sg2, and stops at
    // a half.
    const double lost = std::min(core::sg2((g.g_ng_reset - 10) * 0.05), 0.5);
    ui::tracehis(g, cat("ng_pena_p=", lost));
    return std::max(0, base::ceil_int(ss * (1 - lost)));
}

// 600 for each day by which she beat the deadline.
int clear_speed(const GameRoot& g) {
    if (!g.g_obj_ed.クリア) return 0;
    const int deadline = g._調整開始日数 + 40;
    // Multiplying before dividing keeps the integer result from collapsing to 0. With a deadline
    // of day 140, an escape on day 130 at 12:00 gives 10 * 600 - 300 = 5700.
    const int part_of_day = 600 * (g.時間 * 60 + g.分) / 1440;
    return std::max(0, (deadline - g.日数) * 600 - part_of_day);
}

int rivals_bonus(const GameRoot& g) {
    if (!g.g_gameinfo.btr) return 0;
    int beaten = 0;
    int sum = 0;
    for (const RivalRecord& rival : g.g_btr_arr) {
        if (!rival.beaten_flag) continue;
        ++beaten;
        // A rival whose rank group is outside 1 to 4 adds no points but still counts as beaten.
        if (rival_bonuses.has(rival.rank_gr_id)) sum += rival_bonuses[rival.rank_gr_id];
    }
    // Beating all twelve replaces the sum rather than adding to it. Beating one rival of group 1
    // and one of group 4 gives 1200 + 400 = 1600.
    return beaten == all_rivals ? 10000 : sum;
}

BonusRecord earned_bonuses(GameRoot& g) {
    const EndOfRunRecord& end = g.g_obj_ed;
    BonusRecord bonus = achievements(g);
    ui::tracehis(g, cat("bonus_mono=", bonus.ものつくり名人));
    ui::tracehis(g, cat("bonus_cook=", bonus.料理上手));
    ui::tracehis(g, cat("bonus_expl=", bonus.エクスプローラ, " kaitaku_num-2=", cells_discovered(g)));
    ui::tracehis(g, cat("bonus_okan=", bonus.金の王冠));

    bonus.noreset = no_reset_bonus(g);
    bonus.btr = rivals_bonus(g);
    if (end.クリア && end.end_id == escape_by_raft) bonus.出来る子 = 10000;
    // Stored doubled because the record holds what both scores gain together; 終了時スコア算出1 halves it
    // again, so each score gets 5000. The story girl's bonus works the same way.
    if (end.クリア && g.g_gameinfo.hard_mode) bonus.hard_mode = 2 * hard_mode_bonus;
    if (g.g_ev.e4.f) {
        g.g_his_dat_arr.emplace_back("evjkbonus");
        bonus.ev_jk = 2 * story_girl_bonus;
    }
    return bonus;
}

// Cutting the line at the end would be a way to get the run back, so it costs much of the score.
int after_failed_transmissions(const GameRoot& g, int score) {
    // One failure leaves 60 percent of the score; two or more leave 20.
    return base::floor_int(score * (1 - 0.4 * std::min(g.g_playerdata.trans_err_cnt, 2)));
}

int title_bonus(const EndOfRunRecord& end) {
    for (const auto& [title, points] : title_bonuses) {
        // A death earns half the points, rounded up, so the 1 point of `morasi` is not lost.
        // Titles outside the table earn nothing.
        if (base::code(title) == end.称号) return end.クリア ? points : base::ceil_int(points / 2.0);
    }
    return 0;
}

// Scores beyond the cap are scattered just above it, so that the best runs do not all tie.
int soft_capped(GameRoot& g, int score) {
    if (score <= score_cap) return score;
    // The remainder is 0 to 10, so the argument of the first draw runs from 0 to 1000 in steps of
    // 100. The second draw breaks up ties among results up to 900 above the cap.
    const int capped = score_cap + core::rnd(g, score % 11 * 100);
    return capped <= score_cap + 900 ? capped + core::rnd(g, 100) - 1 : capped;
}

}  // namespace

void 終了時スコア算出1(GameRoot& g) {
    ui::tracehis(g, "f_score1");
    note_scores(g, "sc1");
    g.g_称号関連obj.jkp = g.g_sc.jkp;

    auto [ss, jkp] = adjusted_scores(g);
    // Each failed transmission counts as two resets. This must come before after_many_resets and
    // earned_bonuses, which both read the count: 4 resets and 1 failure make 6, and the bonus for
    // few resets is gone.
    g.g_ng_reset += 2 * g.g_playerdata.trans_err_cnt;
    ss = after_many_resets(g, ss);
    jkp = with_club_factor(g, jkp);

    const ScorePair growth = growth_bonus(g);
    // The reference is to the stored record, where the second half later enters the title's bonus.
    const BonusRecord& bonus = g.g_rader_obj.bonus = earned_bonuses(g);
    const int to_both = (bonus.ev_jk + bonus.hard_mode) / 2;
    ss += growth.ss + to_both + bonus.noreset + bonus.ものつくり名人 + bonus.エクスプローラ + bonus.金の王冠 +
          bonus.出来る子 + bonus.btr;
    jkp += growth.jkp - base::to_int(strength_penalty(g)) + to_both + bonus.料理上手 - late_penalty(g);

    g.g_sc.ss = after_failed_transmissions(g, ss);
    g.g_sc.jkp = after_failed_transmissions(g, jkp);
    g.g_sc.cl = clear_speed(g);
    note_scores(g, "eof_sc1");
    ui::tracehis(g, "eof_score1");
}

void 終了時スコア算出2(GameRoot& g) {
    RunScore& score = g.g_sc;
    ui::tracehis(g, "f_score2");
    g.g_rader_obj.bonus.jk = title_bonus(g.g_obj_ed);
    ui::tracehis(g, "1");
    score.jkp = after_wetting(g, score.jkp);
    ui::tracehis(g, "2");
    // The halving comes before the bonus is added, and leaves a negative score alone so that it
    // isn't made milder.
    if (g.g_obj_ed.称号 == base::code(EndTitle::eat_nature) && score.jkp > 0) score.jkp /= 2;
    score.jkp = std::max(0, score.jkp + g.g_rader_obj.bonus.jk);
    ui::tracehis(g, "3");

    score.ss = soft_capped(g, score.ss);
    score.jkp = soft_capped(g, score.jkp);
    // The speed score is added after the capping and is not capped itself.
    score.all = score.ss + score.jkp + score.cl;
    ui::tracehis(g, "eof_score2");
}

// Reads g_sc.all, so it must follow 終了時スコア算出2.
int ゲーム終了時_jkp入手(GameRoot& g) {
    g.g_obj_ed.reward_get_jkp = protocol::points_for_run(g.g_sc.all, g.g_obj_ed.クリア, g.日数);
    return g.g_obj_ed.reward_get_jkp;
}

}  // namespace results
