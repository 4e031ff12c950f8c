/*
 * Judges which titles a finished run has earned and picks the winner. 性格候補選出 first turns the raw
 * counters into the figures the tests expect, then TitleJudgement compares them with daily rates
 * multiplied by the days played. A title that is earned joins the candidates with a priority, and
 * the compared values go into the run's history along the way. decide_chara keeps the highest
 * priority and settles a tie by growth or by a random pick. The two checks behind noJK_flag must
 * come first, because later tests read it.
 */
#include "game/mind/character.h"

#include <algorithm>
#include <cmath>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/ui/trace.h"

namespace mind {
namespace {

using base::cat;
using enum Emotion;

// The thresholds that the server does not send.
constexpr double knife_points_a_day = 60;
// A share of a_en_num, not a daily rate like its neighbours.
constexpr double share_of_battles_fled = 0.8;
constexpr double arrivals_a_day = 0.6;
constexpr double untypical_wild_spells_a_day = 0.2;
constexpr double gifted = 1.2;  // times the average growth

const char* truth(bool value) {
    return value ? "true" : "false";
}

// Tests the titles one after another, and writes what it compared into the run's history.
class TitleJudgement {
public:
    explicit TitleJudgement(GameRoot& root) : g(root) {}

    // Meant for a temporary: it moves the list out, so a judgement object gives its result once.
    std::vector<TitleCandidate> candidates() && {
        ui::tracehis(g, "f_dt");
        note(cat("day=", days, "\n"));
        const bool unladylike = has_rough_habits();
        // Both checks are run before they are combined. Joined directly with ||, rough habits
        // would skip this one, and its upper titles and history notes would be lost.
        const bool superhuman = upper_restrict();
        note(cat("\nnoJK_flag_u=", truth(superhuman), "\n"));
        noJK_flag = unladylike || superhuman;

        judge_temperament();
        // These two results are kept because the best title requires both.
        const bool lifelike = judge_lifelike();
        const bool proper = judge_proper();
        judge_ailments();
        judge_endangered(lifelike && proper);
        judge_appetites();
        judge_skills();
        judge_way_of_life();
        return std::move(found);
    }

private:
    void note(std::string entry) { g.g_his_dat_arr.push_back(std::move(entry)); }

    void note(const char* heading, const std::string& values) {
        note(cat(heading, "\n"));
        note(values + "\n");
    }

    // "name=3 ch=4 ": a count beside what it takes.
    std::string versus(const char* name, double count, double a_day) const {
        // The rounding down is for the history alone. With a rate of 0.5 over 7 days it prints 3,
        // while reaches compares with 3.5 and so takes a count of 4.
        return cat(name, "=", count, " ch=", std::floor(a_day * days), " ");
    }

    // Meeting the limit exactly is enough.
    bool reaches(double count, double a_day) const { return count >= a_day * days; }

    double growth(int maximum, int initial) const {
        // The cast keeps the fraction, so 15 points in 10 days give 1.5. The days must not be
        // zero.
        return core::sg2(static_cast<double>(maximum - initial) / days);
    }

    // Hands back whether the title was earned, so that a later test can build on it. Nothing is
    // recorded for a title that is missed.
    bool offer(const char* code, int priority, bool earned,
               std::optional<double> growth_a_day = std::nullopt) {
        if (!earned) return false;
        found.push_back({code, priority, growth_a_day});
        note(cat("T_", code, "\n"));
        return true;
    }

    void offer_for_growth(const char* code, double growth_a_day, double average) {
        // Must be above the limit, not equal to it: with an average of 2, growth has to exceed
        // 2.4. The growth is stored too, for decide_chara to compare.
        offer(code, 650, growth_a_day > average * gifted, growth_a_day);
    }

