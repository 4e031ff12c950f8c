/*
 * Writes the last page of the diary: a summary of the run, a radar chart of five abilities against
 * the other players', and the bonus list. The three parts can be drawn independently, each reading
 * the game state and writing to the page that `last_page` looks up. The summary and the chart
 * overwrite elements that are already there. The bonus rows are new elements, so `ボーナス項目消去` has to
 * take them away before the list is drawn again.
 */
#include "game/results/report_card.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/results/result_texts.h"
#include "game/turn/favorite.h"

namespace results {
namespace {

using base::cat;

stage::Element& last_page(GameRoot& g) {
    return g.win_main["mc_diary.mc_p3"];
}

// Bare hands and 0 are not items to look up, so both are answered before `item_name` is asked.
std::string favorite_name(const GameRoot& g, ItemId id) {
    if (id == turn::Favorites::bare_hands) return "素手";
    return id == 0 ? "無し" : item_name(g, id);
}

// Adds up the pieces made, not the kinds: two of one item and three of another give 5.
int total_of(const MadeCounts& counts) {
    int total = 0;
    for (const auto& [id, count] : counts) total += count;
    return total;
}

// The radar chart. The average player lies half way out, and the best at its edge.

constexpr double average_radius = 34;
using Radii = std::array<double, 5>;  // clockwise from the top

// Two straight scales that meet at the average. With an average of 50 and a best of 100, a value
// of 25 gives 17, 50 gives 34, 75 gives 51 and 100 gives 68. Without a usable average, or with a
// best that is not above it, the result is the average radius, which also keeps both divisions
// away from zero.
double radius_of(double value, double average, double best) {
    if (average > 0 && value <= average) return average_radius * value / average;
    if (average <= 0 || best <= average) return average_radius;
    return average_radius + average_radius * (value - average) / (best - average);
}

std::vector<stage::Point> corners(const Radii& radii) {
    std::vector<stage::Point> points;
    for (const double radius : radii) {
        // The number of points made so far serves as the index, so each corner lies 72 degrees on
        // from the last.
        const double angle = 2 * std::numbers::pi * base::count(points) / base::count(radii);
        // Sine for x and minus cosine for y start at the top and go clockwise, as y grows
        // downwards. At radius 34 the first corner is (0, -34) and the second about (32.3, -10.5).
        points.push_back({std::sin(angle) * radius, -std::cos(angle) * radius});
    }
    return points;
}

// The bonus list.

constexpr int bonus_rows = 5;
constexpr double bonus_row_pitch = 21;
// Lies below any real percentage, so at equal points an entry without a share sorts after those
// with one. It also tells `add_bonus_row` to hide the percentage.
constexpr double no_share = -1;

struct BonusEntry {
    std::string_view name;
    int score;
    int weight;  // settles ties
    double share = no_share;
};

// The first four are listed even at 0 points, the others only once they have earned some. While
// `jk` is 0 an `unknown` row stands in for it, so there is still a fifth row to show.
std::vector<BonusEntry> listed_bonuses(const BonusRecord& bonus) {
    std::vector<BonusEntry> entries{
        {"ものつくり名人", bonus.ものつくり名人, 100, bonus.製作割合},
        {"料理上手", bonus.料理上手, 100, bonus.料理割合},
        {"金の王冠", bonus.金の王冠, 500},
        {"エクスプローラ", bonus.エクスプローラ, 200, bonus.開拓割合},
    };
    const BonusEntry only_when_earned[] = {
        {"できる子", bonus.出来る子, 0},
        {"ノーリセット", bonus.noreset, 300},
        {"ミルネアらしさ", bonus.jk, 0},
        {"鎮魂", bonus.ev_jk, 0},
        {"プロフェッショナル", bonus.hard_mode, 600},
        {"バトルロワイアル", bonus.btr, 550},
    };
    for (const BonusEntry& entry : only_when_earned) {
        if (entry.score > 0) entries.push_back(entry);
    }
    // The negative weight puts this row behind the other entries that have 0 points.
    if (bonus.jk == 0) entries.push_back({unknown, 0, -100});

    // Highest points first, then the larger share, then the weight. At equal points and without
    // shares, weight 600 comes before 550.
    base::stable_sort(entries, std::greater{}, [](const BonusEntry& entry) {
        return std::tuple(entry.score, entry.share, entry.weight);
    });
    return entries;
}

// The number is part of the element's name, by which `ボーナス項目消去` finds it again. It also sets the
// height: row 1 stays where `add` puts it, and row 3 moves down by 42.
void add_bonus_row(stage::Element& page, int number, const BonusEntry& entry) {
    stage::Element& row = page.add("cl_bonus_info", cat("mc_bonus_info", number));
    row.set_y(row.y() + bonus_row_pitch * (number - 1));
    row["tf_name"].set_text(cat("■", entry.name));
    row["tf_s"].set_text(cat(entry.score, "点"));
    row["mc_sub.tf_p"].set_text(cat(entry.share, "%"));
    row["mc_sub"].set_visible(entry.share != no_share);
}

}  // namespace

// The abilities shown are the highest values reached, not the present ones. `tf_sn` adds up four
// kinds of ailment.
void write_status_summary(GameRoot& g) {
    const TitleCounters& counters = g.g_称号関連obj;
    const turn::Favorites favorites = turn::favorite(g);
    const std::pair<const char*, std::string> values[] = {
        {"tf_ar", favorite_name(g, favorites.weapon)},
        {"tf_bo", favorite_name(g, favorites.armour)},
        {"tf_hp", cat(g.最大体力)},
        {"tf_st", cat(g.最大腕力)},
        {"tf_ag", cat(g.最大敏捷性)},
        {"tf_de", cat(g.最大器用さ)},
        {"tf_co", cat(g.最大料理の腕)},
        {"tf_mn", cat(total_of(g.製作ボーナス), "個")},
        {"tf_cn", cat(total_of(g.料理ボーナス), "品")},
        {"tf_dn", cat(counters.戦闘完了数, "体")},
        {"tf_sn", cat(counters.腹痛回数 + counters.風邪回数 + counters.毒回数 + counters.幻覚回数, "回")},
    };
    for (const auto& [field, text] : values) last_page(g)["mc_status"][field].set_text(text);
}

void レーダーチャート生成(GameRoot& g) {
    const PopulationRadarBounds& all = g.go_rader_obj;
    stage::Element& status = last_page(g)["mc_status"];
    // `shape2` is the average player, a regular pentagon for `shape` to be compared with.
    status["shape2"].set_points(corners(base::filled<Radii>(average_radius)));
    // The order sets the corner, clockwise from the top, so it has to match the labels of the
    // chart.
    status["shape"].set_points(corners({
        radius_of(g.最大体力, all.av_hp, all.ma_hp),
        radius_of(g.最大敏捷性, all.av_ag, all.ma_ag),
        radius_of(g.最大料理の腕, all.av_co, all.ma_co),
        radius_of(g.最大器用さ, all.av_de, all.ma_de),
        radius_of(g.最大腕力, all.av_st, all.ma_st),
    }));
}

// The list comes sorted, so the first five entries get rows and the rest are summed. Points of
// 500, 400, 300, 200, 100, 50 and 20 leave 70 for the last line, which is hidden when the sum is
// 0.
void ボーナス表示(GameRoot& g) {
    stage::Element& page = last_page(g);
    int others = 0;
    for (int number = 1; const BonusEntry& entry : listed_bonuses(g.g_rader_obj.bonus)) {
        if (number <= bonus_rows) {
            add_bonus_row(page, number++, entry);
        } else {
            // `number` is not raised here: it stays at 6, and all later entries come this way too.
            others += entry.score;
        }
    }
    page["tf_ob"].set_text(cat("他 計", others, "点"));
    page["tf_ob"].set_visible(others > 0);
    page["mc_tomei"].bring_to_front();  // stickers go over the rows too
}

void ボーナス項目消去(GameRoot& g) {
    for (int number = 1; number <= bonus_rows; ++number) {
        // `find` gives null for a row that is not there, so clearing a page without bonus rows
        // does nothing to it.
        if (stage::Element* const row = last_page(g).find(cat("mc_bonus_info", number))) row->remove();
    }
    last_page(g)["tf_ob"].hide();
}

}  // namespace results
