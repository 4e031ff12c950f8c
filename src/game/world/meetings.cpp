/*
 * Plays out the encounter at the pool cursor g_enc_key, for exploring and travelling alike.
 * prepare_meeting comes first, since it may roll new pools or move past stumbles, and meet then
 * reads whatever slot the cursor is on. Each kind of meeting changes the state, says its lines and
 * adds its closing pages; one that turns out empty reports false and is told as finding nothing.
 * Finds take several slots, so they move the cursor themselves.
 */
#include "game/world/meetings.h"

#include <algorithm>
#include <array>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/battle/setup.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/core/tables/tuning.h"
#include "game/events/pictures.h"
#include "game/mind/diary_log.h"
#include "game/results/action_score.h"
#include "game/turn/scene.h"
#include "game/turn/status.h"
#include "game/ui/pictures.h"
#include "game/ui/trace.h"
#include "game/world/closing_pages.h"
#include "game/world/encounters.h"
#include "game/world/facilities.h"
#include "game/world/inventory.h"
#include "game/world/revival.h"
#include "game/world/rivals.h"

namespace world {
namespace {

using namespace page;

// The slots from here on are the margin for the advances within one action.
constexpr int refresh_slot = 190;
constexpr int fatal_stumble = 22;

// The chances of finding 1 to 5 items, by exploration level.
constexpr Numbered<std::array<int, 5>, 1, 6> find_quantities{{{
    {60, 35, 5, 0, 0},
    {30, 55, 10, 5, 0},
    {15, 15, 40, 20, 10},
    {40, 40, 20, 0, 0},
    {60, 40, 0, 0, 0},
    {90, 10, 0, 0, 0},
}}};

// While g_中断調整 is above 0, take_item passes over these and spends one of that count each time.
constexpr std::array withheld_after_resume{core::m_黒き球根id, core::m_月のかけらid,
                                           core::m_つちのこの心臓id};

// For a weapon and an armour that this version of the game does not know.
constexpr std::array stand_in_equipment{core::m_ボロボロの刀id, core::m_貝殻のふくid};

void close_as_usual(Script& script) {
    close_with(script,
               {cures, onsets, emotion, unlocks, produce, breakages, disaster_end, disaster_onset, sky_sign});
}

void meet_nothing(Script& script, Roaming roaming) {
    script.say("何もないようだ。");
    if (roaming == Roaming::exploring) {
        close_as_usual(script);
    } else {
        close_with(script, {cures, onsets, emotion, unlocks, disaster_end, disaster_onset});
    }
}

ItemId next_item(GameRoot& g) {
    ++g.g_enc_key;
    return item_at_cursor(g);
}

// The item at the cursor, or the first after it that she may have; 0 when the pool has none.
ItemId take_item(GameRoot& g) {
    ItemId id = item_at_cursor(g);
    // This is tested once per call, so if the next slot also holds a withheld item, that one can
    // be taken.
    if (g.g_中断調整 > 0 && base::contains(withheld_after_resume, id)) {
        g.g_his_dat_arr.push_back(base::cat("#rskip=", g.g_中断調整));
        --g.g_中断調整;
        id = next_item(g);
    }
    while (!有限アイテムチェック(g, id)) id = next_item(g);
    return id;
}

// A story item is found alone.
std::vector<ItemId> take_items(GameRoot& g) {
    std::vector<ItemId> found;
    // The cursor moves on between items but not after the last. Three items from slot 40, with
    // nothing skipped, use 40, 41 and 42 and leave the cursor on 42.
    for (int left = 取得数算出(g); left > 0; --left) {
        const ItemId id = take_item(g);
        if (id == 0) break;
        if (g.アイテムマスタ[id].evアイテム) {
            g.g_object.evアイテムid = id;
            // Drops the items already found in this loop. Nothing is lost from her stock, because
            // meet_items adds only what is returned.
            return {id};
        }
        if (left > 1) ++g.g_enc_key;
        found.push_back(id);
    }
    return found;
}

// Some items come by the bundle, and the sentence counts their pieces.
std::string find_sentence(const GameRoot& g, const std::vector<ItemId>& found) {
    std::vector<std::string> groups;
    int pieces = 0;
    for (int index = 0; index < base::count(found); ++index) {
        // A repeated item was already counted at its first place in the list. Two of one item and
        // one of another make two groups.
        if (base::index_of(found, found[index]) < index) continue;
        const ItemMasterRecord& item = g.アイテムマスタ[found[index]];
        const int bundle = item.evアイテム ? 1 : std::max(item.別製作料理数単位, 1);
        pieces = base::count(found, found[index]) * bundle;
        groups.push_back(pieces == 1 ? item.name : base::cat(item.name, "を", pieces, item.単位));
    }
    // `pieces` still holds the count of the last group, and the particle depends on it: a lone
    // item needs を before the verb, while a counted group already has it before its number.
    return base::join(groups, "と、") + (pieces == 1 ? "を見つけた！" : "見つけた！");
}

// Each of the meetings below returns false, having said nothing, when its slot turns out to be empty.
bool meet_items(GameRoot& g, Script& script, Roaming roaming) {
    const std::vector<ItemId> found = take_items(g);
    if (found.empty()) return false;
    for (ItemId id : found) obtain_item(g, id);
    g.g_object.取得物 = found;
    script.say(find_sentence(g, found));
    close_with(script, {story_item});
    if (roaming == Roaming::exploring) {
        close_as_usual(script);
    } else {
        close_with(script, {cures, onsets, emotion, unlocks, produce, disaster_end, disaster_onset});
    }
    return true;
}

// The closing pages come first, because the battle takes over when the script ends.
void face_enemy(GameRoot& g, Script& script) {
    battle::start_battle(g);
    g.g_object.pre_bat_flag = true;
    close_with(script, {cures, onsets, emotion, unlocks, disaster_end, disaster_onset});
    script.say(g.g_object.e_name + "が現れた！！！");
}

bool meet_animal(GameRoot& g, Script& script, Roaming roaming) {
    const AnimalId animal = animal_at_cursor(g);
    if (animal == 0) return false;
    g.id = animal;
    const bool gathering = base::is_one_of(g.g_strat, Strategy::materials, Strategy::food);
    // Throwing is barred on a journey and also while she gathers materials or food. A rival,
    // below, bars it only on a journey.
    g.g_object.throw_ban = roaming == Roaming::travelling || gathering;
    // face_enemy's own closing list has no produce, so it is added here, ahead of the battle.
    if (roaming == Roaming::exploring) close_with(script, {produce});
    face_enemy(g, script);
    script.say("どうしよう…");
    return true;
}

bool meet_rival(GameRoot& g, Script& script, Roaming roaming) {
    if (!pick_rival(g)) return false;
    g.g_object.throw_ban = roaming == Roaming::travelling;
    close_with(script, {produce});
    face_enemy(g, script);
    script.say({g.g_object.enemy_info, "どうしよう…"});
    return true;
}

// Salvaged gear keeps a third of its durability, rounded up so that a small value does not fall to
// 0: 10 gives 4 and 1 gives 1.
ItemId salvage(GameRoot& g, ItemId id) {
    const ItemMasterRecord& item = g.アイテムマスタ[id];
    add_tool(g, id, base::ceil_int(item.耐久 / 3.0));
    if (item.ic_id != 0) mark_item(g, id);
    return id;
}

bool meet_remains(GameRoot& g, Script& script) {
    if (g.g_pdrop.empty()) return false;
    const RemainsRecord remains = core::take_random(g, g.g_pdrop);
    std::vector<std::string> names;
    for (int slot = 0; slot < base::count(remains.d_id); ++slot) {
        const ItemId carried = remains.d_id[slot];
        // An empty slot holds 0 and is skipped. Remains that carried nothing still give the first
        // sentence, without the page of gains.
        if (carried == 0) continue;
        const ItemId id = salvage(g, g.アイテムマスタ.has(carried) ? carried : stand_in_equipment[slot]);
        g.g_object.取得物.push_back(id);
        names.push_back(g.アイテムマスタ[id].name);
    }
    script.say(base::cat("なんと'", remains.name, "'のなきがらを見つけた。"));
    if (!names.empty()) script.page(base::join(names, "と、") + "を手に入れた！！");
    close_with(script, {unlocks, produce, breakages, cures, onsets, disaster_end, disaster_onset});
    return true;
}

// Absorbed in her work, she falls the harder. Only a fall while exploring dirties her.
Script fall(GameRoot& g, Roaming roaming) {
    const bool hard = base::is_one_of(g.感情, Emotion::集中, Emotion::覚醒);
    const bool exploring = roaming == Roaming::exploring;
    Script pages;
    pages.command("%s").say(hard ? "「いったーい！！」" : "「きゃっ！！」");
    if (exploring && ui::pictures_on(g)) pages.append(events::ev_cg判定_はまべ(g));
    pages.say(hard ? "盛大にこけてしまった！" : "つまずいて転んでしまった。");
    // The roll starts at 1, so a hard fall costs 6 to 15 and a light one 1 to 5.
    turn::体力減少(g, hard ? 5 + core::rnd(g, 10) : core::rnd(g, 5));
    if (exploring) {
        // prepare_meeting reads this at the next meeting and then clears it, so the memory of a
        // fall guards against one following stumble at most.
        ++g.g_直近転倒履歴;
        if (hard) g.g_object.d_shake = ShakeStrength::medium;
        turn::衛生低下(g, hard ? 8 : 4);
    }
    return pages;
}

bool meet_stumble(GameRoot& g, Script& script, Roaming roaming) {
    g.g_object.つまずき = true;
    // The fall's pages are kept apart until her strength is known. If she survives they join the
    // script; otherwise they go to die_or_revive, and the score and the diary entry are left out.
    Script pages = fall(g, roaming);
    if (g.体力 <= 0) {
        pages.say(g.名前 + "が再び起き上がることは無かった。");
        die_or_revive(g, script, fatal_stumble, pages, Script{}.say("体力がなくなった。"));
        return true;
    }
    script.append(pages);
    if (roaming == Roaming::exploring) {
        results::zscore(g, results::ScoredAction::つまずき);
        close_with(script, {emotion, unlocks, produce, breakages, cures, onsets, disaster_end, disaster_onset,
                            sky_sign});
    } else {
        close_with(script, {emotion, unlocks, cures, onsets, disaster_end, disaster_onset});
    }
    mind::rec(g, "do_stu");
    return true;
}

bool meet_slot(GameRoot& g, Script& script, Roaming roaming) {
    switch (kind_at_cursor(g)) {
        case EncounterKind::material:
        case EncounterKind::food:
            return meet_items(g, script, roaming);
        case EncounterKind::animal:
            return meet_animal(g, script, roaming);
        case EncounterKind::stumble:
            return meet_stumble(g, script, roaming);
        case EncounterKind::remains:
            return meet_remains(g, script);
        case EncounterKind::rival:
            return meet_rival(g, script, roaming);
        case EncounterKind::nothing:
            break;
    }
    return false;
}

void wear_shoes(GameRoot& g, Script& script) {
    const ItemId worn_out = use_wear_counter(g, g.g_shoes_arr);
    // Says so only when no unit of that item is left; otherwise a spare takes over silently.
    if (worn_out && count_of(g, worn_out) == 0)
        script.page(g.アイテムマスタ[worn_out].name + "がこわれました。");
}

}  // namespace

void prepare_meeting(GameRoot& g, Script& script) {
    // New pools come first, so that the kind read below belongs to the slot she will really meet.
    if (g.g_enc_key >= refresh_slot) エンカウント更新(g, PoolTrigger::時間帯);
    if (kind_at_cursor(g) == EncounterKind::stumble) {
        // Remembered before the wear is counted, because wear_shoes may empty the list. A last
        // pair that breaks on this stumble still saves her from it.
        const bool shod = !g.g_shoes_arr.empty();
        if (shod) wear_shoes(g, script);
        if (shod || g.g_直近転倒履歴 > 0) skip_stumbles(g);
    }
    // Cleared whatever the slot holds, so the protection does not build up.
    g.g_直近転倒履歴 = 0;
}

void meet(GameRoot& g, Script& script, Roaming roaming) {
    ui::temp_tracehis(g, base::cat("meet slot=", g.g_enc_key, " kind=", base::code(kind_at_cursor(g))));
    if (!meet_slot(g, script, roaming)) meet_nothing(script, roaming);
}

// Higher rolls give more items, and each step rounds before the next, so the order matters. A roll
// of 80 with factor 1 and a lookout bonus of 10 makes 90; night cuts it to 18, a strategy factor
// of 1 keeps it, and hard mode leaves 14. At level 1 that falls within the first weight of 60 and
// yields one item.
int 取得数算出(GameRoot& g) {
    int roll = base::round_int(core::rnd(g, 100) * g.g_感情効果obj.入手数up);
    roll += core::m_見晴obj.取得pup[level_in_use(g, FacilityKind::見晴台)];
    if (g.g_時間帯 == TimeBand::night) roll = base::to_int(roll * 0.2);
    roll = turn::is_travelling(g) ? base::to_int(roll * 0.1)
                                  : base::ceil_int(roll * core::g_strat_ef_arr[base::code(g.g_strat)].p_get);
    if (g.g_gameinfo.hard_mode) roll = base::to_int(roll * 0.8);
    return 1 + core::weighted_index(find_quantities[g.g_探索lv], std::min(roll, 100));
}

ItemId use_wear_counter(GameRoot& g, std::vector<WearCounter>& counters) {
    // The list must not be empty, as at(0) throws. prepare_meeting checks this for shoes.
    WearCounter& counter = counters.at(0);
    // With `able` at 3, two calls return 0 and the third uses the unit up.
    if (++counter.used < counter.able) return 0;
    // Copied before the erase, which leaves `counter` referring to an element that is gone.
    const ItemId id = counter.id;
    base::erase_at(counters, 0);
    add_count(g, id, -1);
    return id;
}

}  // namespace world