    bool has_rough_habits() {
        const bool bare_handed = g.g_obj_ed.好きな武器_素手;
        note("noJK_flag\n");
        note(cat(versus("noguso", g.g_sc.noguso, limit.pa_noguso), "morashi=", run.morashi_num,
                 " ch=", std::floor(limit.pa_morashi * days), "\n sude=", bare_handed ? 1 : 0,
                 " yasei_num=", felt[野生化], " ch=", std::floor(days * untypical_wild_spells_a_day)));
        // One of these is enough. Halving the morashi count makes this test need twice as many as
        // the limit itself: where the limit comes to 2, it takes 4.
        const bool rough = bare_handed || reaches(felt[野生化], untypical_wild_spells_a_day) ||
                           reaches(run.morashi_num * 0.5, limit.pa_morashi) ||
                           reaches(g.g_sc.noguso, limit.pa_noguso) || days > g._調整開始日数;
        note(cat("noJK_flag=", truth(rough), "\n"));
        return rough;
    }

    // Whether she has outgrown, or outstayed, all other players by far.
    bool upper_restrict() {
        ui::tracehis(g, "f_upper");
        const int usual_days = g._調整開始日数;
        // A run of usual length or shorter is not measured against the others unless it was
        // cleared.
        if (days <= usual_days && !g.g_obj_ed.クリア) {
            note("low_day_return");
            return false;
        }

        bool beyond = false;
        const auto test = [&](const char* ability, int maximum, double usual_growth, double usual,
                              double factor) {
            // The bar is what a usual player reaches in the usual time, times a factor. Growth of
            // 2 over 30 days on a base of 50, at 1.5, gives 165; a maximum of 166 earns the title.
            const int threshold = base::to_int((usual_growth * usual_days + usual) * factor);
            note(cat("u_", ability, "_ch=", threshold));
            if (maximum <= threshold) return;
            const std::string code = cat("upper_", ability);
            // Added directly rather than through offer. Its priority of 1050 beats every other
            // title except the two at 1100.
            found.push_back({code, 1050, std::nullopt});
            note("T_" + code);
            ui::tracehis(g, code);
            beyond = true;
        };
        const PopulationRadarBounds& maxima = g.go_rader_obj;
        // Stamina has a factor of its own; the other four abilities share one.
        test("hp", g.最大体力, others.av_hp, maxima.av_hp, limit.pa_upper_hp);
        test("st", g.最大腕力, others.av_st, maxima.av_st, limit.pa_upper);
        test("ag", g.最大敏捷性, others.av_ag, maxima.av_ag, limit.pa_upper);
        test("de", g.最大器用さ, others.av_de, maxima.av_de, limit.pa_upper);
        test("co", g.最大料理の腕, others.av_co, maxima.av_co, limit.pa_upper);

        // Earns no title but still sets the flag: with 20 usual days it begins at day 31.
        const bool overstayed = days > usual_days * 1.5;
        if (overstayed) note("day_over");
        return beyond || overstayed;
    }

    void judge_temperament() {
        note("strat", versus("strat_num", run.strat_num, limit.pa_strat));
        // The minimum of days keeps short runs out, where a rate is met almost at once: 0.3 a day
        // over 2 days takes a single event.
        offer("strat", 800, reaches(run.strat_num, limit.pa_strat) && days >= 20);
        note("alone", versus("alone_num", felt[寂しい], limit.pa_alone));
        offer("alone", 750, reaches(felt[寂しい], limit.pa_alone) && days >= 7);
        note("morashi", versus("morashi_num", run.morashi_num, limit.pa_morashi));
        offer("morasi", 1100, reaches(run.morashi_num, limit.pa_morashi) && days >= 3);
        note("dream", versus("dream_num", felt[夢見がち], limit.pa_fe_dream));
        offer("fe_dream", 800, reaches(felt[夢見がち], limit.pa_fe_dream) && days >= 10);
        offer("fe_real", 900, reaches(felt[現実逃避], limit.pa_fe_real) && days >= 4);
        // Both cautious emotions count towards one limit.
        offer("fe_cau", 700, reaches(felt[警戒] + felt[慎重], limit.pa_fe_cau) && days >= 4);
    }

