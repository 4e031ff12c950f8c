#include "game/mind/strategy.h"

#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"
#include "game/mind/diary_log.h"
#include "game/mind/handbook.h"
#include "game/turn/command_bar.h"
#include "game/turn/scene.h"
#include "game/turn/status_display.h"
#include "game/ui/buttons.h"
#include "game/ui/message.h"
#include "game/world/encounters.h"
#include "game/world/exploration.h"

namespace mind {
namespace {

using base::cat;
using base::code;

struct StrategyWords {
    const char* name;
    std::array<const char*, 2> resolve;
    const char* note = "";
};

constexpr Table<Strategy, StrategyWords, 0, 4> words{{{
    {"バランス", {"「自然体で探索していこう！」", "「今は方針を立てなくてもいいわね。」"}},
    {"素材採集",
     {"「とにかく今は素材を優先しよう！」", "「よしっ！素材を優先して集めるぞっ！」"},
     // clang-format off
     "※取得補助設備と併用することで効果が高まります。また、もともと落ちている素材が少ない/無い状況では、効果が無い場合があります。"},
    {"食料調達",
     {"「とにかく今は食べ物を優先しよう！」", "「よしっ！食料を優先して集めるぞっ！」"},
     "※取得補助設備と併用することで効果が高まります。また、もともと落ちている食料が少ない/無い状況では、効果が無い場合があります。"},
    // clang-format on
    {"狩猟", {"「動物を探すのを最優先に行動しよう！」", "「とにかく獲物を見つけて仕留めるぞっ！」"}},
    {"開拓",
     {"「現在地に何があるかを調べてみよう！」", "「現在地の地理を把握しよう！」"},
     "※開拓補助設備と併用することで、開拓効果がより高くなります。"},
}}};

constexpr std::array all_strategies{Strategy::balance, Strategy::materials, Strategy::food, Strategy::hunting,
                                    Strategy::surveying};

constexpr int refill_delay = 240;  // minutes
constexpr int mark_off = 1;
constexpr int mark_on = 2;

int cost_of(Strategy strategy) {
    return core::m_strat_cost_obj[code(strategy)];
}

bool can_choose(const GameRoot& g, Strategy strategy) {
    return strategy == g.g_strat || g.g_kokoro >= cost_of(strategy);
}

void adopt(GameRoot& g, Strategy strategy) {
    g.g_strat = strategy;
    g.g_his_dat_arr.push_back(cat("strat=", code(strategy), "day", g.日数, "\n"));
    g.g_kokoro -= cost_of(strategy);
    if (strategy != Strategy::balance) {
        g.g_kokoro_wait += refill_delay;
        rec(g, "do_strat", {.id = code(strategy)});
    }
    world::エンカウント更新(g, world::PoolTrigger::時間帯);
    ++g.g_称号関連obj.strat_num;

    world::探索lv表示非表示(g);
    turn::ステータス表示更新(g, turn::Gauge::heart);
    turn::ch_btn1_bkg(g);
}

void announce(GameRoot& g) {
    const StrategyWords& chosen = words[g.g_strat];
    Script script;
    script.say(core::pick(g, chosen.resolve));
    script.say({cat("探索方針を", chosen.name, "型に設定しました。"), chosen.note});
    ui::play_script(g, script.command("co", "_strat"));
}

stage::Element& panel(GameRoot& g) {
    return g.win_main["mc_strat"];
}

stage::Element& row_of(GameRoot& g, Strategy strategy) {
    return panel(g).numbered("li_", code(strategy));
}

void select(GameRoot& g, Strategy chosen) {
    g.g_object.temp_strat = chosen;
    for (const Strategy strategy : all_strategies)
        row_of(g, strategy)["rb"].go_to(strategy == chosen ? mark_on : mark_off);
    panel(g)["btn_decide"].set_visible(chosen != g.g_strat);
}

void h_select_strat(GameRoot& g, const stage::Event& event) {
    const Strategy strategy{event.current.name_number()};
    if (can_choose(g, strategy)) select(g, strategy);
}

void h_strat_cancel(GameRoot& g, const stage::Event&) {
    panel(g).hide();
    g.win_main["mc_param"].show();
}

// The button shows only while the choice differs from her strategy.
void h_strat_decide(GameRoot& g, const stage::Event&) {
    param_close(g);
    adopt(g, g.g_object.temp_strat);
    announce(g);
}

void build_panel(GameRoot& g) {
    g.win_main.add("cl_strat", "mc_strat");
    for (const Strategy strategy : all_strategies) {
        stage::Element& row = row_of(g, strategy);
        row["rb"].set_visible(can_choose(g, strategy));
        if (strategy != Strategy::balance)
            row["tf_cost"].set_text(cat("-", cost_of(strategy), "/", g.g_kokoro));
        ui::bind_button(g, row, h_select_strat);
    }
    select(g, g.g_strat);
    ui::bind_button(g, panel(g)["btn_cancel"], h_strat_cancel);
    ui::bind_button(g, panel(g)["btn_decide"], h_strat_decide);
}

void refuse(GameRoot& g, std::string reason) {
    param_close(g);
    ui::play_script(g, Script().say(std::move(reason)));
}

}  // namespace

bool bars_strategy(Emotion emotion) {
    using enum Emotion;
    return base::is_one_of(emotion, 必死, 無気力, 錯乱, 野生化);
}

void h_param_strat(GameRoot& g, const stage::Event&) {
    g.win_main["mc_param"].hide();
    if (turn::is_travelling(g)) return refuse(g, "探索中ではないので方針は適用されず、変更もできません。");
    if (bars_strategy(g.感情)) return refuse(g, cat("今の", g.名前, "は、方針を立てられる状態では無い。"));
    if (g.win_main.find("mc_strat") == nullptr) build_panel(g);
    panel(g).show();
}

}  // namespace mind
