// The command pages that change or redraw the heroine's status at the moment their text is read.
#include <vector>

#include "base/list.h"
#include "base/number.h"
#include "game/core/game_root.h"
#include "game/mind/emotion.h"
#include "game/turn/command_bar.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"
#include "game/turn/temperature.h"
#include "game/ui/command_pages.h"
#include "game/ui/effects.h"
#include "game/world/birds.h"
#include "game/world/exploration.h"
#include "game/world/revival.h"
#include "game/world/travel.h"

namespace ui {
namespace {

using enum turn::Gauge;

constexpr int hot_spring_death = 43;
constexpr int status_panel_sparkles = 0;
constexpr int exploration_panel_sparkles = 3;

// Applies a rise that the command put aside until its line is read.
void raise(GameRoot& g, int& maximum, int amount) {
    // The maximum changes first so that the calculation sees it. The gauge is not drawn here; the
    // row of the table that leads here names it.
    maximum += amount;
    turn::ステータス影響算出(g);
}

// A meal may announce two rises of stamina, each with its own amount.
void raise_stamina(GameRoot& g) {
    // Rises are taken from the front. With {3, 1} the first reading adds 3 and leaves {1}, the
    // second adds 1, and a further one finds the list empty and changes nothing.
    std::vector<int>& rises = g.g_object.hp_up_val;
    if (rises.empty()) return;
    const int amount = rises.front();
    base::erase_at(rises, 0);
    raise(g, g.最大体力, amount);
}

void redraw_bath_losses(GameRoot& g) {
    // A gauge is redrawn here just where the bath's amount for it is not zero.
    if (g.g_object.入浴_渇き減少量) turn::ステータス表示更新(g, 渇き);
    if (g.g_object.入浴_睡眠減少量) turn::ステータス表示更新(g, 睡眠);
    if (g.g_object.入浴_体力減少量) turn::ステータス表示更新(g, 体力);
}

void redraw_toilet_growth(GameRoot& g) {
    if (g.g_object.d便意成長 > 0) turn::ステータス表示更新(g, トイレ);
}

void redraw_temperature(GameRoot& g) {
    turn::温度算出(g);
    turn::温度表示(g);
}

void introduce_exploration_panel(GameRoot& g) {
    world::開拓情報更新(g);
    turn::open待ちチェック(g, exploration_panel_sparkles);
}

void introduce_travel_panel(GameRoot& g) {
    world::移動参考情報作成表示(g, 0);
    新キラキラ演出(g, {"mc_mainstat", "mc_exp1"});
}

// What one or more groups refresh: before, then the gauges in their order, then after. The short
// rows below fill the fields by position, so their order here must stay.
struct Refresh {
    std::vector<std::string_view> groups;
    void (*before)(GameRoot&) = nullptr;
    std::vector<turn::Gauge> gauges;
    void (*after)(GameRoot&) = nullptr;
};

// A gauge that shows a change needs that change made in before: "飲食hp_up" first raises the
// maximum, then draws 体力. The rises passed straight to raise are read from g_object and not
// cleared here, so such a group must be refreshed once per rise, while the stamina list runs out
// by itself.
const Refresh refreshes[] = {
    {.groups = {"1"}, .gauges = {体力}},
    {.groups = {"3"}, .gauges = {装備, 腕力, 敏捷性}},
    {.groups = {"4"}, .gauges = {体力, 睡眠, 渇き, 衛生}},
    {.groups = {"逃亡時"}, .gauges = {体力, 睡眠, 渇き, 衛生, 敏捷性}},
    {.groups = {"睡眠", "探索", "錯乱", "釣り", "移動", "罠確認", "直飲襲撃"},
     .gauges = {体力, 渇き, 睡眠, 衛生, トイレ}},
    {.groups = {"製作"}, .gauges = {体力, 渇き, 衛生}},
    {.groups = {"叫ぶ"}, .gauges = {体力, 渇き, 睡眠}},
    {.groups = {"水汲み"}, .gauges = {体力, 睡眠, 衛生}},
    {.groups = {"水飲み"}, .gauges = {渇き}},
    {.groups = {"トイレ"}, .gauges = {衛生, トイレ}},
    {.groups = {"入浴"}, .gauges = {衛生}, .after = redraw_bath_losses},
    {.groups = {"衛生成長", "衛生のみ"}, .gauges = {衛生}},
    {.groups = {"装備", "病気"}, .gauges = {腕力, 敏捷性, 装備}},
    {.groups = {"戦闘勝利"}, .gauges = {体力, 腕力, 敏捷性, 装備}},
    {.groups = {"料理deco_up"}, .gauges = {器用さ, 料理の腕}},
    {.groups = {"new感情"},
     .before = mind::感情効果行動制限表示,
     .gauges = {感情, 装備, 腕力, 敏捷性, 器用さ, 料理の腕},
     .after = world::探索lv表示非表示},
    {.groups = {"飲食時"}, .gauges = {体力, 渇き}, .after = redraw_toilet_growth},
    {{"飲食時温度更新"}, redraw_temperature},
    {{"飲食hp_up"}, raise_stamina, {体力}},
    {{"飲食st_up"}, [](GameRoot& g) { raise(g, g.最大腕力, g.g_object.st_up_val); }, {腕力, 装備}},
    {{"飲食ag_up"}, [](GameRoot& g) { raise(g, g.最大敏捷性, g.g_object.ag_up_val); }, {敏捷性}},
    {{"飲食de_up", "製作de_up"}, [](GameRoot& g) { raise(g, g.最大器用さ, g.g_object.de_up_val); }, {器用さ}},
    {{"飲食co_up"}, [](GameRoot& g) { raise(g, g.最大料理の腕, g.g_object.co_up_val); }, {料理の腕}},
    {{"探索lv表示"}, world::探索lv表示非表示},
    {{"開拓情報更新"}, introduce_exploration_panel},
    {{"移動情報表示"}, introduce_travel_panel},
    {{"鳥初表示"}, [](GameRoot& g) { turn::open待ちチェック(g, status_panel_sparkles); }},
    {{"鳥表示"}, world::鳥表示},
};

}  // namespace

void refresh_status(GameRoot& g, std::string_view group) {
    // Rows with a matching name run in table order, and the loop does not stop at the first. A
    // group that no row names does nothing.
    for (const Refresh& refresh : refreshes) {
        if (!base::contains(refresh.groups, group)) continue;
        if (refresh.before != nullptr) refresh.before(g);
        for (const turn::Gauge gauge : refresh.gauges) turn::ステータス表示更新(g, gauge);
        if (refresh.after != nullptr) refresh.after(g);
    }
}

void take_damage(GameRoot& g, std::string_view kind) {
    // At most one of the three tests holds. The disaster sets stamina straight to 0 instead of
    // taking an amount off, and an unknown kind just redraws.
    if (kind == "_ダメージ") turn::体力減少(g, g.ダメージ);
    if (kind == "_連撃ダメージ") turn::体力減少(g, g.g_object.連撃ダメージ);
    if (kind == "_災害ダメージ") g.体力 = 0;
    turn::ステータス表示更新(g, 体力);
}

void revive(GameRoot& g, std::string_view) {
    // Dividing by 2.0 keeps the half for the rounding: a maximum of 25 passes on 12.5, not 12.
    g.体力 = base::round_int(g.最大体力 / 2.0);
    turn::ステータス表示更新(g, 体力);
}

Outcome faint_in_hot_spring(GameRoot& g, std::string_view check) {
    // Another check, or a bath without the death flag, gets a default Outcome.
    if (check != "入浴体力" || !g.g_object.温泉死亡) return {};
    Script faint;
    faint.page({"「う、頭がくらくらしてきた…」", g.名前 + "はお湯でのぼせ上がって意識を失ってしまった！"});

    Script pages;
    // die_or_revive gets pages empty and has to run before pages goes into the Outcome. A death
    // gives the kind replace, another fate insert.
    const bool died = world::die_or_revive(g, pages, hot_spring_death, faint, faint) == world::Fate::died;
    return {died ? Outcome::Kind::replace : Outcome::Kind::insert, pages};
}

}  // namespace ui
