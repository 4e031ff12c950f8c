// The command page that asks whether an action has changed the heroine's emotion, and announces it.
#include <optional>
#include <utility>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/events/unlock.h"
#include "game/mind/emotion.h"
#include "game/mind/emotion_check.h"
#include "game/mind/strategy.h"
#include "game/turn/command_bar.h"
#include "game/turn/growth.h"
#include "game/turn/scene.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"
#include "game/ui/command_pages.h"
#include "game/world/encounters.h"
#include "game/world/exploration.h"

namespace ui {
namespace {

using mind::EmotionTrigger;
using enum mind::EmotionTrigger;

constexpr int exploration_lost = 2;
constexpr int heart_exp_positive = 2;
constexpr int heart_exp_negative = 5;

constexpr std::pair<std::string_view, EmotionTrigger> triggers[] = {
    {"_探索", 探索},         {"_水汲み", 水汲み}, {"_災害", 災害},         {"_大災害", 大災害},
    {"_製作", 製作},         {"_料理", 料理},     {"_迷い時", 迷い},       {"_睡眠", 起床},
    {"_睡眠妨害", 睡眠妨害}, {"_入浴", 入浴},     {"_トイレ", トイレ},     {"_戦闘受け", 戦闘受け},
    {"_戦闘攻め", 戦闘攻め}, {"_釣り", 釣り},     {"_病気発生", 病気発生}, {"_heart_p", heart_p},
    {"_heart_m", heart_m},   {"_叫び", 叫び},     {"_飲水", 飲水},         {"_飲食", 飲食},
    {"_錯乱経過", 錯乱経過},
};

// A stumble or a rainbow moves her more than the action during which it came.
std::optional<EmotionTrigger> take_trigger(GameRoot& g, std::string_view occasion) {
    if (occasion == "_探索" && g.g_object.つまずき) return つまずき;
    if (base::is_one_of(occasion, "_探索", "_到着", "_水汲み") && std::exchange(g.g_object.虹, false))
        return 虹;
    for (const auto& [name, trigger] : triggers) {
        if (name == occasion) return trigger;
    }
    return std::nullopt;
}

void adopt(GameRoot& g, Emotion emotion) {
    world::探索度減算(g, exploration_lost);
    g.g_object.感情変化済み = true;
    g.感情 = emotion;
    mind::感情効果更新(g, emotion);
    turn::ステータス影響算出(g);
    world::エンカウント更新(g, world::PoolTrigger::時間帯);
}

// Returns the line that tells of a greater heart, if it has grown.
std::string grow_heart(GameRoot& g) {
    const bool positive = mind::is_positive(g.感情);
    const int experience = positive ? heart_exp_positive : heart_exp_negative;
    if (turn::ステータスアップ(g, turn::Stat::heart, experience).empty()) return {};
    turn::ステータス表示更新(g, turn::Gauge::heart);
    return positive ? "気持ちに余裕が生まれた気がする。" : "「こんなことでめげてられないわ！」";
}

// In the middle of a battle the explanations wait for its next pause.
Script explain_unlocks(GameRoot& g) {
    g.g_object.cmdopen_mes_arr2 = events::cmdopenチェック(g, events::Situation::emotion_change);
    if (g.g_object.戦闘中 && !g.g_object.pre_bat_flag) return {};
    g.g_object.pre_bat_flag = false;
    return std::exchange(g.g_object.cmdopen_mes_arr2, {});
}

// Returns the line that tells of it, if she had to give her strategy up.
std::string drop_strategy(GameRoot& g) {
    if (g.g_strat == Strategy::balance || !mind::bars_strategy(g.感情)) return {};
    g.g_strat = Strategy::balance;
    if (!turn::is_travelling(g)) world::エンカウント更新(g, world::PoolTrigger::時間帯);
    world::探索lv表示非表示(g);
    turn::ch_btn1_bkg(g);
    return g.名前 + "は立てていた方針を守ることができなくなった。";
}

Script change_emotion(GameRoot& g, Emotion emotion) {
    adopt(g, emotion);
    Script pages;
    pages.command("ef", "感情アニメ").command("%p", "new感情");
    pages.page(base::cat(g.名前, "は", mind::emotion_name(emotion), "状態になった。"));
    pages.page(grow_heart(g));
    pages.append(explain_unlocks(g));
    pages.page(drop_strategy(g));
    return pages;
}

}  // namespace

Outcome check_emotion(GameRoot& g, std::string_view occasion) {
    const std::optional<EmotionTrigger> trigger = take_trigger(g, occasion);
    const Emotion emotion = trigger ? mind::感情チェック(g, *trigger) : g.感情;

    Script pages;
    if (emotion != g.感情) {
        pages = change_emotion(g, emotion);
    } else if (trigger == heart_m) {
        pages.page("気持ちが少しやわらいだ。");
    }
    return {Outcome::Kind::insert, pages};
}

}  // namespace ui
