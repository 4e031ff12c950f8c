/*
 * h_飲食決定 runs one meal as a fixed chain of steps over a shared Meal. Each step changes her values
 * in GameRoot at once and adds its lines to the scripts in the Meal, and tell joins these into one
 * script at the end. nourish comes first, because the easing of a cold needs the stamina that it
 * works out. The risks come before the remedies, so that a food which does both has its harm eased
 * within the same meal.
 */
#include "game/body/eating.h"

#include <algorithm>

#include "base/number.h"
#include "base/text.h"
#include "game/body/eat_window.h"
#include "game/body/stomach.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/core/tables/tuning.h"
#include "game/events/judgements.h"
#include "game/events/pictures.h"
#include "game/mind/diary_log.h"
#include "game/mind/intensity.h"
#include "game/results/action_score.h"
#include "game/turn/aftermath.h"
#include "game/turn/illness.h"
#include "game/ui/message.h"
#include "game/ui/pictures.h"
#include "game/ui/windows.h"
#include "game/world/exploration.h"
#include "game/world/inventory.h"

namespace body {
namespace {

using core::chance;
using core::rnd;

constexpr int minutes_to_digest = 120;

// Indexed by the form of the food, 0 to 2. tell caps higher forms at the last entry.
constexpr Table<FoodForm, const char*, 0, 2> eating_sounds{
    {"もぐもぐ。", "もぐもぐ。ごくごく。", "ごくごく。"}};

// One meal, with the parts of its script as the steps work them out.
struct Meal {
    // A reference into the item table, so the record is still there after nourish has removed the
    // eaten pieces from her stock.
    const ItemMasterRecord& food;
    int count = 1;
    int stamina = 0;  // what a stomach ache leaves of it

