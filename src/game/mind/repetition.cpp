#include "game/mind/repetition.h"

#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"

namespace mind {
namespace {

constexpr int decay = 4;
constexpr int rise = 10 + decay;  // the same check takes its decay back at once

std::optional<int>* counter_of(RepeatCounters& counters, EmotionTrigger trigger) {
    using enum EmotionTrigger;
    if (trigger == 叫び) return &counters.叫び;
    if (trigger == 釣り) return &counters.釣り;
    if (trigger == 起床 || trigger == 睡眠妨害) return &counters.睡眠;
    if (trigger == 水汲み) return &counters.水汲み;
    if (trigger == 入浴) return &counters.入浴;
    return nullptr;
}

// Tells whether the counter still stands high.
bool wear_down(GameRoot& g, int& counter) {
    counter -= decay;
    return counter > 30 + core::rnd(g, 20);
}

}  // namespace

bool 連続行動(GameRoot& g, ItemId id, EmotionTrigger trigger) {
    RepeatCounters& counters = g.g_連続行動obj;
    const int units = g.g_object.makecook_num;
    if (trigger == EmotionTrigger::製作) counters.製作[id] += rise * units;
    if (trigger == EmotionTrigger::料理) counters.料理[id] += rise * units;
    if (std::optional<int>* own = counter_of(counters, trigger)) *own = own->value_or(0) + rise;

    bool high = false;
    for (auto* by_item : {&counters.製作, &counters.料理}) {
        for (int pass = base::round_int(units * 0.5); pass > 0; --pass) {
            for (auto& [item, counter] : *by_item) high |= wear_down(g, counter);
            std::erase_if(*by_item, [](const auto& entry) { return entry.second < 0; });
        }
    }
    for (auto* counter : {&counters.叫び, &counters.釣り, &counters.睡眠, &counters.水汲み, &counters.入浴}) {
        if (!*counter) continue;
        high |= wear_down(g, **counter);
        if (**counter < 0) counter->reset();
    }
    return high;
}

}  // namespace mind
