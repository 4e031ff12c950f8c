/*
 * Plays the opening, the ending and the game-over screen as step tables on the cover's engine,
 * with closures that say what the steps do. The opening and the ending share their helpers: the
 * picture's y is both the scroll and the clock, and captions change when it reaches fixed marks. A
 * tap handler is bound once the first wait is over, and take_down unbinds it and restores the
 * picture's alpha for the next play. The opening leads on to the launch messages, while the ending
 * waits for a tap and the game-over screen for a button.
 */
#include "game/ui/sequences.h"

#include <memory>

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/results/restart.h"
#include "game/results/result_screen.h"
#include "game/title/launch_messages.h"
#include "game/ui/animations.h"
#include "game/ui/buttons.h"
#include "game/ui/cover.h"
#include "game/ui/music.h"
#include "game/ui/trace.h"

namespace ui {
namespace {

// The opening and the ending scroll a tall picture down, one unit a tick, behind changing captions.

constexpr double caption_fade = 0.2;
constexpr int opening_length = 200;

// How far the picture has scrolled when a caption begins to fade, and when the next one replaces it.
struct Cue {
    int fades_after = 0;
    int ends_at = 0;
};

// Cues are absolute positions of the picture, not lengths. With {60, 80} the caption fades in
// while y is 0 to 60 and out from 61, and the next text is set on the tick that brings y to 80.
constexpr Cue opening_cues[] = {{60, 80}, {140, 160}};
constexpr Cue ending_cues[] = {{10, 20}, {50, 60}, {70, 80}, {90, 100}, {130, 140}};
constexpr std::string_view ending_steps[] = {"ed_mes1", "ed_mes2", "ed_mes3", "ed_mes4", "ed_mes5"};
constexpr std::size_t traced_caption_changes = 4;  // of the ending

std::vector<std::string> g_ed_mes(const GameRoot& g) {
    return {
        g.名前 + "は、ごく普通のミルネアとして、平穏な毎日を送っていた。",
        "けれど、同じ年頃の女の子が夢中になる歌も、流行りの服も、おしゃべりも、なんだか退屈だった。",
        "「もう一度、無人島に行きたいな…」",
        "あの島で過ごした日々が、\nいつまでも頭から離れなかった。",
        "むせかえるような緑、たくましい動物たち、そして降るような満天の星空。",
        "「決めた。今度は新しい島に行ってみよう！」\n待ちに待った夏休みが始まる。　Fin",
    };
}

stage::Element& caption(GameRoot& g) {
    return g.win_oped_mes["mc_oped_mes"];
}

void set_caption(GameRoot& g, std::string text) {
    caption(g).set_alpha(0);
    caption(g)["tf_msg"].set_text(std::move(text));
}

void show_picture(GameRoot& g, std::string_view picture) {
    g.mc_oped.set_y(0);
    g.mc_oped[picture].show();
    g.mc_oped.show();
}

void take_down(GameRoot& g, std::string_view picture, Handler skip) {
    g.platform.timers.stop(g.t_time);
    g.mc_oped.hide();
    g.mc_oped.set_alpha(1);
    g.mc_oped[picture].hide();
    core::unbind(g.mc_oped, skip);
    caption(g).remove();
}

// The picture stands still for a moment, during which a tap does nothing.
StepAction begin_scroll(GameRoot& g, std::string text, Handler skip, int music) {
    // Runs after begin_scroll has returned, so the text is copied into the closure. The caption
    // element has to be added before set_caption looks it up.
    return {.complete = [&g, text, skip, music] {
        g.win_oped_mes.add("cl_mc_mes", "mc_oped_mes");
        set_caption(g, text);
        core::bind(g, g.mc_oped, skip);
        play_bgm(g, music);
    }};
}

// Returns whether the picture has reached the end of the cue.
bool scroll(GameRoot& g, Cue cue) {
    // The y from before this tick's move picks the direction of the fade. At 0.2 a tick the
    // caption needs about five ticks either way.
    fade(caption(g), g.mc_oped.y() <= cue.fades_after ? caption_fade : -caption_fade);
    g.mc_oped.set_y(g.mc_oped.y() + 1);
    return g.mc_oped.y() >= cue.ends_at;
}

// A non-empty tag goes into the trace, with the scroll, when the caption changes.
StepAction scroll_to_caption(GameRoot& g, Cue cue, std::string next_text, std::string tag = {}) {
    return {.tick = [&g, cue, next_text, tag] {
        if (!scroll(g, cue)) return false;
        if (!tag.empty()) tracehis(g, base::cat(tag, " mc_oped.y=", g.mc_oped.y()));
        set_caption(g, next_text);
        return true;
    }};
}

StepAction fade_away(GameRoot& g, double change) {
    return {.tick = [&g, change] {
        // The caption's result is dropped: the step ends when the picture itself is clear, after
        // about 20 ticks at 0.05 and 10 at 0.1.
        fade(caption(g), -change);
        return fade(g.mc_oped, -change);
    }};
}

// Declared ahead because end_opening unbinds the very handler that calls it.
void h_skip_opening(GameRoot& g, const stage::Event&);

void end_opening(GameRoot& g) {
    take_down(g, "mc17", h_skip_opening);
    title::起動時mes表示準備(g);
}

void h_skip_opening(GameRoot& g, const stage::Event&) {
    end_opening(g);
}

// The ending never ends by itself.
void h_leave_ending(GameRoot& g, const stage::Event&) {
    // Takes over the engine of the running ending, which has no finish of its own to lose. The
    // handler stays bound during the fade and goes with take_down.
    共通演出(g, {.table = "ed消し", .actions = {{"ed消し", fade_away(g, 0.05)}}, .finish = [&g] {
                     take_down(g, "mc21", h_leave_ending);
                     tracehis(g, "eof_ending");
                     results::終了時mes表示準備(g);
                 }});
}

// The game-over screen.

constexpr int failure_lines = 4;

// Each line sinks the picture further into dark red.
void show_failure_line(stage::Element& screen, int number) {
    screen.numbered("mc_fail_mes", number).show();
    const double kept = 1 - 0.15 * number;
    const double red = 0.2 * number;
    screen["mc43"].set_tint({.multiplier = {kept, kept, kept}, .offset = {red * 96, red * 26, red * 26}});
}

void offer_ways_on(GameRoot& g, stage::Element& screen) {
    screen["btn_gotoresult"].show();
    bind_button(g, screen["btn_gotoresult"], results::h_btn_gotoresult_fr_go);
    if (!g.g_playerdata.savedataexist) return;
    screen["btn_restart"].show();
    bind_button(g, screen["btn_restart"], results::h_btn_restart_fr_go);
    screen["mc_caution"].set_visible(g.g_gameinfo.op_nonscore);
}

}  // namespace

void op準備(GameRoot& g) {
    show_picture(g, "mc17");
    const auto text = [](std::size_t number) { return std::string(core::g_op_mes[number]); };
    共通演出(g, {.table = "op",
                 .actions = {{"op不動待ち", begin_scroll(g, text(0), h_skip_opening, track::opening)},
                             {"op_mes1", scroll_to_caption(g, opening_cues[0], text(1))},
                             {"op_mes2", scroll_to_caption(g, opening_cues[1], text(2))},
                             {"op_mes3",
                              {.tick =
                                   [&g] {
                                       // Both marks are 200, so the last caption fades in and
                                       // never out here; it goes with the picture in the next
                                       // step.
                                       return scroll(g, {opening_length, opening_length});
                                   }}},
                             {"op消し", fade_away(g, 0.1)}},
                 .finish = [&g] { end_opening(g); }});
}

void ed準備(GameRoot& g) {
    tracehis(g, "f_ending");
    show_picture(g, "mc21");
    tracehis(g, base::cat("mc_oped.y=", g.mc_oped.y()));

    const std::vector<std::string> texts = g_ed_mes(g);
    Presentation ending{
        .table = "ed", .actions = {{"ed不動待ち", begin_scroll(g, texts[0], h_leave_ending, track::ending)}}};
    // Text 0 is set by begin_scroll, so there has to be one text more than cues, and a step id for
    // each cue. The fifth round takes {130, 140}, ed_mes5 and texts[5], and with its empty tag
    // leaves no trace.
    for (std::size_t next = 1; next <= std::size(ending_cues); ++next) {
        const std::string tag = next <= traced_caption_changes ? base::cat("m", next) : std::string();
        ending.actions.emplace_back(ending_steps[next - 1],
                                    scroll_to_caption(g, ending_cues[next - 1], texts[next], tag));
    }
    ending.actions.emplace_back("ed_mes6",
                                StepAction{.tick = [&g] { return fade(caption(g), caption_fade); }});
    共通演出(g, std::move(ending));
}

void vis_gameover(GameRoot& g) {
    temp_tracehis(g, "f_vis_gameover");
    stage::Element& cover = g.win_main["mc_visual"];
    stage::Element& screen = g.win_main["mc_gameover"];
    cover.set_alpha(1);
    cover.show();
    for (const char* name : {"btn_gotoresult", "btn_restart", "mc_caution"}) screen[name].hide();
    screen["mc43"].show();
    screen.show();
    temp_tracehis(g, "eof_vis_gameover");

    g.platform.timers.stop(g.evcg_time);  // it would bring the message window back
    remove_event_picture(g);

    for (int number = 1; number <= failure_lines; ++number) screen.numbered("mc_fail_mes", number).hide();
    // The count is shared because the closure outlives this call and may be copied along with its
    // std::function.
    const auto lines_shown = std::make_shared<int>(0);
    const auto next_line = [&screen, lines_shown] {
        // Returning false leaves the end of the step to its count of ticks; ticks past the fourth
        // line change nothing.
        if (++*lines_shown <= failure_lines) show_failure_line(screen, *lines_shown);
        return false;
    };
    共通演出(g, {.table = "gameover",
                 .actions = {{"go明転", fading(cover, -0.05, [&cover] { cover.hide(); })},
                             {"脱出失敗文字順次表示", {.tick = next_line}}},
                 .finish = [&g, &screen] { offer_ways_on(g, screen); }});
}

}  // namespace ui