    bool judge_lifelike() {
        note("toshindai", cat(versus("feel_num", run.感情変化数, limit.pa_feel_num), "st=", strength,
                              " av_st=", others.av_st, " jkp=", run.jkp));
        return offer("jk_real", 900,
                     !noJK_flag && days >= 7 && strength <= others.av_st * gifted && run.jkp >= 0 &&
                         reaches(run.感情変化数, limit.pa_feel_num));
    }

    bool judge_proper() {
        note("seiso", cat(versus("noguso", g.g_sc.noguso, limit.pa_noguso), "morashi_num=", run.morashi_num,
                          " jkp=", run.jkp, " av_JK=", others.av_JK));
        // Stricter than the lifelike title on strength and jkp. The last condition allows two
        // thirds of the noguso limit: where that comes to 3, a count of 2 passes.
        return offer("jk_hi", 950,
                     !noJK_flag && days >= 15 && strength <= others.av_st * 0.8 && run.jkp >= others.av_JK &&
                         run.morashi_num <= 1 && limit.pa_noguso * days >= g.g_sc.noguso * 1.5);
    }

    void judge_ailments() {
        note("kaze", versus("kaze_num", run.風邪回数, limit.pa_byo));
        offer("di_co", 750, reaches(run.風邪回数, limit.pa_byo) && days >= 3);
        note("hukutuu", versus("hukutuu_num", run.腹痛回数, limit.pa_byo));
        offer("di_st", 750, reaches(run.腹痛回数, limit.pa_byo) && days >= 3);
    }

    // The best title: lifelike and proper, with a touch of every frailty.
    void judge_endangered(bool best_title_flag) {
        // 警戒 weighs twice as much as 慎重.
        const int wariness = felt[警戒] * 2 + felt[慎重];
        note("zettaizetumetu",
             cat(versus("cau", wariness, limit.pa_fe_cau), "best=", truth(best_title_flag)));
        // Tripling a count means a third of the usual limit is enough: if illness takes 6, two
        // colds do. Wariness needs two thirds of its limit. All five must hold.
        const bool delicate =
            reaches(felt[夢見がち] * 3, limit.pa_fe_dream) && reaches(wariness * 1.5, limit.pa_fe_cau) &&
            reaches(run.風邪回数 * 3, limit.pa_byo) && reaches(run.腹痛回数 * 3, limit.pa_byo) &&
            reaches(felt[寂しい] * 3, limit.pa_alone);
        // No morashi at all, and noguso at no more than half its limit.
        const bool spotless = run.morashi_num == 0 && limit.pa_noguso * days >= g.g_sc.noguso * 2;
        offer("jk_rare", 1000,
              best_title_flag && days >= 20 && run.jkp >= others.av_JK * 1.4 && delicate && spotless);
    }

    void judge_appetites() {
        note("tabesugi", cat("too_eat=", run.飲食超過量, " ch=", limit.qu_too_eat * days));
        offer("eat_lots", 700, reaches(run.飲食超過量, limit.qu_too_eat));
        // Takes more than ten finished battles for each flight. If she never fled, one battle is
        // enough from the second day on.
        offer("bat_like", 700, run.戦闘完了数 > run.逃亡数 * 10 && days >= 2);
        offer("bat_big", 850, reaches(run.猛獣討伐数, limit.pa_hunt) && days >= 10);
        note("yasei", cat(versus("yasei_num", felt[野生化], limit.pa_yasei), "hukutuu=", run.累計腹痛値,
                          " ch=", limit.qu_hukutu * days));
        offer("eat_nature", 1100,
              reaches(run.累計腹痛値, limit.qu_hukutu) || reaches(felt[野生化], limit.pa_yasei));
    }

