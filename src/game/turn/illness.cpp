// Onsets and cures.
#include "game/turn/illness.h"

#include <algorithm>
#include <cmath>

#include "base/list.h"
#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/tuning.h"
#include "game/mind/diary_log.h"
#include "game/turn/clock.h"
#include "game/turn/status.h"

namespace turn {
namespace {

using core::chance;
using core::rnd;

constexpr int highest_level = 3;

// Returns a reference, so callers both read and set the flag through it. The table follows the
// order of Illness, from 1 to 4.
bool& flag_of(GameRoot& g, Illness illness) {
    static constexpr Table<Illness, bool TurnState::*, 1, 4> flags{
        {&TurnState::腹痛フラグ, &TurnState::風邪フラグ, &TurnState::毒フラグ, &TurnState::幻覚フラグ}};
    return g.*flags[illness];
}

// All penalties follow from the flags and the two levels.
void apply_penalties(GameRoot& g) {
    // Each penalty is written afresh from the flags, never adjusted, so a repeated call changes
    // nothing and a cure needs no undoing.
    g.腹痛による体力回復妨害 = g.腹痛フラグ ? core::_腹痛による体力回復妨害 : 1;
    g.腹痛による潤い回復妨害 = g.腹痛フラグ ? core::_腹痛による潤い回復妨害 : 1;
    g.腹痛による腕力減少値 = g.腹痛フラグ ? core::_腹痛による腕力減少値 : 100;
    g.腹痛による敏捷性減少値 = g.腹痛フラグ ? core::_腹痛による敏捷性減少値 : 100;

    g.風邪による体力消費割合 = g.風邪フラグ ? core::_風邪による体力消費割合 : 0;
    g.風邪による腕力減少値 = g.風邪フラグ ? core::_風邪による腕力減少値 : 100;
    g.風邪による敏捷性減少値 = g.風邪フラグ ? core::_風邪による敏捷性減少値 : 100;

    // A level counts only while its flag is set; otherwise entry 0 of the tables applies.
    const int poison = g.毒フラグ ? g.g_毒lv : 0;
    g.毒による体力消費量 = core::m_毒ダメージ[poison];
    g.毒による腕力減少値 = core::m_毒による腕力減少値[poison];
    g.毒による敏捷性減少値 = core::m_毒による敏捷性減少値[poison];

    const int hallucination = g.幻覚フラグ ? g.g_幻覚lv : 0;
    g.幻覚による腕力減少値 = core::m_幻覚による腕力減少値[hallucination];
    g.幻覚による敏捷性減少値 = core::m_幻覚による敏捷性減少値[hallucination];
    g.幻覚による器用さ減少値 = core::m_幻覚による器用料理減少値[hallucination];
    g.幻覚による料理の腕減少値 = core::m_幻覚による器用料理減少値[hallucination];

    // Last, because it works the abilities out from the penalties set above.
    ステータス影響算出(g);
}

template <class Entry>
void note(std::optional<std::vector<Entry>>& list, const Entry& entry) {
    if (!list) list.emplace();
    list->push_back(entry);
}

// Returns whether the illness is new to her; otherwise it has got worse.
bool fall_ill(GameRoot& g, Illness illness) {
    // Read before the flag is set, or every onset would look like a worsening.
    const bool worsened = flag_of(g, illness);
    flag_of(g, illness) = true;
    // The newest illness goes to the front, and the icon in 病気表示 shows the front one.
    if (!worsened) g.g_病気arr.insert(g.g_病気arr.begin(), illness);
    note(g.g_object.病気発生フラグarr, {illness, worsened});
    apply_penalties(g);
    return !worsened;
}

// So that the diary tells of the illness after the meal that caused it.
TimeTriplet a_minute_later(const GameRoot& g) {
    return core::日時分算出(g, 1);
}

DiaryDetails source_of_toxin(const GameRoot& g) {
    constexpr int food = 1;
    constexpr int battle = 2;
    // The reason tells what the id refers to: g.id in battle, the chosen item otherwise.
    if (g.scene == Scene::battle) return {.id = g.id, .reason = battle};
    return {.id = g.g_object.選択アイテムid, .reason = food};
}

void roll_stomach_ache(GameRoot& g) {
    if (!chance(g, g.腹痛確率) || g.腹痛フラグ || g.腹痛値 <= 0 || g.感情 == Emotion::野生化) return;
    ++g.g_称号関連obj.腹痛回数;
    fall_ill(g, Illness::stomach_ache);
    if (g.g_object.飲食時) {
        mind::rec(g, "di_st", {.id = g.g_object.選択アイテムid}, a_minute_later(g));
    } else {
        mind::rec(g, "di_st2", {.id = base::code(g.g_object.飲んだ水質)}, a_minute_later(g));
    }
    // The value is lifted to at least 20, while the chance is halved and rounded down: 35 becomes
    // 17.
    g.腹痛値 = std::max(g.腹痛値, 20.0);
    g.腹痛確率 = std::floor(g.腹痛確率 / 2);
}

void roll_cold(GameRoot& g) {
    if (!chance(g, g.風邪確率) || g.風邪フラグ || g.風邪値 <= 0) return;
    ++g.g_称号関連obj.風邪回数;
    fall_ill(g, Illness::cold);
    mind::rec(g, "di_co", {.weather = base::code(g.天候), .時間帯id = base::code(g.g_時間帯)});
    g.風邪値 += 50;
    g.風邪確率 = std::floor(g.風邪確率 / 2);
}

int draw_poison_minutes(GameRoot& g, int level, int doses) {
    const core::PoisonHours& hours = core::m_毒時間arr[std::clamp(level, 0, highest_level)];
    // The doses multiply only the random part. A base of 4 hours, a draw of 3 and 2 doses make 10
    // hours, or 600 minutes.
    return (hours.base + rnd(g, hours.range) * doses) * core::minutes_per_hour;
}

// A second poisoning prolongs the first.
void move_poison_end(GameRoot& g, int minutes) {
    // Counts from the end already set, or from now if there is none. Negative minutes bring the
    // end forward.
    const int end = g.g_毒時間arr ? core::日時分を分に(*g.g_毒時間arr) : core::now_minutes(g);
    g.g_毒時間arr = core::分を日時分に(end + minutes);
}

void roll_poison(GameRoot& g) {
    // Resistance comes straight off the chance: 60 against 15 leaves 45, and she is poisoned on a
    // draw below 45.
    if (g.g_object.毒p - g.毒抵抗値 <= rnd(g, 100)) return;
    ++g.g_称号関連obj.毒回数;
    // The new dose's level replaces the old one, even when it is lower.
    g.g_毒lv = std::clamp(g.g_object.毒lv, 0, highest_level);
    move_poison_end(g, draw_poison_minutes(g, g.g_毒lv, 1));
    if (fall_ill(g, Illness::poison)) mind::rec(g, "di_po", source_of_toxin(g), a_minute_later(g));
}

void roll_hallucination(GameRoot& g) {
    if (!chance(g, g.g_幻覚p)) return;
    ++g.g_称号関連obj.幻覚回数;
    // A further dose while she is hallucinating counts one level higher, up to 3.
    g.g_幻覚lv = std::clamp(g.g_object.幻覚lv + (g.幻覚フラグ ? 1 : 0), 0, highest_level);
    const int dose = core::m_幻覚値arr[g.g_幻覚lv];
    // Spreads the dose from half to about one and a half times: a dose of 40 with a draw of 30
    // adds 40 + 10 = 50.
    g.幻覚値 += dose + std::floor(rnd(g, dose) - dose / 2.0);
    if (fall_ill(g, Illness::hallucination)) mind::rec(g, "di_ha", source_of_toxin(g));
}

// Getting over an illness usually hardens her against it. Returns whether it did.
bool build_resistance(GameRoot& g, int& resistance, int most) {
    // The resistance is the caller's own counter, raised by one at a time and never past the given
    // limit.
    if (!chance(g, 80) || resistance >= most) return false;
    ++resistance;
    return true;
}

}  // namespace

bool is_ill(GameRoot& g, Illness illness) {
    return flag_of(g, illness);
}

void 病気発生判定(GameRoot& g, Illness illness) {
    const auto& cured = g.g_object.病気治ったフラグ;
    // An illness cured in this action cannot return in it. It still stands in g_病気arr until 病気除外,
    // so a new onset would enter it twice.
    if (cured && base::contains(*cured, illness)) return;
    switch (illness) {
        case Illness::stomach_ache:
            return roll_stomach_ache(g);
        case Illness::cold:
            return roll_cold(g);
        case Illness::poison:
            return roll_poison(g);
        case Illness::hallucination:
            return roll_hallucination(g);
    }
}

void cure(GameRoot& g, Illness illness) {
    flag_of(g, illness) = false;
    if (illness == Illness::poison) {
        // Without this, a later poisoning would count from the old end instead of from now.
        g.g_毒時間arr.reset();
        g.g_毒lv = 0;
    }
    if (illness == Illness::hallucination) g.g_幻覚lv = 0;
    note(g.g_object.病気治ったフラグ, illness);
    apply_penalties(g);
}

void 毒回復判定(GameRoot& g) {
    // A poisoning with no end time is cured at once; one with an end time waits until it is due.
    if (!g.毒フラグ || (g.g_毒時間arr && !is_due(g, g.g_毒時間arr))) return;
    cure(g, Illness::poison);
    if (build_resistance(g, g.毒抵抗値, 20)) g.g_object.毒抵抗up = true;
}

void 不定時毒回復判定(GameRoot& g, int lv) {
    if (!g.毒フラグ) return;
    // Each item taken adds to the random part of the relief. The end may move into the past, and
    // the check that follows then cures her at once.
    move_poison_end(g, -draw_poison_minutes(g, lv, g.g_object.個数.value_or(1)));
    毒回復判定(g);
}

void 幻覚回復判定(GameRoot& g) {
    if (!g.幻覚フラグ || g.幻覚値 > 0) return;
    cure(g, Illness::hallucination);
    if (build_resistance(g, g.g_幻覚抵抗値, 25)) g.g_object.幻覚抵抗up = true;
}

void wear_off(GameRoot& g, int relief) {
    毒回復判定(g);
    // Lowered before the check, so a hallucination whose value runs out here passes in this same
    // call.
    幻覚増減(g, -relief, -relief);
    幻覚回復判定(g);
}

void restore_illnesses(GameRoot& g) {
    using enum Illness;
    // Goes through all four so that flags missing from the list are cleared too. The levels of
    // poison and hallucination must already be restored, because apply_penalties reads them.
    for (const Illness illness : {stomach_ache, cold, poison, hallucination}) {
        flag_of(g, illness) = base::contains(g.g_病気arr, illness);
    }
    apply_penalties(g);
}

void 病気除外(GameRoot& g, const std::vector<Illness>& cured) {
    for (const Illness illness : cured) std::erase(g.g_病気arr, illness);
}

}  // namespace turn
