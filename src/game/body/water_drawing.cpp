/*
 * Fills the ticked containers one after another from a single rolled amount, then charges the work
 * to her, the containers and the source. The source, its quality and the ticked rows come from
 * g_object. Filling has to run first, because the time, the dirt and the loss to the source are
 * all worked out from its total. The pages are put together last and report changes already made.
 */
#include "game/body/water_drawing.h"

#include <algorithm>
#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/body/growing_pages.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/mind/diary_log.h"
#include "game/mind/emotion.h"
#include "game/mind/fired_up.h"
#include "game/turn/aftermath.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"
#include "game/ui/message.h"
#include "game/world/facilities.h"
#include "game/world/island.h"
#include "game/world/sky.h"
#include "game/world/special_terrain.h"

namespace body {
namespace {

struct Labour {
    double water_per_minute;
    int least_minutes;
    double water_per_dirt;  // 0 when she stays clean
};

// The rows follow the source codes 1 to 5: rain, dew, spring, lake, facility. At plain effort, 300
// of dew takes 300 / 2 = 150 minutes and costs 300 / 100 = 3 of cleanliness.
constexpr Table<DrawSource, Labour, 1, 5> labours{
    {{{5, 30, 200}, {2, 60, 100}, {10, 0, 200}, {50, 0, 100}, {50, 0, 0}}}};

constexpr double water_per_stamina = 20;
constexpr double least_drawn = 5;
constexpr double water_from_the_sea = 8000;

// Factors on how much she gets and on how long it takes.
struct Diligence {
    double yield;
    double effort;
};

Diligence diligence(Emotion emotion) {
    if (base::is_one_of(emotion, Emotion::ご機嫌, Emotion::自暴自棄, Emotion::必死)) return {1.5, 0.75};
    if (emotion == Emotion::穏やか) return {1, 1};
    // 覚醒 doubles the yield but still costs 1.5 times the effort. The emotions not named here pay
    // the same effort for 0.75 of the water.
    return {emotion == Emotion::覚醒 ? 2 : 0.75, 1.5};
}

double scaled(double amount, double factor) {
    // A factor of 1 skips the rounding, so an amount with a fraction passes through unchanged.
    return factor == 1 ? amount : base::round_half_up(amount * factor);
}

// The spring or lake that is being drawn on, as an index into her cell's sources.
std::optional<int> source_pointer(const GameRoot& g) {
    return g.g_object.水源pointer_arr[base::code(g.g_object.mode)];
}

double what_she_can_carry(const GameRoot& g) {
    // One point of stamina is held back: with 10 left she can carry 9 * 20 = 180.
    return (g.体力 - 1) * water_per_stamina;
}

double source_cap(const GameRoot& g) {
    // The pointer is tested before the mode, so a facility that draws on a found lake is held to
    // what the lake has left. Its fixed figure applies only without one.
    if (const std::optional<int> pointer = source_pointer(g))
        return g.g_水源地点[world::here_id(g)].at(*pointer).量;
    if (g.g_object.mode == DrawSource::rain) return what_she_can_carry(g);
    if (g.g_object.mode == DrawSource::facility) return water_from_the_sea;
    // Only dew comes this far, and its cap depends on the terrain.
    if (g.今の地形 == Terrain::forest) return 600;
    return g.今の地形 == Terrain::mountain ? 400 : 200;
}

double roll_available(GameRoot& g) {
    const double cap = source_cap(g);
    const double found = scaled(cap - core::rnd(g, 49) + 1, diligence(g.感情).yield);
    // With a cap of 200, a roll of 21 and a yield of 0.75, she finds 200 - 21 + 1 = 180, scaled to
    // 135. A high yield cannot pass the cap, but the minimum is applied last and wins even over a
    // smaller cap.
    return std::max(std::min(found, cap), least_drawn);
}

// Worse water is poured away first, and better water is spoilt by what is added. She pays in stamina
// for all the room in a container, however little the source gives.
double fill(GameRoot& g, WaterContainer& container, double available) {
    if (g.g_object.取得水質 > container.水質) container.量 = 0;
    double room = g.アイテムマスタ[container.入れ物id].容量 - container.量;
    // With 5 stamina and room for 200, the cost of 10 would be too much. The room shrinks to 4 *
    // 20 = 80, which costs 4 and leaves her with 1.
    if (g.体力 - base::round_int(room / water_per_stamina) < 1) room = what_she_can_carry(g);
    const double drawn = std::min(available, room);
    container.量 = core::sg2(container.量 + drawn);
    container.空 = false;
    container.水質 = g.g_object.取得水質;
    g.体力 -= base::round_int(room / water_per_stamina);
    return drawn;
}

double fill_in_tick_order(GameRoot& g, std::vector<ContainerRow> rows) {
    // A tick is a running number given at the tap, so the containers are filled in the order she
    // chose them.
    base::sort(rows, {}, &ContainerRow::チェック);
    const double available = roll_available(g);
    // Must precede the loop, because fill compares this quality with each container's and then
    // stores it there.
    if (g.感情 == Emotion::覚醒) g.g_object.取得水質 = std::max(g.g_object.取得水質, WaterQuality::clear);
    double total = 0;
    for (const ContainerRow& row : rows) {
        total = core::sg2(total + fill(g, g.水入れ容器.at(row.pointer), available - total));
        if (g.体力 <= 1 || total >= available) break;
    }
    return total;
}

// Those that break are lost with the water just poured in. Returns the line that says so, if any did.
std::string wear_containers(GameRoot& g, const std::vector<ContainerRow>& rows) {
    ItemId last_broken = 0;
    for (const ContainerRow& row : rows) {
        WaterContainer& container = g.水入れ容器.at(row.pointer);
        if (--container.耐久 <= 0) last_broken = container.入れ物id;
    }
    if (last_broken == 0) return {};
    // Erased only after the loop, because the rows hold positions in this list that an erasure
    // would shift.
    const auto broken =
        std::erase_if(g.水入れ容器, [](const WaterContainer& held) { return held.耐久 <= 0; });
    return g.アイテムマスタ[last_broken].name + (broken > 1 ? "等が壊れました。" : "が壊れました。");
}

void toil(GameRoot& g, double total) {
    const Labour& labour = labours[g.g_object.mode];
    const double effort = scaled(total, diligence(g.感情).effort);
    // The minimum lifts the time alone: 100 of rain at plain effort would take 20 minutes and is
    // raised to 30, while the dirt still follows from the effort.
    g.g_object.経過時間 = std::max(base::round_int(effort / labour.water_per_minute), labour.least_minutes);
    turn::睡眠減少(g, base::round_int(g.g_object.経過時間 / 20.0));
    turn::衛生低下(g, labour.water_per_dirt > 0 ? base::round_int(effort / labour.water_per_dirt) : 0);
    if (turn::風邪値増減(g, turn::Exposure::水汲み)) turn::病気発生判定(g, Illness::cold);
}

// Returns the pages of a spring or lake that has run dry.
Script deplete_source(GameRoot& g, double total) {
    const std::optional<int> pointer = source_pointer(g);
    if (!pointer) return {};
    std::vector<WaterSource>& sources = g.g_水源地点[world::here_id(g)];
    WaterSource& source = sources.at(*pointer);
    source.量 = core::sg2(source.量 - total);
    if (source.量 > 0) return {};
    // Looked up before the erasure, which leaves `source` referring to an element that is gone.
    const std::string_view name = core::m_特殊地形名称obj[source.特殊地形id];
    base::erase_at(sources, *pointer);
    world::特殊地形チェック_準備(g, g.現在地x, g.現在地y);
    return Script{}.command("枯渇").say(base::cat(name, "がひからびてしまった。"));
}

std::string_view water_sound(int roll) {
    if (roll == 19) return "・・・・・・ちゃぷちゃぷ";
    return roll == 20 ? "・・・・・・コポコポ・・" : "・・・・・・・・・・・・";
}

// It is given up without a word once it could not stand another drawing.
void wear_facility(GameRoot& g) {
    const int pointer = g.g_使用設備obj.採水設備.pointer;
    int& durability = g.設置物リスト[world::here_id(g)].at(pointer).耐久;
    durability -= 2;
    // A durability of 4 falls to 2 and the facility stays; one of 3 falls to 1 and it is removed.
    if (durability <= 1) world::remove_facilities(g, {pointer});
}

}  // namespace

void draw_water(GameRoot& g) {
    if (mind::錯乱チェック(g, mind::ConfusedCommand::水汲み)) return;
    // At 1 stamina she could carry nothing, so the command ends before anything is rolled or worn.
    if (g.体力 <= 1) {
        return ui::play_script(g, Script{}.say({"「はぁ……はぁ……疲れてもうだめ。。。。」",
                                                "水を汲めるだけの体力がもう残っていません。"}));
    }
    // A copy, so dropping the unticked rows leaves the window's own list as it was.
    std::vector<ContainerRow> rows = g.g_object.t水入れ容器;
    std::erase_if(rows, [](const ContainerRow& row) { return row.チェック == 0; });
    const double total = fill_in_tick_order(g, rows);
    const std::string breakage = wear_containers(g, rows);
    toil(g, total);
    const Script dried_up = deplete_source(g, total);
    const Script pouring =
        growing_pages({.last_pause_ms = 1500}, [&g] { return water_sound(core::rnd(g, 20)); });
    if (g.g_object.mode == DrawSource::facility) wear_facility(g);
    // Needs the elapsed time, which toil has set by now.
    const Script rainbow = world::虹発見判定(g, g.g_object.経過時間);
    turn::wear_off(g, 5);
    mind::rec(g, "do_dr", {.id = base::code(g.g_object.mode)});

    Script script;
    script.say(base::cat(g.名前, "は", mind::is_fired_up(g) ? "気合を入れて" : "", "水を汲み始めた。"))
        .wait(1500);
    if (!rainbow.empty()) script.append(rainbow).wait(1200);
    script.append(pouring).command("%p", "水汲み").command("時間", g.g_object.経過時間).command("枯渇");
    // Names the quality after fill_in_tick_order, which may have raised it.
    script.say(base::cat(core::m_水質obj[g.g_object.取得水質], "を ", total, " 集めました。"))
        .append(dried_up);
    script.command("fe", "_水汲み").say(breakage).append(turn::aftermath_pages());
    ui::play_script(g, std::move(script));
}

}  // namespace body