    void judge_skills() {
        const double cooking = growth(g.最大料理の腕, g.g_成長.初期co);
        // Sooner than the average player escapes; both clear titles need it. At 400 they have the
        // lowest priority, so they win when nothing else was earned.
        const bool left_early = days < others.av_脱出日数;
        offer_for_growth("pa_ag", growth(g.最大敏捷性, g.g_成長.初期ag), others.av_ag);
        offer_for_growth("pa_st", strength, others.av_st);
        note("trap", versus("trap_num", run.罠製作数, limit.pa_trap));
        offer("jk_trap", 1000, reaches(run.罠製作数, limit.pa_trap) && days >= 3);
        offer_for_growth("pa_dex", growth(g.最大器用さ, g.g_成長.初期de), others.av_de);
        offer_for_growth("pa_co", cooking, others.av_co);
        offer("jk_knife", 700, reaches(run.ナイフ使用pt, knife_points_a_day) && days >= 3);
        offer("jk_clear", 400, left_early && run.クリア.いかだ);
        offer("jk_lu", 400, left_early && run.クリア.いかだ以外);
        // Cooking has to beat the plain average here, without the 1.2 that pa_co asks for.
        offer("jk_home", 800, !noJK_flag && days >= 2 && cooking > others.av_co && run.jkp >= 0);
    }

    void judge_way_of_life() {
        offer("nige", 650,
              run.a_en_num != 0 && static_cast<double>(run.逃亡数) / run.a_en_num >= share_of_battles_fled);
        offer("horo", 700, reaches(run.ar_num, arrivals_a_day));
        offer("tayu", 650, reaches(run.hama_days, limit.pa_stay));
        offer("mitsurin", 650, reaches(run.mori_days, limit.pa_stay));
        offer("iseki", 650, reaches(run.iseki_days, limit.pa_stay_ruin));
        offer("yama", 650, reaches(run.yama_days, limit.pa_stay));
        offer("byojaku", 850, reaches(run.病気回数, limit.pa_byo_num) && days >= 15);
    }

    GameRoot& g;
    const TitleCounters& run = g.g_称号関連obj;
    const PerEmotion<int>& felt = run.感情履歴;
    const TitleCoefficients& limit = g.m_称号判定係数obj;
    const PopulationTitleAverages& others = g.go_称号関連obj;
    const int days = g.g_obj_ed.称号判定用日数;
    // Calls growth, which reads days, so it must stay declared after days and g; members are
    // initialised in that order.
    const double strength = growth(g.最大腕力, g.g_成長.初期st);

    bool noJK_flag = false;  // she is no typical schoolgirl, which bars four titles
    std::vector<TitleCandidate> found;
};

}  // namespace

std::vector<TitleCandidate> 性格候補選出(GameRoot& g) {
    TitleCounters& run = g.g_称号関連obj;
    // Turns the total into a daily average, 30 over 10 days into 3, before the judgement compares
    // it with other players. A second call would divide it again.
    run.jkp = core::sg2(run.jkp / g.g_obj_ed.称号判定用日数);
    // The four illnesses are added up for the byojaku title.
    run.病気回数 = run.腹痛回数 + run.風邪回数 + run.毒回数 + run.幻覚回数;
    return TitleJudgement(g).candidates();
}

std::string decide_chara(GameRoot& g, std::vector<TitleCandidate> candidates) {
    if (candidates.empty()) return "jk_no";
    const int top = base::max_element(candidates, {}, &TitleCandidate::n)->n;
    std::erase_if(candidates, [top](const TitleCandidate& candidate) { return candidate.n != top; });
    // The survivors keep the order in which they were found. At 650 the growth titles come before
    // the others, so if the first has no growth none has, and chance decides.
    if (!candidates.front().d) return core::pick(g, candidates).c_id;

    // Looks just at the leading titles that carry growth; others of equal priority lose to them.
    // With pa_ag at 3.1, pa_st at 4.2 and nige, pa_st wins.
    const auto end_of_growth = base::find_if(candidates, [](const auto& candidate) { return !candidate.d; });
    return std::max_element(candidates.begin(), end_of_growth,
                            [](const auto& a, const auto& b) { return a.d < b.d; })
        ->c_id;
}

}  // namespace mind
