/*
 * Decides which commands become available after each situation, and gathers the pages that explain
 * them. cmdopenチェック picks the lesson for the situation; the lesson tests its conditions and passes
 * them to the Tutor, whose flags let each unlock happen once a run. Many lessons read what the
 * last action left in g_object, so that must be filled in before the call. Order counts inside a
 * lesson, because an unlock can satisfy or use up the condition of a later one.
 */
#include "game/events/unlock.h"

#include <algorithm>
#include <numeric>

#include "base/list.h"
#include "game/core/game_root.h"
#include "game/events/backlog.h"
#include "game/events/pictures.h"
#include "game/events/prose/tutorial.h"
#include "game/events/tutor.h"
#include "game/mind/strategy.h"
#include "game/turn/command_bar.h"
#include "game/turn/disaster.h"
#include "game/ui/pictures.h"
#include "game/world/exploration.h"

namespace events {
namespace {

using Flags = CommandUnlockFlags;
using Item = ItemMasterRecord;

// Whether one of the items has that value in that field of its record.
template <class Field, class Value>
bool any_item(const GameRoot& g, const std::vector<ItemId>& items, Field field, Value value) {
    return base::any_of(items, [&](ItemId id) { return g.アイテムマスタ[id].*field == value; });
}

// Unlocks that several situations share.

void teach_armour(Tutor& t, bool has_one) {
    if (t.unlocks(&Flags::防具, has_one)) t.explain(prose::armour, {control::armour});
}

void teach_escape(Tutor& t) {
    // Depends on g_object.id naming the item just made or given, since no item is passed in.
    if (t.unlocks(&Flags::脱出, t.g.アイテムマスタ[t.g.g_object.id].脱出設備 > 0))
        t.explain(prose::escape, {control::other_actions, control::escape});
}

void teach_exploration_panel(Tutor& t, bool due) {
    // Reached by degree, by a lookout facility or by strategy; whichever comes first uses up the
    // flag. The refresh command sits between the two passages, so it takes effect after the idea
    // is read and before the panel is explained.
    if (!t.unlocks(&Flags::開拓, due)) return;
    t.explain(prose::exploration_panel_idea, {control::exploration_panel});
    t.script.command("%p", "開拓情報更新");
    t.explain(prose::exploration_panel);
}

void teach_eat_panel(Tutor& t, UnlockFlag panel, bool due, Passage notice) {
    if (!t.unlocks(panel, due)) return;
    // The flags passed here have no row in the Tutor's panels, so the eat window is refreshed by
    // this call instead.
    turn::飲食内UI表示更新(t.g);
    t.explain(notice, {control::eat});
}

void teach_ideas_of_a_kind(Tutor& t) {
    if (t.unlocks(&Flags::開示_同種, t.g.g_object.開示_同種)) t.explain(prose::ideas_of_a_kind);
}

// Crafting and cooking count together, but wait for different numbers.
void teach_estimated_times(Tutor& t, int makes_needed) {
    Flags& flags = t.g.g_cmdopenチェック_obj;
    // The count is tested before it is raised, so it holds the earlier makes only: with 20 needed,
    // the 21st craft explains. As the count is shared, 5 crafts followed by one dish are enough
    // for cooking's 3. It stops growing once the flag is set.
    if (t.unlocks(&Flags::製作料理推定時間mes, flags.製作料理num >= makes_needed)) {
        t.explain(prose::estimated_times);
    } else if (!flags.製作料理推定時間mes) {
        ++flags.製作料理num;
    }
}

// Water.

struct WaterLesson {
    UnlockFlag source;
    Passage as_first;  // with the water button
    Passage as_later;
    // Left empty for rain, dew and facilities, which keeps them from using up the special terrain
    // unlock.
    Passage as_waterside{};  // leads into the explanation of special terrain; springs and lakes only
};

constexpr WaterLesson spring{&Flags::湧き水, prose::spring_first, prose::spring, prose::spring};
constexpr WaterLesson lake{&Flags::湖汲み, prose::lake_first, prose::lake, prose::lake_first};
constexpr WaterLesson rain{&Flags::雨水, prose::rain_first, prose::rain};
constexpr WaterLesson dew{&Flags::朝露, prose::dew_first, prose::dew};
constexpr WaterLesson water_facility{&Flags::採水設備, prose::water_facility_first, prose::water_facility};

void teach_water(Tutor& t, const WaterLesson& lesson, bool at_hand) {
    if (!t.unlocks(lesson.source, at_hand)) return;
    if (t.g.scene == Scene::travel) {
        t.sparkle({control::water_on_the_way});
        // On a journey the sparkle goes to the travel bar's own slot, so the ordinary water button
        // has to be shown directly.
        if (lesson.source != water_facility.source) t.show(control::water);
    } else {
        t.sparkle({control::water, control::other_actions});
    }

    // The first source of any kind also introduces the water button. Special terrain waits for a
    // spring or lake that is not that first source. Rain, then spring, then lake gives rain_first,
    // then spring with waterside, then the plain lake passage.
    if (t.unlocks(&Flags::水汲み)) {
        t.explain(lesson.as_first);
    } else if (t.unlocks(&Flags::特殊地形, !lesson.as_waterside.empty())) {
        t.explain(lesson.as_waterside, {control::special_terrain});
        t.explain(prose::waterside);
    } else {
        t.explain(lesson.as_later);
    }
}

bool dew_lies(const GameRoot& g) {
    // Hours 4 and 7 both count.
    return !turn::disaster_in_progress(g) && g.時間 >= 4 && g.時間 <= 7 &&
           base::is_one_of(g.天候, Weather::clear, Weather::sunny) &&
           base::is_one_of(g.今の地形, Terrain::grassland, Terrain::forest, Terrain::mountain);
}

// Exploring, and the steps of a journey.

void teach_by_finds(Tutor& t) {
    const GameRoot& g = t.g;
    const std::vector<ItemId>& finds = g.g_object.取得物;
    // Without a find nothing here is taught, even if the other conditions already hold.
    if (finds.empty()) return;

    // The counts are summed, so 4 of one thing and 2 of another reach 6.
    if (t.unlocks(&Flags::製作, std::reduce(g.持ち物.begin(), g.持ち物.end()) >= 6))
        t.explain(prose::crafting, {control::make});
    if (t.unlocks(&Flags::料理, g.食べ物詳細.size() >= 12 && any_item(g, finds, &Item::飲食可否, true)))
        t.explain(prose::cooking, {control::make});

    const bool has_fought = g.g_称号関連obj.戦闘完了数 > 0 || g.g_称号関連obj.逃亡数 > 0;
    if (t.unlocks(&Flags::投擲, has_fought && any_item(g, finds, &Item::投げ, true))) {
        t.explain(prose::throwing_idea);
        t.explain(prose::throwing, {control::throwing});
    }
    if (t.unlocks(&Flags::武器, any_item(g, finds, &Item::装備, EquipSlot::weapon))) {
        t.explain(prose::weapon_idea);
        t.explain(prose::weapon, {control::weapon});
    }
    teach_armour(t, any_item(g, finds, &Item::装備, EquipSlot::armour));
}

void teach_travel(Tutor& t) {
    const Flags& flags = t.g.g_cmdopenチェック_obj;
    // Needs crafting and cooking to be unlocked already. As the finds are handled first, the
    // exploration that unlocks cooking can unlock travel too.
    if (!t.unlocks(&Flags::移動, world::degree_here(t.g) >= 50 && flags.製作 && flags.料理)) return;
    if (ui::pictures_on(t.g)) t.script.append(travel_picture(t.g));
    t.explain(prose::travel, {control::other_actions, control::travel});
}

void teach_by_needs(Tutor& t) {
    if (t.unlocks(&Flags::睡眠, t.g.睡眠 <= 40)) t.explain(prose::sleep, {control::rest});
    if (t.unlocks(&Flags::入浴, t.g.衛生 <= 60)) t.explain(prose::washing, {control::rest});
    if (t.unlocks(&Flags::トイレ, t.g.便意 <= 60)) t.explain(prose::toilet, {control::rest});
}

void teach_by_water_found(Tutor& t) {
    const ActionScratch& found = t.g.g_object;
    const bool raining = t.g.天候 == Weather::rain;
    // The first source at hand gets the longer introduction, so this order decides between
    // several. Dew is left out of direct drinking below.
    teach_water(t, spring, found.湧き水);
    teach_water(t, rain, raining);
    teach_water(t, dew, dew_lies(t.g));
    teach_water(t, lake, found.湖);
    teach_eat_panel(t, &Flags::direct_drink, found.湧き水 || found.湖 || raining, prose::direct_drinking);
}

void teach_by_degree(Tutor& t) {
    GameRoot& g = t.g;
    const double degree = world::degree_here(g);
    teach_exploration_panel(t, degree >= 150);
    if (t.unlocks(&Flags::heart, degree >= 75)) {
        t.explain(prose::heart_idea);
        t.explain(prose::heart, {control::emotion});
    }
    // Reads the heart flag after the unlock above, so one exploration that reaches 100 can teach
    // both. A feeling that bars strategy merely postpones it, as the flag stays unset.
    const bool can_plan = g.g_cmdopenチェック_obj.heart && !mind::bars_strategy(g.感情);
    if (t.unlocks(&Flags::strat, can_plan && degree >= 100)) {
        turn::ch_param_btn(g);
        t.explain(prose::strategy, {control::handbook});
    }
}

void after_exploring(Tutor& t) {
    teach_by_finds(t);
    teach_travel(t);
    teach_by_needs(t);
    teach_by_water_found(t);
    teach_by_degree(t);
}

// Making things.

void teach_by_tool(Tutor& t, const Item& tool) {
    if (t.unlocks(&Flags::武器, tool.装備 == EquipSlot::weapon)) {
        t.script.page_break();
        t.explain(prose::weapon, {control::weapon});
    }
    teach_armour(t, tool.装備 == EquipSlot::armour);
    if (t.unlocks(&Flags::釣具, tool.釣具 > 0))
        t.explain(prose::fishing, {control::fishing, control::other_actions});
}

void teach_by_facility(Tutor& t, const Item& facility) {
    teach_exploration_panel(t, facility.見晴台 > 0);
    if (t.unlocks(&Flags::シェルター, facility.シェルター > 0)) t.explain(prose::shelter, {control::rest});
    if (t.unlocks(&Flags::罠type, facility.罠type > 0))
        t.explain(prose::traps, {control::traps, control::other_actions});
    if (t.unlocks(&Flags::ベッド, facility.ベッド > 0)) t.explain(prose::bed, {control::rest});
    if (t.unlocks(&Flags::たき火, facility.たき火 > 0)) t.explain(prose::fire, {control::rest});
    // The inner unlock tells whether the need for a toilet was explained before. If not, one
    // passage covers both, and teach_by_needs will not explain it again.
    if (t.unlocks(&Flags::トイレ製作, facility.トイレ > 0))
        t.explain(t.unlocks(&Flags::トイレ) ? prose::toilet_by_facility : prose::toilet_facility,
                  {control::rest});
    teach_escape(t);
    if (t.unlocks(&Flags::投擲, facility.投げ)) {
        t.explain(prose::throwing_idea);
        t.script.page_break();
        t.explain(prose::throwing, {control::throwing});
    }
    teach_water(t, water_facility, facility.採水設備 > 0);
    teach_eat_panel(t, &Flags::direct_drink, facility.採水設備 > 0, prose::direct_drinking_by_facility);
    if (t.unlocks(&Flags::入浴設備, facility.シャワー > 0)) {
        // Comes first so that washing itself is introduced before the facility, unless low 衛生 or
        // the sea has already done so.
        if (t.unlocks(&Flags::入浴)) t.explain(prose::washing_by_facility);
        t.explain(prose::washing_facility, {control::rest});
    }
}

void after_crafting(Tutor& t) {
    const Item& made = t.g.アイテムマスタ[t.g.g_object.id];
    teach_eat_panel(t, &Flags::vis_storage, made.rat_def_p > 0, prose::storage);
    teach_ideas_of_a_kind(t);
    if (t.unlocks(&Flags::開示_特殊, t.g.g_object.開示_特殊)) t.explain(prose::ideas_from_places);
    // Something that is neither a facility nor has durability skips both branches, but still
    // counts towards the estimated times.
    if (made.設備) {
        teach_by_facility(t, made);
    } else if (made.耐久 > 0) {
        teach_by_tool(t, made);
    }
    teach_estimated_times(t, 20);
}

void after_cooking(Tutor& t) {
    teach_estimated_times(t, 3);
    teach_ideas_of_a_kind(t);
}

// The other situations.

void on_arrival(Tutor& t) {
    if (!t.unlocks(&Flags::はまべ初, t.g.今の地形 == Terrain::beach)) return;
    // Also uses up the washing unlock, so low 衛生 will not explain it later. The backlog note is
    // added either way.
    t.explain(t.unlocks(&Flags::入浴) ? prose::washing_by_the_sea : prose::sea);
    add_backlog(t.g, std::string(prose::sea_note));
}

void on_emotion_change(Tutor& t) {
    // Shares its flag with teach_by_degree: a first change of emotion can teach this before degree
    // 75, and then the idea passage is skipped.
    if (!t.unlocks(&Flags::heart, t.g.g_称号関連obj.感情変化数 >= 1)) return;
    t.script.command("00");
    t.explain(prose::heart, {control::emotion});
}

void on_birds_joining(Tutor& t) {
    if (!t.unlocks(&Flags::tori, !t.g.g_mytori_arr.empty())) return;
    t.script.command("%p", "鳥初表示");
    t.explain(prose::birds, {control::birds});
}

void on_setting_out(Tutor& t) {
    TravelTutorial& state = t.g.g_cmdopenチェック_obj.移動説明;
    // Uses a state instead of a flag: nothing happens until it has been set to due, and moving it
    // on at once prevents a repeat.
    if (state != TravelTutorial::due) return;
    state = TravelTutorial::explained;
    t.explain(prose::travel_panel_idea);
    t.script.command("%p", "移動情報表示");
    t.explain(prose::travel_panel);
}

void after_victory(Tutor& t) {
    // Spoils are read from their own list, not from the finds that exploring uses.
    const std::vector<ItemId>& spoils = t.g.g_object.入手アイテムarr;
    if (t.unlocks(&Flags::武器, any_item(t.g, spoils, &Item::装備, EquipSlot::weapon)))
        t.explain(prose::weapon, {control::weapon});
    teach_armour(t, any_item(t.g, spoils, &Item::装備, EquipSlot::armour));
}

using Lesson = void (*)(Tutor&);

// The strategy row passes true, so its first occurrence opens the exploration panel whatever the
// degree.
constexpr std::pair<Situation, Lesson> lessons[] = {
    {Situation::explore, after_exploring},
    {Situation::craft, after_crafting},
    {Situation::arrival, on_arrival},
    {Situation::escape_means, teach_escape},
    {Situation::emotion_change, on_emotion_change},
    {Situation::birds, on_birds_joining},
    {Situation::travel_start, on_setting_out},
    {Situation::cook, after_cooking},
    {Situation::strategy, [](Tutor& t) { teach_exploration_panel(t, true); }},
    {Situation::battle_won, after_victory},
};

}  // namespace

Script cmdopenチェック(GameRoot& g, Situation situation) {
    Tutor tutor{g};
    for (const auto& [occasion, lesson] : lessons) {
        if (occasion == situation) lesson(tutor);
    }
    // Empty when nothing new was unlocked or the situation has no row in the table.
    return tutor.script;
}

}  // namespace events
