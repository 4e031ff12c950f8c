/*
 * Runs one command page of the script per call. The page's code is looked up in a table whose
 * entry may have an effect, which acts on the game, and a provider, which answers with an Outcome.
 * The effect comes first, then carry_out turns the Outcome into a change of the script and of
 * `g_m_key`, the position that all of this shares. Inserted pages take the place of the command
 * itself, so the next call finds the first of them at the same position.
 */
#include "game/ui/interpreter.h"

#include <utility>

#include "base/list.h"
#include "base/number.h"
#include "game/battle/blows.h"
#include "game/battle/flight.h"
#include "game/battle/outcome.h"
#include "game/battle/turns.h"
#include "game/core/game_root.h"
#include "game/events/judgements.h"
#include "game/events/unlock.h"
#include "game/results/end_of_run.h"
#include "game/results/result_screen.h"
#include "game/turn/clock.h"
#include "game/ui/animations.h"
#include "game/ui/command_pages.h"
#include "game/ui/music.h"
#include "game/ui/pager.h"
#include "game/ui/trace.h"
#include "game/world/facility_wear.h"
#include "game/world/produce.h"
#include "game/world/scenery.h"
#include "game/world/sky.h"
#include "game/world/special_terrain.h"

namespace ui {
namespace {

using enum Outcome::Kind;
using events::Situation;

// A command that asks another part of the game whether it has something to say now.
template <Script (*provider)(GameRoot&)>
Outcome ask(GameRoot& g, std::string_view) {
    // The provider is a template argument, which gives each question the signature that the table
    // stores. An empty script means there is nothing to say and the page is passed over.
    return {insert, provider(g)};
}

// Translates the page's word into a Situation; an unknown word yields the default Outcome and
// checks nothing.
Outcome unlock_commands(GameRoot& g, std::string_view place) {
    constexpr std::pair<std::string_view, Situation> situations[] = {
        {"探索", Situation::explore},
        {"製作", Situation::craft},
        {"到着", Situation::arrival},
        {"脱出", Situation::escape_means},
        {"鳥", Situation::birds},
        {"移動開始", Situation::travel_start},
        {"料理", Situation::cook},
        {"_strat", Situation::strategy},
        {"戦闘終了時", Situation::battle_won},
    };
    for (const auto& [name, situation] : situations) {
        if (name == place) return {insert, events::cmdopenチェック(g, situation)};
    }
    return {};
}

Outcome react_to_find(GameRoot& g, std::string_view) {
    Script story = events::ev判定_取得時(g, g.g_object.evアイテムid);
    if (story.empty()) return {insert};
    // carry_out sets this flag for inserted pages but not for a replacement, so it has to be set
    // before returning the story.
    g.g_object.auto_read = true;
    return {replace, std::move(story)};
}

// Uses splice, so the command page disappears even when the battle has no pages to add, and the
// page behind it moves up to the current position.
Outcome step_battle(GameRoot& g, std::string_view step) {
    if (step == "戦闘継続") return {splice, battle::h_間(g)};
    if (step == "戦闘次ターン") return {splice, battle::連続表示(g)};
    if (step == "戦闘終了") return {splice, battle::戦闘終了(g)};
    if (step == "逃げる2") return {splice, battle::逃げる2(g)};
    return {};
}

Outcome open_result_screen(GameRoot& g, std::string_view) {
    results::スコア画面オープン(g);
    return {stop};
}

void finish_run(GameRoot& g, std::string_view) {
    results::終了処理(g);
    // The death music is left out when the run ended with `クリア` set.
    if (!g.g_obj_ed.クリア) play_bgm(g, track::death);
}

void pass_time(GameRoot& g, std::string_view minutes) {
    turn::時間加算(g, base::to_int(minutes));
}

// Also leaves a skip pending. After "00" the next "11" only clears that skip and paging stays
// manual; a second "11" turns it on.
void stop_auto_paging(GameRoot& g, std::string_view) {
    g.g_object.auto_mes = false;
    g.g_object.t飛ばし = true;
}

// Met while a skip is still pending, it only cancels the skip.
void start_auto_paging(GameRoot& g, std::string_view) {
    if (!std::exchange(g.g_object.t飛ばし, false)) g.g_object.auto_mes = true;
}

// Both functions are optional. An entry with neither, such as "虹出", is a known code that does
// nothing and is stepped over.
struct Command {
    std::string_view code;
    // True for pages that may run while the text before them is still being read, so leave it
    // false for anything the player should see only on reaching the page.
    bool ahead = false;
    void (*effect)(GameRoot&, std::string_view argument) = nullptr;
    Outcome (*provider)(GameRoot&, std::string_view argument) = nullptr;
};

// The code of a page must equal an entry's code exactly. The checks that may add text run ahead,
// as does the passing of time, while effects visible on the screen wait for their turn.
constexpr Command commands[] = {
    {.code = "回収", .ahead = true, .provider = ask<world::回収mesチェック>},
    {.code = "設消", .ahead = true, .provider = ask<world::設備消失mesチェック>},
    {.code = "kb", .ahead = true, .provider = ask<world::kbチェック>},
    {.code = "co", .ahead = true, .provider = unlock_commands},
    {.code = "eア", .ahead = true, .provider = react_to_find},
    {.code = "fe", .ahead = true, .provider = check_emotion},
    {.code = "&g", .ahead = true, .provider = step_battle},
    {.code = "&d", .ahead = true, .provider = report_hazards},
    {.code = "ch", .ahead = true, .provider = faint_in_hot_spring},
    {.code = "時間", .ahead = true, .effect = pass_time},
    {.code = "%p", .effect = refresh_status},
    {.code = "ef", .effect = play_effect},
    {.code = "%s", .effect = shake_screen},
    {.code = "料理", .effect = show_result},
    {.code = "製作", .effect = show_result},
    {.code = "探索", .effect = show_result},
    {.code = "特地", .effect = [](GameRoot& g, std::string_view) { world::特殊地形表示(g); }},
    {.code = "枯渇", .effect = show_found_water},
    {.code = "戻る", .effect = return_to_start},
    {.code = "到着", .effect = [](GameRoot& g, std::string_view) { world::show_place(g); }},
    {.code = "虹出"},  // these two only mark where a rainbow or a shooting star is told
    {.code = "流星"},
    {.code = "00", .effect = stop_auto_paging},
    {.code = "11", .effect = start_auto_paging},
    {.code = "da", .effect = take_damage},
    {.code = "st", .effect = アニメ準備_ダメージ},
    {.code = "復活", .effect = revive},
    {.code = "b0", .effect = show_new_illnesses},
    {.code = "b1", .effect = show_cures},
    {.code = "d0", .effect = show_disaster_start},
    {.code = "d1", .effect = show_disaster_end},
    {.code = "e0", .effect = finish_run},
    {.code = "e1", .provider = open_result_screen},
};

Command command_of(std::string_view code) {
    for (const Command& command : commands) {
        if (command.code == code) return command;
    }
    // An unknown code gives an empty command: no effect, no provider and not ahead.
    return {};
}

// Puts the pages in the place of the current one.
void mes割込(GameRoot& g, const Script& pages) {
    std::vector<ScriptLine>& script = g.g_表示mes.lines;
    // With the position past the end there is no page to replace, and the pages are dropped.
    if (!base::has_index(script, g.g_m_key)) return;
    // erase returns the spot behind the removed page, and the insertion goes there. For A, B, C at
    // position 1, pages X and Y give A, X, Y, C, and position 1 is now X.
    script.insert(script.erase(script.begin() + g.g_m_key), pages.lines.begin(), pages.lines.end());
}

// Every branch must move the position, change the script or end the game; otherwise the next call
// would run the same command again.
void carry_out(GameRoot& g, const Outcome& outcome) {
    Script pages = 切り分けくん(g, outcome.fragment);
    switch (outcome.kind) {
        case advance:
            ++g.g_m_key;
            break;
        case insert:
            // Nothing to say: the command stays in the script, the position steps over it and
            // `through` is set.
            if (pages.empty()) {
                g.g_object.through = true;
                ++g.g_m_key;
            } else {
                mes割込(g, pages);
                g.g_object.auto_read = true;
            }
            break;
        case splice:
            // Unlike insert, empty pages still remove the command. The position must not be raised
            // then, or the page that moved up would be skipped.
            mes割込(g, pages);
            break;
        case replace:
            // The old script is discarded whole, so the position has to start again at 0.
            g.g_表示mes = std::move(pages);
            g.g_m_key = 0;
            break;
        case stop:
            g.g_object.game_end = true;
            break;
    }
}

}  // namespace

// Needs `g_m_key` to be a valid position, as at() throws otherwise. A command may have both
// functions; the provider then sees the state its effect has left.
void イベント振分(GameRoot& g) {
    const ScriptLine page = g.g_表示mes.lines.at(g.g_m_key);  // a copy: the command may rewrite the script
    tracehis(g, "func_mes str=" + page.code);
    const Command command = command_of(page.code);
    if (command.effect != nullptr) command.effect(g, page.text);
    carry_out(g, command.provider != nullptr ? command.provider(g, page.text) : Outcome{});
    tracehis(g, "endof_func_mes");
}

bool runs_ahead(const ScriptLine& page) {
    // The kind is tested first, so a text page is never taken for a command.
    return page.kind == ScriptLine::Kind::command && command_of(page.code).ahead;
}

}  // namespace ui
