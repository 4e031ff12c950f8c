#include "tools/playtest/survive_escape.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ostream>
#include <tuple>

#include "base/number.h"
#include "base/text.h"

namespace playtest {
namespace {

constexpr const char* bar = "win_main.mc_cmdbtn1.";
constexpr const char* other_bar = "win_main.mc_cmdbtn2.";
constexpr const char* recipe = "win_main.mc_mc_sw.";

// The craft lists, as the buttons of the craft window number them.
constexpr int tools = 1, equipment = 2, facilities = 3;
constexpr std::initializer_list<int> crafts = {tools, equipment, facilities};
constexpr std::initializer_list<int> dishes = {4, 5, 6};

// Dishes that keep for weeks, mostly of what the rod brings in.
constexpr const char* keeping_dishes[] = {"煮干し",   "するめ",           "アジの干物",     "干し肉",
                                          "干しいも", "どんぐりクッキー", "スモークチキン", "ドライフルーツ",
                                          "かつお節", "野いちごのジャム", "ヤギのチーズ",   "チョコレート"};

// The place names of the strip, and the frames of the map, by terrain.
constexpr int landing = 0, grassland = 1, forest = 2, mountain = 3, beach = 4;
constexpr const char* place_names[] = {"漂着地点", "草原", "森林", "山地", "はまべ", "遺跡"};
constexpr int heroine_frame = 8;

// A crossing takes up to five weeks at 50 units of water a day, less what moist food makes up for.
constexpr int water_for_the_crossing = 1700;
constexpr int lasting_days = 20;  // what keeps no longer rots on the way
// A crossing takes up to 34 days at 50 points of stamina a day from food, with a little to spare.
constexpr int stamina_for_the_crossing = 1800;
constexpr int daily_ration = 50;
constexpr int untasted_stamina = 20;  // what she reckons a food gives before she has eaten one
constexpr int strong_enough = 300;    // the most stamina that she can have
constexpr int practices_a_day = 4;
constexpr int containers_a_day = 8;
// What has not come any nearer in this many days waits while she gathers the rest.
constexpr int stale_days = 4;

// Where a material turned up when she explored, by the terrains worth going to for it.
const std::map<std::string, std::vector<int>, std::less<>> where_found = {
    {"丸太", {forest}},
    {"流木", {beach, landing}},
    {"貝殻", {beach, landing}},
    {"麻の茎", {grassland, forest}},
    {"粘土", {grassland, mountain}},
    {"平たい石", {grassland, beach}},
    {"太い枝", {forest, grassland}},
    {"竹", {grassland, forest}},
};

// What the raft is made of: the plain crafting of the day leaves these alone.
const std::set<std::string, std::less<>> raft_materials = {"丸太", "縄", "流木", "丈夫な帆布"};

// The first whole number in a text, as in "消費期限：30日".
std::optional<int> number_in(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto first = std::ranges::find_if(text, digit);
    if (first == text.end()) return std::nullopt;
    const auto last = std::find_if_not(first, text.end(), digit);
    return base::parse_int(std::string_view(first, last));
}

}  // namespace

void EscapePlan::hear(const std::string& page) {
    const auto says = [&](std::string_view words) { return page.find(words) != std::string::npos; };
    if (says("海岸に行ってみよう") || says("船が通")) told_of_coast_ = true;
    if (says("いかだ")) told_of_raft_ = true;
    if ((says("いかだ") || says("船")) && h_.trace()) *h_.trace() << "  heard: " << page << "\n";
}

void EscapePlan::note(const std::string& line) {
    if (std::ostream* out = h_.trace()) *out << "  raft: " << line << "\n";
}

bool EscapePlan::open_category(int category) {
    if (h_.frame_of(base::cat(bar, "btn_5.mc_cmdbtn_title")) != "製作料理" ||
        !h_.tap(base::cat(bar, "btn_5")) || !h_.tap(base::cat("win_main.mc_make.btn_", category))) {
        h_.come_back();
        return false;
    }
    return true;
}

// Finds `name` among the rows of the open craft list, turning its pages, and opens its recipe.
bool EscapePlan::find_row(const std::string& name) {
    while (h_.can("win_main.mc_common.btn_left2")) h_.tap("win_main.mc_common.btn_left2");
    for (int page = 0; page < 30; ++page) {
        for (int row = 1; row <= 10; ++row) {
            const std::string line = base::cat("win_main.mc_list.li_", row);
            if (h_.text(line + ".tf_name").ends_with(" " + name)) return h_.tap(line + ".btn_decide");
        }
        if (!h_.tap("win_main.mc_common.btn_right2")) break;
    }
    return false;
}

std::vector<EscapePlan::Need> EscapePlan::read_needs() {
    std::vector<Need> needs;
    for (int row = 1; row <= 20; ++row) {
        const std::string line = base::cat(recipe, "mc_needs.li_", row);
        if (!h_.driver().on_screen(line)) continue;
        std::string label = h_.text(line + ".tf_li");
        if (label.starts_with("・")) label.erase(0, std::string_view("・").size());
        needs.push_back({.label = std::move(label),
                         .held = h_.text(line + ".tf_my"),
                         .needed = h_.text(line + ".tf_num"),
                         .lacking = h_.driver().on_screen(line + ".mc_lack")});
    }
    return needs;
}

// Makes one of `name` from whichever of the lists of `categories` holds it, unless it would use up what is
// being saved. Gives what the recipe lacks when it cannot be made; `absent` is set when no list holds it.
EscapePlan::Making EscapePlan::make(const std::string& name, const std::set<std::string, std::less<>>& spare,
                                    std::initializer_list<int> categories) {
    Making result;
    for (const int category : categories) {
        if (!open_category(category)) return result;
        if (!find_row(name)) {
            h_.come_back();
            continue;
        }
        result.absent = false;
        result.needs = read_needs();
        const bool uses_spare =
            std::ranges::any_of(result.needs, [&](const Need& need) { return spare.contains(need.label); });
        const bool multi = h_.driver().on_screen(base::cat(recipe, "mc_multi"));
        if (uses_spare || (!multi && !h_.can(base::cat(recipe, "btn_decide")))) {
            h_.come_back();
            return result;
        }
        const std::string before = h_.clock();
        h_.tap(multi ? base::cat(recipe, "mc_multi.btn_do") : base::cat(recipe, "btn_decide"));
        h_.come_back();
        result.made = h_.clock() != before;
        if (result.made) note("made " + name);
        return result;
    }
    return result;
}

// Gets one more of `name`: makes it, or whatever its recipe lacks, or goes where it is found.
bool EscapePlan::obtain(const std::string& name, int depth) {
    const Making making = make(name, {}, crafts);
    if (making.made) return true;
    if (!making.absent && depth < 3) {
        for (const Need& need : making.needs) {
            if (!need.lacking || need.label == name) continue;
            // A fire is built where she needs it.
            const std::string wanted = need.label.find("火") != std::string::npos ? "たき火" : need.label;
            if (obtain(wanted, depth + 1)) return true;
        }
        return false;
    }
    if (!making.absent) return false;
    const auto found = where_found.find(name);
    if (found != where_found.end() && go_to(found->second)) return true;
    return explore();
}

// The rows of the open craft list that carry the tick of a recipe that she can make now.
std::vector<int> EscapePlan::ticked_rows() {
    std::vector<int> rows;
    stage::Element& root = h_.driver().g.stage.root();
    for (int mark = 1; mark <= 10; ++mark) {
        const stage::Element* const tick = root.find(base::cat("win_main.mc_list.ch_", mark));
        if (tick == nullptr || !tick->on_screen()) continue;
        const stage::Point at = tick->to_stage({});
        for (int row = 1; row <= 10; ++row) {
            const stage::Element* const anchor =
                root.find(base::cat("win_main.mc_list.li_", row, ".at_check"));
            if (anchor == nullptr) continue;
            const stage::Point there = anchor->to_stage({});
            if (std::abs(there.x - at.x) < 1 && std::abs(there.y - at.y) < 1) rows.push_back(row);
        }
    }
    return rows;
}

// Makes something that the lists tick as possible, as the hints advise, sparing the raft's materials.
// Facilities come first: the raft is among them, and a recipe brings others of its kind to mind.
bool EscapePlan::practise() {
    for (const int category : {facilities, tools, equipment}) {
        if (!open_category(category)) return false;
        for (int page = 1; page <= 8; ++page) {
            for (const int row : ticked_rows()) {
                const std::string line = base::cat("win_main.mc_list.li_", row);
                const std::string shown = h_.text(line + ".tf_name");
                if (tried_today_.contains(shown) || !h_.tap(line + ".btn_decide")) continue;
                const std::vector<Need> needs = read_needs();
                const bool uses_spare = std::ranges::any_of(
                    needs, [&](const Need& need) { return raft_materials.contains(need.label); });
                const bool multi = h_.driver().on_screen(base::cat(recipe, "mc_multi"));
                if (uses_spare || (!multi && !h_.can(base::cat(recipe, "btn_decide")))) {
                    tried_today_.insert(shown);
                    h_.come_back();
                    return false;
                }
                const std::string before = h_.clock();
                h_.tap(multi ? base::cat(recipe, "mc_multi.btn_do") : base::cat(recipe, "btn_decide"));
                h_.come_back();
                if (h_.clock() == before) {
                    tried_today_.insert(shown);
                    return false;
                }
                note("practised on " + shown);
                return true;
            }
            if (!h_.tap("win_main.mc_common.btn_right2")) break;
        }
        h_.come_back();
    }
    return false;
}

bool EscapePlan::look_at_raft() {
    if (!open_category(facilities)) return false;
    raft_known_ = find_row("いかだ");
    if (raft_known_) needs_ = read_needs();
    h_.come_back();
    return raft_known_;
}

std::string EscapePlan::terrain_here() {
    return h_.text("win_main.mc_mainstat.mc_geo.tf_geo");
}

void EscapePlan::leave_map() {
    h_.tap("win_main.mc_map.btn_back");
    h_.come_back();
}

bool EscapePlan::explore() {
    if (!h_.tap(base::cat(bar, "btn_1"))) return false;
    h_.come_back();
    return true;
}

namespace {

struct MapCell {
    int x = 0, y = 0;
};

int distance(MapCell a, MapCell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace

// Walks a step towards the nearest cell that the map shows to be of one of `terrains`, or towards one
// not seen yet when it shows none. False when she is on such a cell already or cannot set off.
bool EscapePlan::go_to(const std::vector<int>& terrains) {
    for (const int terrain : terrains) {
        if (terrain_here() == place_names[terrain]) return false;
    }
    if (!h_.open_other_commands() || !h_.tap(base::cat(other_bar, "btn_3")) ||
        !h_.driver().on_screen("win_main.mc_map")) {
        leave_map();
        return false;
    }
    std::optional<MapCell> here, goal;
    std::vector<MapCell> cells;
    for (int x = 1; x <= 7; ++x) {
        for (int y = 1; y <= 7; ++y) {
            const int frame = h_.driver().element(base::cat("win_main.mc_map.mc", x, y)).frame();
            if (frame == heroine_frame) here = MapCell{x, y};
            if (std::ranges::find(terrains, frame - 1) != terrains.end()) cells.push_back({x, y});
        }
    }
    leave_map();
    if (!here) return false;
    for (const MapCell cell : cells) {
        if (!goal || distance(cell, *here) < distance(*goal, *here)) goal = cell;
    }
    if (!goal) return h_.travel();
    return go_to_cell(goal->x, goal->y);
}

// One step along the map towards the cell at `x`, `y`.
bool EscapePlan::go_to_cell(int x, int y) {
    if (!h_.open_other_commands() || !h_.tap(base::cat(other_bar, "btn_3")) ||
        !h_.driver().on_screen("win_main.mc_map")) {
        leave_map();
        return false;
    }
    std::optional<MapCell> best;
    std::optional<MapCell> here;
    for (int cx = 1; cx <= 7; ++cx) {
        for (int cy = 1; cy <= 7; ++cy) {
            const std::string cell = base::cat("win_main.mc_map.mc", cx, cy);
            if (h_.driver().element(cell).frame() == heroine_frame) here = MapCell{cx, cy};
            if (!h_.driver().on_screen(cell + ".mc_lit") || !h_.can(cell)) continue;
            if (!best || distance({cx, cy}, {x, y}) < distance(*best, {x, y})) best = MapCell{cx, cy};
        }
    }
    if (!best || (here && distance(*here, {x, y}) <= distance(*best, {x, y}))) {
        leave_map();
        return false;
    }
    h_.tap(base::cat("win_main.mc_map.mc", best->x, best->y));
    for (int guard = 0; guard < 40 && h_.can("win_dialog.btn_decide"); ++guard)
        h_.tap("win_dialog.btn_decide");
    h_.come_back();
    return true;
}

// Fishes at the beach with the first rod of the list, making one first when she has none; for the sail
// she goes wherever its materials are.
bool EscapePlan::fish(bool for_the_sail) {
    if (go_to({beach})) return true;
    if (terrain_here() != place_names[beach]) return explore();
    const std::string button = base::cat(other_bar, "btn_4");
    if (h_.open_other_commands() && h_.can(button) && h_.driver().element(button + ".mc_btn").frame() == 1) {
        h_.tap(button);
        const std::string before = h_.clock();
        const bool rod = h_.tap("win_main.mc_d_list.li_1.btn_decide");
        h_.come_back();
        if (rod && h_.clock() != before) {
            note(base::cat("fished, ", ++fished_, " times"));
            return true;
        }
    } else if (h_.can(button)) {
        // The command is greyed while she has gone wild; handiwork brings her back to herself.
        h_.come_back();
        return practise() || explore();
    } else {
        h_.come_back();
    }
    if (for_the_sail) return obtain("枝の釣り竿", 0);
    // For food she does not walk inland for a rod's thread: the beach has food of its own to find.
    return make("枝の釣り竿", raft_materials, crafts).made || explore();
}

// Twists rope or makes the axe from what she carries, wherever she stands: no walk is needed for it.
bool EscapePlan::make_at_hand(const std::vector<Need>& lacking) {
    for (const Need& need : lacking) {
        if (need.label == "縄" && make("縄", {}, crafts).made) return true;
        if (need.label.find("斧") != std::string::npos && make("石の斧", {}, crafts).made) return true;
    }
    return false;
}

// A step towards one thing that the raft lacks: false when there is none to take for it now.
bool EscapePlan::gather_one(const Need& need) {
    if (need.label == "丈夫な帆布") return fish(true);
    if (need.label == "丸太" || need.label == "流木" || need.label == "縄") return obtain(need.label, 0);
    return need.label.find("斧") != std::string::npos && obtain("石の斧", 0);
}

// Whether she has been after `need` for days with nothing to show for it, as its line in the recipe reads.
bool EscapePlan::stalled(const Need& need, int day) {
    const auto [entry, first_time] = progress_.try_emplace(need.label, Progress{need.held, day});
    if (entry->second.held != need.held) entry->second = {need.held, day};
    return day - entry->second.since >= stale_days;
}

// Gathers or makes what the raft's recipe lacks, one step a turn, and builds it once nothing is lacking.
// What she has sought for days in vain waits while she sees to the rest, until all of it has waited.
bool EscapePlan::gather(int day) {
    bool skill_short = false, terrain_short = false;
    std::vector<Need> materials, waiting;
    for (const Need& need : needs_) {
        if (!need.lacking) continue;
        if (need.label.find("器用さ") != std::string::npos) {
            skill_short = true;
        } else if (need.label == "丈夫な帆布" || need.label == "丸太" || need.label == "流木" ||
                   need.label == "縄" || need.label.starts_with("石の斧")) {
            (stalled(need, day) ? waiting : materials).push_back(need);
        } else if (need.label.find("斧") == std::string::npos) {
            terrain_short = true;
        }
    }
    if (materials.empty() && !waiting.empty()) {
        for (const Need& need : waiting) progress_[need.label] = {need.held, day};
        materials = waiting;
    }
    if (make_at_hand(materials) || make_at_hand(waiting)) return true;
    for (const Need& need : materials) {
        if (gather_one(need)) return true;
    }
    if (skill_short) return practise();
    if (terrain_short) return go_to({beach});
    const Making raft = make("いかだ", {}, crafts);
    if (!raft.made) return false;
    raft_built_ = true;
    note("built");
    if (const auto here = where_am_i()) std::tie(raft_x_, raft_y_) = *here;
    return true;
}

// The water in her containers and what they hold at most, from the list of her drinking water.
std::pair<int, int> EscapePlan::water_carried() {
    int held = 0, room = 0;
    if (!h_.tap(base::cat(bar, "btn_3")) || !h_.tap("win_main.mc_eat.btn_3")) {
        h_.come_back();
        return {held, room};
    }
    for (int page = 0; page < 20; ++page) {
        for (int row = 1; row <= 6; ++row) {
            const std::string line = h_.text(base::cat("win_main.mc_list.li_", row, ".tf_explain"));
            const auto slash = line.find(" / ");
            if (slash == std::string::npos) continue;
            const auto space = line.rfind(' ', slash - 1);
            held += base::parse_int(line.substr(space + 1, slash - space - 1)).value_or(0);
            room += number_in(line.substr(slash)).value_or(0);
        }
        if (!h_.tap("win_main.mc_common.btn_right2")) break;
    }
    h_.come_back();
    return {held, room};
}

// The stamina in the food that she carries that keeps for the crossing, from the two lists of food and
// what each food has given her when she ate it. At sea she eats the oldest first, 50 points a day, while
// the rest keeps rotting. The rows show how long each food keeps when fresh and how many are about to go
// off, not how old each one is, so she remembers from one count to the next when each food's count rose:
// what was there when she first counted she reckons half gone, and she leaves out what is about to go
// off. She counts each while she would reach it before it rots.
int EscapePlan::lasting_food(int day) {
    std::vector<Provision> provisions;
    for (const char* shelf : {"win_main.mc_eat.btn_1", "win_main.mc_eat.btn_2"}) {
        if (!h_.tap(base::cat(bar, "btn_3")) || !h_.tap(shelf)) {
            h_.come_back();
            continue;
        }
        for (int page = 0; page < 30; ++page) {
            for (int row = 1; row <= 6; ++row) {
                const std::string line = base::cat("win_main.mc_list.li_", row);
                const std::string name = h_.text(line + ".tf_name");
                const auto open = name.rfind("（");
                if (open == std::string::npos) continue;
                const std::string explain = h_.text(line + ".tf_explain");
                const int keeps = number_in(explain).value_or(0);
                if (keeps < lasting_days) continue;
                // "*期限切れ間近：2": those are about to go off.
                const auto near = explain.find("間近");
                const int going_off =
                    near == std::string::npos ? 0 : number_in(explain.substr(near)).value_or(0);
                std::string_view food = std::string_view(name).substr(0, open);
                if (food.starts_with("■ ")) food.remove_prefix(std::string_view("■ ").size());
                const int each = h_.stamina_of(std::string(food));
                provisions.push_back({std::string(food), keeps, number_in(name.substr(open)).value_or(0),
                                      going_off, each < 0 ? untasted_stamina : each});
            }
            if (!h_.tap("win_main.mc_common.btn_right2")) break;
        }
        h_.come_back();
    }
    return stamina_at_sea(provisions, day);
}

// Brings what she remembers of a food's age up to its count: what came since she last counted came
// today, and what went was the oldest, since the oldest is eaten first and goes off first.
std::deque<EscapePlan::Batch>& EscapePlan::remember_age(const Provision& food, int day) {
    std::deque<Batch>& batches = batches_[food.name];
    int remembered = 0;
    for (const Batch& batch : batches) remembered += batch.count;
    if (food.count > remembered) batches.push_back({day, food.count - remembered, counted_before_});
    for (int gone = remembered - food.count; gone > 0 && !batches.empty();) {
        const int taken = std::min(gone, batches.front().count);
        batches.front().count -= taken;
        gone -= taken;
        if (batches.front().count == 0) batches.pop_front();
    }
    return batches;
}

// The stamina that the food would give her at sea, eaten oldest first, leaving out what would rot first.
int EscapePlan::stamina_at_sea(const std::vector<Provision>& provisions, int day) {
    struct Unit {
        int since = 0, left = 0, each = 0;
    };
    std::vector<Unit> units;
    for (const Provision& food : provisions) {
        int skipped = food.going_off;  // the oldest
        for (const Batch& batch : remember_age(food, day)) {
            const int fresh_for = batch.known_age ? food.keeps : food.keeps / 2;
            for (int unit = skipped; unit < batch.count; ++unit)
                units.push_back({batch.since, fresh_for - (day - batch.since), food.each});
            skipped = std::max(0, skipped - batch.count);
        }
    }
    counted_before_ = true;
    std::ranges::stable_sort(units, std::less{}, &Unit::since);
    int days_fed = 0, carried = 0;
    for (const Unit& unit : units) {
        if (unit.left - 1 <= days_fed) continue;
        carried += unit.each;
        days_fed += carried / daily_ration;
        carried %= daily_ration;
    }
    return days_fed * daily_ration + carried;
}

bool EscapePlan::may_set_out() {
    return !raft_built_ || stocked_;
}

// Where the heroine stands, as the map marks her.
std::optional<std::pair<int, int>> EscapePlan::where_am_i() {
    if (!h_.open_other_commands() || !h_.tap(base::cat(other_bar, "btn_3")) ||
        !h_.driver().on_screen("win_main.mc_map")) {
        leave_map();
        return std::nullopt;
    }
    std::optional<std::pair<int, int>> here;
    for (int x = 1; x <= 7; ++x) {
        for (int y = 1; y <= 7; ++y) {
            if (h_.driver().element(base::cat("win_main.mc_map.mc", x, y)).frame() == heroine_frame)
                here = std::pair(x, y);
        }
    }
    leave_map();
    return here;
}

// The most stamina that she can have, from the student handbook, or what she has when it is closed to her.
int EscapePlan::most_stamina() {
    int most = h_.gauge("hp");
    if (h_.tap(base::cat(bar, "btn_param"))) {
        most = base::parse_int(h_.text("win_main.mc_param.tf_mhp")).value_or(most);
        h_.tap("win_main.mc_param.btn_cancel_s");
        h_.come_back();
    }
    return most;
}

bool EscapePlan::water_at_hand() {
    const std::string spring = h_.text("win_main.mc_mainstat.mc_geo.tf_geo2");
    return spring.find("湧き水") != std::string::npos || spring.find("湖") != std::string::npos;
}

// Counts her water, its room, her lasting food and her greatest stamina once a day, and again while she
// fills containers that have room.
void EscapePlan::count_stock(int day) {
    const bool filling = water_at_hand() && water_ < water_for_the_crossing && water_ < room_;
    if (last_look_day_ == day && !filling) return;
    last_look_day_ = day;
    std::tie(water_, room_) = water_carried();
    provisions_ = lasting_food(day);
    cooked_out_.clear();
    most_stamina_ = most_stamina();
    stocked_ = water_ >= water_for_the_crossing && provisions_ >= stamina_for_the_crossing &&
               most_stamina_ >= strong_enough;
    note(base::cat("water ", water_, " / ", room_, ", lasting food for ", provisions_, " stamina, up to ",
                   most_stamina_, stocked_ ? ", ready" : ""));
}

// Containers until they hold enough for the crossing: whichever she can make, or else bamboo and a stone
// for the simplest, a few steps a day.
bool EscapePlan::make_containers() {
    if (room_ >= water_for_the_crossing || practised_today_ >= containers_a_day) return false;
    ++practised_today_;
    for (const char* container : {"水がめ", "ひょうたん水筒", "竹の水筒"}) {
        if (make(container, raft_materials, crafts).made) {
            last_look_day_ = -1;  // count again what they hold
            return true;
        }
    }
    return obtain("竹の水筒", 0);
}

// Fills her containers where water is at hand. She walks to a spring or a lake only once the food is in:
// water carried while she stocks food is drunk on the way, and every walk back costs a day.
bool EscapePlan::fetch_water() {
    if (water_ >= water_for_the_crossing || water_ >= room_) return false;
    if (water_at_hand() && drawn_at_ != h_.clock()) {
        drawn_at_ = h_.clock();
        if (h_.draw_water()) return true;
    }
    if (provisions_ < stamina_for_the_crossing) return false;
    for (const auto& [x, y] : water_cells_) {
        if (go_to_cell(x, y)) return true;
    }
    return false;
}

// Dishes that keep, cooked while she is well, and fish for more.
bool EscapePlan::stock_food() {
    if (provisions_ >= stamina_for_the_crossing || h_.gauge("hp") < 100 || h_.gauge("water") < 60)
        return false;
    for (const char* dish : keeping_dishes) {
        if (cooked_out_.contains(dish)) continue;
        const Making cooking = make(dish, {}, dishes);
        if (cooking.made) return true;
        cooked_out_.insert(dish);
        // Salt is boiled down from the sea, over a fire.
        for (const Need& need : cooking.needs) {
            if (!need.lacking) continue;
            if (need.label == "塩" && obtain("塩", 0)) return true;
            if (need.label.find("火") != std::string::npos && obtain("たき火", 0)) return true;
        }
    }
    return fish(false);
}

// With the raft built: more containers while they cannot hold enough, lasting food, then water from the
// springs and lakes that she has passed, back to the raft once she is stocked, and away on it.
bool EscapePlan::prepare_voyage(int day) {
    count_stock(day);
    if (make_containers() || fetch_water() || stock_food()) return true;
    if (!stocked_) return false;
    // Well fed for the start, from what would not keep anyway.
    if (h_.gauge("hp") * 10 < most_stamina_ * 8 && h_.eat()) return true;
    if (go_to_cell(raft_x_, raft_y_)) return true;
    // She may have eaten or drunk some of it since she counted: once more before she pushes off.
    std::tie(water_, room_) = water_carried();
    provisions_ = lasting_food(day);
    stocked_ = water_ >= water_for_the_crossing && provisions_ >= stamina_for_the_crossing;
    if (!stocked_) {
        note(base::cat("short at the raft: water ", water_, ", lasting food for ", provisions_, " stamina"));
        return false;
    }
    return set_out();
}

bool EscapePlan::set_out() {
    const std::string button = base::cat(other_bar, "btn_5");
    if (!h_.open_other_commands() || !h_.can(button) ||
        h_.driver().element(button + ".mc_btn").frame() != 1) {
        h_.come_back();
        return false;
    }
    h_.tap(button);
    for (int row = 1; row <= 4; ++row) {
        const std::string line = base::cat("win_main.mc_d_list.li_", row);
        if (h_.text(line + ".tf_name").ends_with(" いかだ") && h_.tap(line + ".btn_decide")) {
            note("setting out");
            for (int guard = 0; guard < 20 && h_.can("win_dialog.btn_decide"); ++guard)
                h_.tap("win_dialog.btn_decide");
            h_.come_back();
            return true;
        }
    }
    h_.come_back();
    return false;
}

void EscapePlan::notice_water(int day) {
    if (water_noted_day_ == day || !water_at_hand() ||
        h_.frame_of(base::cat(bar, "btn_5.mc_cmdbtn_title")) != "製作料理")
        return;
    water_noted_day_ = day;
    if (const auto here = where_am_i()) water_cells_.insert(*here);
}

bool EscapePlan::go_to_water() {
    if (water_cells_.empty() || water_at_hand()) return false;
    const auto here = where_am_i();
    if (!here) return false;
    std::vector<std::pair<int, int>> nearest(water_cells_.begin(), water_cells_.end());
    std::ranges::stable_sort(nearest, std::less{}, [&](const std::pair<int, int>& cell) {
        return std::abs(cell.first - here->first) + std::abs(cell.second - here->second);
    });
    for (const auto& [x, y] : nearest) {
        if (go_to_cell(x, y)) return true;
    }
    return false;
}

bool EscapePlan::act(int day) {
    // On a journey the bar offers only the way on.
    if (!(told_of_coast_ || told_of_raft_) ||
        h_.frame_of(base::cat(bar, "btn_5.mc_cmdbtn_title")) != "製作料理")
        return false;
    if (last_practice_day_ != day) {
        last_practice_day_ = day;
        practised_today_ = 0;
        tried_today_.clear();
    }
    if (raft_built_) return prepare_voyage(day);
    if (!look_at_raft()) {
        if (practised_today_ < practices_a_day && practise()) {
            ++practised_today_;
            return true;
        }
        // She looks along the coast, as she said she would, until she thinks of a raft; then she opens
        // up more of the island, where it may come to mind.
        if (told_of_raft_) {
            if (day - last_journey_day_ < 2 || h_.gauge("water") < 60 || h_.gauge("hp") < 100) return false;
            last_journey_day_ = day;
            return h_.travel();
        }
        note("to the coast from " + terrain_here());
        if (go_to({beach})) return true;
        return terrain_here() == place_names[beach] && explore();
    }
    if (std::ostream* out = h_.trace()) {
        *out << "  raft needs:";
        for (const Need& need : needs_)
            *out << " " << need.label << "=" << need.held << "/" << need.needed << (need.lacking ? "!" : "");
        *out << "\n";
    }
    return gather(day);
}

}  // namespace playtest
