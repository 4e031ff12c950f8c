/*
 * Builds the band with the new day and weather and, unless the ranking is turned off, a panel with
 * the live rank, then plays both as one presentation. The steps are looked up by name in a table,
 * so each function here returns pairs of step name and action, and the names must match the
 * table's. Those actions hold references to the band and the panel, which therefore have to stay
 * in place until the presentation ends or is stopped.
 */
#include "game/ui/day_banner.h"

#include "base/list.h"
#include "base/number.h"
#include "game/core/game_root.h"
#include "game/results/interim_rank.h"
#include "game/ui/digits.h"
#include "game/ui/presentation.h"

namespace ui {
namespace {

using Trend = LiveRank::Trend;

constexpr double band_hidden_y = -285;
constexpr double band_shown_y = -196;
constexpr double band_speed = 2;
constexpr double fade_speed = 0.04;
constexpr int first_day_change = 2;

// The frames of the panel's background and sentence.
enum class Headline { long_rank = 1, short_rank = 2, leap = 3, participants = 4, unknown = 5 };

// Frames count from one, so the weather's code is raised by one.
int weather_frame(const GameRoot& g) {
    return base::code(g.天候) + 1;
}

void show_headline(stage::Element& panel, Headline headline) {
    panel["mc_back"].go_to(base::code(headline));
    panel["mc_back.mc_bun"].go_to(base::code(headline));
}

void show_trend(stage::Element& panel, Trend trend) {
    panel["mc_arrow"].go_to(base::code(trend));
    stage::Element& heroine = panel["mc_arrow.mc_chara"];
    // The body has two poses and the face a third for a fall: down gives face 3 on pose 1, up and
    // leap give 2 throughout, and the rest give 1.
    const int pose = base::is_one_of(trend, Trend::up, Trend::leap) ? 2 : 1;
    heroine["face"].go_to(trend == Trend::down ? 3 : pose);
    heroine["cloth"].go_to(pose);
    heroine["body_skin"].go_to(pose);
}

void show_rank(GameRoot& g, stage::Element& panel) {
    const LiveRank& live = g.g_gameinfo.dam_info;
    const bool leap = live.trend == Trend::leap;
    // A leap is told by the sentence alone, without a number. Otherwise the headline follows the
    // length of the rank: 999 takes short_rank, 1000 takes long_rank.
    panel["mc_rank"].set_visible(!leap);
    if (leap) {
        show_headline(panel, Headline::leap);
    } else {
        const Headline headline = live.rank >= 1000 ? Headline::long_rank : Headline::short_rank;
        show_headline(panel, headline);
        panel["mc_rank"].go_to(base::code(headline));
        リアルタイムランク順位表示(g, live.rank);
    }
    show_trend(panel, live.trend);

    stage::Element& neighbours = panel["mc_back.mc_info"];
    neighbours["tf_info11"].set_text(live.above_name);
    neighbours["tf_info12"].set_text(live.above_score);
    neighbours["tf_info21"].set_text(live.below_name);
    neighbours["tf_info22"].set_text(live.below_score);
}

// Borrows the rank's digits for the number of participants. show_rank later overwrites everything
// set here.
void show_participants(GameRoot& g, stage::Element& panel) {
    panel["mc_rank"].show();
    show_headline(panel, Headline::participants);
    show_trend(panel, Trend::unchanged);
    リアルタイムランク順位表示(g, g.g_gameinfo.dam_true_all_num);
}

// The neighbours and the sentence take turns in the same panel. Passing false leaves mc_rank
// alone, because show_rank may have hidden it for a leap.
void show_neighbours(stage::Element& panel, bool shown) {
    if (shown) panel["mc_rank"].hide();
    panel["mc_back.mc_info"].set_visible(shown);
    panel["mc_back.mc_bun"].set_visible(!shown);
}

stage::Element& create_band(GameRoot& g) {
    stage::Element& band = g.win_main.add("cl_date_change", "mc_date_change");
    band.set_y(band_hidden_y);
    日数表示_日付変更時(g);
    band["mc_day"].set_alpha(0);
    band["mc_weather"].set_alpha(0);
    band["mc_weather.mc_weather"].go_to(weather_frame(g));
    band["mc_weather.mc_weather_name"].go_to(weather_frame(g));
    return band;
}

// The tick reports the end once the band has reached or passed its goal. At speed 2 the way down
// from -285 takes 45 ticks and ends at -195, one past band_shown_y; 45 ticks back lead to -285
// again.
StepAction slide(stage::Element& band, double speed) {
    return {.tick = [&band, speed] {
        band.set_y(band.y() + speed);
        return speed > 0 ? band.y() >= band_shown_y : band.y() <= band_hidden_y;
    }};
}

using Actions = std::vector<std::pair<std::string_view, StepAction>>;

Actions day_and_weather(GameRoot& g, stage::Element& band) {
    // The status bar's icon returns only when the band has shown the weather, so that it does not
    // give the news away first.
    const auto weather_is_known = [&g] {
        show_weather(g);
        g.win_main["mc_mainstat.mc_weather"].show();
    };
    return {
        {"日数変更黒帯表示", slide(band, band_speed)},
        {"日付表示", fading(band["mc_day"], fade_speed)},
        {"日付非表示", fading(band["mc_day"], -fade_speed)},
        {"天気表示", fading(band["mc_weather"], fade_speed, weather_is_known)},
        {"天気非表示", fading(band["mc_weather"], -fade_speed)},
        {"日数変更黒帯非表示", slide(band, -band_speed)},
    };
}

// The server could not be asked for the ranking: the panel says so where it would show her place.
Actions unknown_ranking(stage::Element& panel) {
    // Offers the same five step names as live_ranking, two of them with nothing to do, so that the
    // same tables can play either panel.
    show_headline(panel, Headline::unknown);
    show_neighbours(panel, false);
    panel["mc_rank"].hide();
    panel["mc_arrow"].go_to("none");
    panel.set_alpha(0);
    return {
        {"順位表示", fading(panel, fade_speed)},
        {"参加総数表示", fading(panel, fade_speed)},
        {"順位表示2", {}},
        {"補足表示", {}},
        {"順位非表示", fading(panel, -fade_speed, [&panel] { panel.hide(); })},
    };
}

// The first panel of a run tells how many take part before it tells her place among them.
Actions live_ranking(GameRoot& g) {
    stage::Element& panel = g.win_main.add("cl_dam", "mc_dam");
    if (g.g_dam_unknown) return unknown_ranking(panel);
    // The standing is worked out before show_rank reads it from dam_info.
    results::中間順位算出(g, results::now_score算出(g));
    show_rank(g, panel);
    show_neighbours(panel, false);
    panel.set_alpha(0);
    // Comes after show_rank to overwrite it: on day 2 the panel opens with the number of
    // participants, and the step 順位表示2 puts the rank back.
    if (g.日数 == first_day_change) show_participants(g, panel);

    return {
        {"順位表示", fading(panel, fade_speed)},
        {"参加総数表示", fading(panel, fade_speed)},
        {"順位表示2", {.complete = [&g, &panel] { show_rank(g, panel); }}},
        {"補足表示", {.complete = [&panel] { show_neighbours(panel, true); }}},
        {"順位非表示", fading(panel, -fade_speed, [&panel] { panel.hide(); })},
    };
}

}  // namespace

void 日付変更演出(GameRoot& g) {
    // Clears a banner that is still up before its element names are used again. It also shows the
    // weather icon, so the icon can only be hidden after this call.
    remove_day_banner(g);
    g.win_main["mc_mainstat.mc_weather"].hide();
    日数表示(g);

    stage::Element& band = create_band(g);
    Presentation banner{
        .table = "日数変更", .actions = day_and_weather(g, band), .finish = [&g] { remove_day_banner(g); }};
    if (!g.g_gameinfo.op_norealtimeranking) {
        // The table for day 2 differs, as its panel has the number of participants to tell first.
        banner.table = g.日数 == first_day_change ? "日数変更3" : "日数変更2";
        base::append(banner.actions, live_ranking(g));
    }
    共通演出2(g, std::move(banner));
}

void remove_day_banner(GameRoot& g) {
    // Stopped before the elements go, since the steps hold references to them.
    g.platform.timers.stop(g.dam_time);
    for (const char* name : {"mc_date_change", "mc_dam"}) {
        // Either part may be absent: the panel is not built when the ranking is turned off, and
        // nothing is there when no banner is up.
        if (stage::Element* part = g.win_main.find(name)) part->remove();
    }
    g.win_main["mc_mainstat.mc_weather"].show();
}

void show_weather(GameRoot& g) {
    g.win_main["mc_mainstat.mc_weather"].go_to(weather_frame(g));
    g.win_main["mc_bkg.mc_rain"].set_visible(g.天候 == Weather::rain);
}

}  // namespace ui