    Script effects{};
    std::string rumble{};
    Script mood{};
    Script stamina_rises{};
    Script other_rises{};
};

// Eating far more than she needs can stretch how long she lasts between toilets.
void overeat(GameRoot& g, int excess) {
    g.g_称号関連obj.t飲食超過量 += excess;
    g.体力 = g.最大体力;
    // With a maximum of 100, an excess of 24 ends here and one of 25 goes on.
    if (excess < g.最大体力 / 4.0) return;
    // The chance builds up over several meals, until a roll succeeds and sets it back to 0. An
    // excess of 30 adds 3 points.
    g.g_最大便意上昇p += base::round_int(excess * 0.1);
    if (!chance(g, g.g_最大便意上昇p)) return;
    g.g_最大便意上昇p = 0;
    // One hundredth of her maximum stamina, so a maximum of 200 gives a growth of 2.
    g.g_object.d便意成長 = base::round_int(g.最大体力 / 100.0);
    g.最大便意 += g.g_object.d便意成長;
}

void nourish(GameRoot& g, Meal& meal) {
    const int nourishment = meal.food.体力回復量 * meal.count;
    // Rounded for each piece and then multiplied, as is the stamina below. A value of 4 with a
    // factor of 0.7 gives 3 a piece, so 9 for three pieces.
    const int moisture = meal.count * base::round_int(meal.food.潤い回復量 * g.腹痛による潤い回復妨害);
    meal.stamina = meal.count * base::round_int(meal.food.体力回復量 * g.腹痛による体力回復妨害);
    for (int eaten = 0; eaten < meal.count; ++eaten) world::remove_first_food(g, meal.food.id);

    g.g_object.体力回復量 = base::round_int(nourishment * g.腹痛による体力回復妨害);
    // The real gains have to be noted before the values change. At 90 of 100 stamina, a meal worth
    // 25 has a real gain of 10.
    g.g_object.実渇き回復量 = std::min<double>(moisture, g.最大渇き - g.渇き);
    g.g_object.実体力回復量 = std::min(meal.stamina, g.最大体力 - g.体力);
    g.渇き = std::min<double>(g.渇き + moisture, g.最大渇き);
    g.体力 += meal.stamina;
    // Taken before overeat cuts the stamina back to the maximum, after which the surplus could no
    // longer be read from it.
    const int excess = g.体力 - g.最大体力;
    if (excess > 0) overeat(g, excess);

    results::zscore(g, results::ScoredAction::食事);
    // The nourishment counts in full here even when an ache lessens what she gains from it, while
    // the moisture is already lessened. A double keeps the divisions below from dropping
    // fractions.
    const double bulk = nourishment + moisture;
    queue_digestion(g, bulk / 4 + excess, bulk / (g.腹痛フラグ ? 4 : 8), minutes_to_digest);
}

Script rise_pages(std::string_view page, std::string_view news, int amount) {
    return Script{}.command("%p", page).say(base::cat(news, amount, "上がった！！"));
}

// Every further helping adds a tenth to the chance.
bool rise_comes(GameRoot& g, const Meal& meal, int percent) {
    // A chance of 20 stays 20 for one piece and becomes 24 for three. Foods without the effect
    // roll no dice.
    return percent > 0 && chance(g, percent * (9 + meal.count) / 10.0);
}

void raise_stamina(GameRoot& g, Meal& meal, int amount) {
    // A list, because roll_rises and roll_treat can each add a rise in the same meal. The amounts
    // stand in the same order as the pages in `stamina_rises`.
    g.g_object.hp_up_val.push_back(amount);
    meal.stamina_rises.append(rise_pages("飲食hp_up", "なんと体力が", amount));
}

// Some foods weaken her, but never down to the strength that she started with.
void change_strength(GameRoot& g, Meal& meal) {
    // A gain is rolled up to `st_up`, but a loss is taken as it stands.
    const int change = meal.food.st_up > 0 ? rnd(g, meal.food.st_up) : meal.food.st_up;
    if (change > 0) {
        meal.other_rises.append(rise_pages("飲食st_up", "なんと腕力が", change));
    } else if (g.最大腕力 + change > g.g_成長.初期st) {
        meal.other_rises.command("%p", "飲食st_up").say(base::cat("腕力が", -change, "下がってしまった！！"));
    } else {
        return;
    }
    g.g_object.st_up_val = change;
    g.exp腕力 = 0;
}

// Stamina and the abilities grow when their pages are read, resistance and moisture at once.
void roll_rises(GameRoot& g, Meal& meal) {
    const ItemMasterRecord& food = meal.food;
    // Rolls the amount once for both the page and the caller, so that the text and the stored
    // value agree.
    const auto announce = [&](std::string_view page, std::string_view news, int most) {
        const int amount = rnd(g, most);
        meal.other_rises.append(rise_pages(page, news, amount));
        return amount;
    };
    if (rise_comes(g, meal, food.hp_up_p)) {
        raise_stamina(g, meal, rnd(g, food.hp_up));
        g.exp体力 = 0;
    }
    if (rise_comes(g, meal, food.st_up_p)) change_strength(g, meal);
    if (rise_comes(g, meal, food.ag_up_p)) {
        g.g_object.ag_up_val = announce("飲食ag_up", "なんと敏捷性が", food.ag_up);
        g.exp敏捷性 = 0;
    }
    if (rise_comes(g, meal, food.de_up_p)) {
        g.g_object.de_up_val = announce("飲食de_up", "なんと器用さが", food.de_up);
        g.exp器用さ = 0;
    }
    if (rise_comes(g, meal, food.co_up_p)) {
        g.g_object.co_up_val = announce("飲食co_up", "なんと料理の腕が", food.co_up);
        g.exp料理の腕 = 0;
    }
    if (rise_comes(g, meal, food.風邪抵抗_up_p)) {
        const int rise = announce("飲食風邪抵抗_up", "なんと風邪に対する抵抗力が", food.風邪抵抗_up);
        g.風邪抵抗値 = std::min(g.風邪抵抗値 + rise, core::_風邪上限値);
    }
    // nourish has already filled her up to the old maximum, so this meal's moisture does not reach
    // into the new room.
    if (rise_comes(g, meal, food.water_up_p))
        g.最大渇き += announce("飲食water_up", "なんと潤いが", food.water_up);
}

const char* bad_piece_line(int roll) {
    if (roll == 1) return "「おえっ……悪くなってるし…」";
    return roll <= 4 ? "「うっ…ちょっと腐ってるじゃん…」" : "「うっ…悪いのにあたったみたい…」";
}

void risk_stomach_ache(GameRoot& g, Meal& meal) {
    const int rise = meal.food.腹痛上昇値;
    if (rise == 0) return;
    // Rolled once for the whole meal, however many pieces she eats.
    const bool bad_piece = chance(g, 10);
    if (bad_piece) {
        g.g_object.あたったmes.say(bad_piece_line(rnd(g, 20)));
        g.腹痛抵抗値 = std::min(g.腹痛抵抗値 + 1, core::_腹痛上限値);
    }
    // With a rise of 3 and two pieces this adds 6, or 12 if one was bad. The bad piece doubles
    // only the chance, not the ache value passed on below.
    g.腹痛確率 += rise * (bad_piece ? 2 : 1) * meal.count;
    g.g_object.腹痛上昇値 = rise * illness_factor(g);
    meal.rumble = upset_stomach(g, g.g_object.腹痛上昇値 * meal.count);
}

void risk_hallucination(GameRoot& g, int level, int dose) {
    turn::幻覚増減(g, dose, dose);
    g.g_object.幻覚lv = level;
    turn::病気発生判定(g, Illness::hallucination);
}

void risk_toxins(GameRoot& g, const Meal& meal) {
    const ItemMasterRecord& food = meal.food;
    if (food.毒lv > 0) {
        g.g_object.毒lv = food.毒lv;
        g.g_object.毒p = food.毒p * meal.count * illness_factor(g);
        turn::病気発生判定(g, Illness::poison);
    }
    // A food can carry both this level and an elating one. It is then judged twice, and the second
    // call overwrites 幻覚lv.
    if (food.幻覚lv > 0) risk_hallucination(g, food.幻覚lv, food.幻覚p * meal.count);
    if (food.高揚効果lv > 0) {
        risk_hallucination(g, food.高揚効果lv, core::m_幻覚値arr[food.高揚効果lv] * meal.count);
    }
}

// A food that can warm her never cools her.
void warm_or_cool(GameRoot& g, Meal& meal) {
    const ItemMasterRecord& food = meal.food;
    if (food.温まり効果p > 0) {
        // Leaving here even when the roll fails is what keeps a warming food from reaching the
        // cooling branch.
        if (!chance(g, food.温まり効果p)) return;
        g.g_飲食温まり = {.lv = food.温まり効果lv, .分 = food.温まり効果m};
        meal.effects.command("%p", "飲食時温度更新").say("体が温まった♪");
    } else if (food.寒さ効果p > 0 && chance(g, food.寒さ効果p)) {
        g.g_飲食寒さ = {.lv = food.寒さ効果lv, .分 = food.寒さ効果m};
        meal.effects.command("%p", "飲食時温度更新").say("体温が下がった。");
    }
}

// Any meal helps a little, and more so once she has the cold.
void ease_cold(GameRoot& g, Meal& meal) {
    if (meal.food.風邪回復量 > 0) {
        g.風邪値 -= meal.food.風邪回復量 * meal.count;
        g.風邪確率 -= meal.food.風邪確率低下量 * meal.count;
        if (g.風邪フラグ) meal.effects.say("風邪が和らいだ気がする。");
    }
    // With a cold the help is at least 3, and a meal worth 50 stamina gives 5. Without one the
    // same meal gives 2, and a very small meal rounds to 0.
    const int help = base::round_int(g.風邪フラグ ? std::max(meal.stamina, 30) / 10.0 : meal.stamina / 30.0);
    g.風邪値 -= help;
    g.風邪確率 -= help;
    turn::病気閾値チェック(g, Illness::cold);
    turn::病気閾値チェック(g, Illness::stomach_ache);
}

void ease_poison(GameRoot& g, Meal& meal) {
    if (meal.food.毒回復lv == 0) return;
    turn::不定時毒回復判定(g, meal.food.毒回復lv);
    // Read after the recovery roll, so the line appears only if she is still poisoned.
    if (g.毒フラグ) meal.effects.say("毒気が抜けてきたかも。");
}

void ease_hallucination(GameRoot& g, Meal& meal) {
    const bool remedy = meal.food.幻覚回復lv > 0;
    if (remedy) {
        const int strength = core::m_幻覚値arr[meal.food.幻覚回復lv];
        // Half the strength is certain and the rest is rolled for each piece. At strength 10, a
        // roll of 4 with two pieces gives 5 + 8 = 13. Chance and value are rolled separately.
        const int off_chance = strength / 2 + rnd(g, strength) * meal.count;
        const int off_value = strength / 2 + rnd(g, strength) * meal.count;
        turn::幻覚増減(g, -off_chance, -off_value);
    }
    // Every food takes off 1 more, remedy or not, before the recovery is judged.
    turn::幻覚増減(g, -1, -1);
    turn::幻覚回復判定(g);
    if (remedy && g.幻覚フラグ) meal.effects.say("幻覚が薄れてきた。");
}

void ease_stomach_ache(GameRoot& g, Meal& meal) {
    g.腹痛確率 -= meal.food.腹痛p回復量 * meal.count;
    if (meal.food.腹痛回復量 == 0) return;
    // The ache value can sink to minus her resistance, but one that is already lower must not be
    // raised by the remedy. With a resistance of 10, a cure of 20 takes 5 to -10 and leaves -12
    // where it is.
    const double lowest = std::min<double>(g.腹痛値, -g.腹痛抵抗値);
    g.腹痛値 = std::max(g.腹痛値 - meal.food.腹痛回復量 * meal.count, lowest);
    if (g.腹痛フラグ) meal.effects.say("腹痛がやわらいだ気がする。");
    // Takes back the bad-piece line and the rumble of this same meal, which is why this step must
    // follow risk_stomach_ache.
    g.g_object.あたったmes.clear();
    meal.rumble.clear();
}

void move_her_mood(GameRoot& g, Meal& meal) {
    if (meal.food.id == core::m_味噌汁id) meal.effects.say("懐かしい味がした。");
    if (meal.food.落着効果lv > 0) {
        mind::飲食による感情効果適用(g, mind::FoodMood::落着, meal.food.落着効果lv);
        meal.mood.say("気分が落ち着いてきた。");
    }
    if (meal.food.高揚効果lv > 0) {
        mind::飲食による感情効果適用(g, mind::FoodMood::高揚, meal.food.高揚効果lv);
        meal.mood.say("気分が高まった！");
    }
}

void roll_treat(GameRoot& g, Meal& meal) {
    const ItemMasterRecord& food = meal.food;
    // The zero tests stand before the rolls, so a food without the effect uses up no dice. The
    // stamina bonus is tried only if both of these fail, so a meal gives one of the two at most.
    if ((g.g_sc.jkp > 0 && food.jkpup_dp != 0 && chance(g, food.jkpup_p)) ||
        (food.jkpup_d != 0 && chance(g, food.jkpup12_p))) {
        meal.effects.say("女子力が高まった気がする！");
        results::飲食時jkp_up(g, food.id);
    } else if (food.hp_up2 != 0 && chance(g, food.jkpup_p2)) {
        raise_stamina(g, meal, base::to_int(food.hp_up2));
    }
}

Script tell(GameRoot& g, const Meal& meal) {
    Script script = ui::pictures_on(g) ? events::ev_cg判定_密林(g) : Script{};
    const bool pictured = !script.empty();
    mind::rec(g, "do_eat", {.id = meal.food.id});

    script.page(meal.food.name + (meal.food.形状 == FoodForm::eaten ? "を食べた。" : "を飲んだ。"));
    // Without a picture, a pause of 1000 stands in its place.
    if (!pictured) script.wait(1000);
    script.command("%p", "飲食時");
    script.say(eating_sounds[std::min(meal.food.形状, FoodForm::drunk)]).append(meal.effects);
    script.page_break().append(g.g_object.あたったmes).say(meal.rumble);
    script.page_break().append(meal.mood);
    script.command("fe", "_飲食").append(turn::illness_pages());
    script.append(meal.stamina_rises).append(meal.other_rises);
    // The events are judged here, while the script is being built, so they see her as she is after
    // all the steps.
    return script.page_break().append(events::ev判定_飲食時(g));
}

}  // namespace

void h_飲食決定(GameRoot& g, const stage::Event&) {
    ui::decide(g);
    world::探索度減算(g, 3);
    // Closing the window clears the list, but the chosen food and number are kept apart from it in
    // `g_object`.
    飲食終了処理(g);
    // Both have to be full for her to refuse; a thirsty girl with full stamina still eats, and the
    // stamina then counts as overeating. The refusal comes before anything is removed from her
    // stock.
    if (g.体力 >= g.最大体力 && g.渇き >= g.最大渇き) {
        return ui::play_script(g, Script{}.say("「お腹がすいてないよ。」"));
    }

    g.g_object.飲食時 = true;
    Meal meal{.food = g.アイテムマスタ[g.g_object.選択アイテムid], .count = g.g_object.個数.value_or(1)};
    nourish(g, meal);
    roll_rises(g, meal);
    risk_stomach_ache(g, meal);
    risk_toxins(g, meal);
    warm_or_cool(g, meal);
    ease_cold(g, meal);
    ease_poison(g, meal);
    ease_hallucination(g, meal);
    ease_stomach_ache(g, meal);
    move_her_mood(g, meal);
    roll_treat(g, meal);
    ui::play_script(g, tell(g, meal));
}

}  // namespace body
