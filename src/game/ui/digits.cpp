/*
 * Turns numbers into clip frames: a value becomes text, and each character picks the frame of one
 * clip. Most displays go through draw_number, which fills a fixed row of places from the right,
 * while the clock and the ranking rows set their clips digit by digit. Nothing is remembered
 * between calls, so a display changes only when its function is called again.
 */
#include "game/ui/digits.h"

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"

namespace ui {
namespace {

constexpr int minus_frame = 11;
constexpr int day_places = 3;
constexpr int live_rank_places = 5;
constexpr int score_places = 6;

// The day counter moves right as it grows.
constexpr double day_counter_x = 112;
constexpr double day_digit_width = 18;

// Counts characters, so a minus sign takes a place too: -12 has length 3.
int length_of(int number) {
    return base::count(base::cat(number));
}

void draw_digit(stage::Element& clip, int digit) {
    clip.go_to(digit + 1);
}

// Place 1 is the last character. With three places, -12 puts 2 in place 1 (frame 3), 1 in place 2
// (frame 2) and the minus in place 3 (frame 11). Text longer than the places loses its leftmost
// characters, so callers with a limit test the length first.
void draw_number(stage::Element& display, std::string_view prefix, int places, int number) {
    const std::string text = base::cat(number);
    for (int place = 1; place <= places; ++place) {
        stage::Element& clip = display.numbered(prefix, place);
        const int position = base::count(text) - place;
        // Places left of the text are hidden, and shown again once the number grows into them.
        clip.set_visible(position >= 0);
        if (position < 0) continue;
        if (text[position] == '-') {
            clip.go_to(minus_frame);
        } else {
            draw_digit(clip, text[position] - '0');
        }
    }
}

// Takes a rank from 0 to 99, since no more than two characters are read. In 42 the 4 goes to
// `mc_rank2` and the 2 to `mc_rank1`; a single digit uses `mc_rank1` alone.
void draw_rank(stage::Element& list, int rank, int row) {
    stage::Element& display = list.numbered("li_", row)["mc_rank"];
    const std::string text = base::cat(rank);
    const bool one_digit = text.size() == 1;
    display.go_to(one_digit ? 1 : 2);
    if (!one_digit) draw_digit(display["mc_rank2"], text[0] - '0');
    draw_digit(display["mc_rank1"], text[one_digit ? 0 : 1] - '0');
}

}  // namespace

void 日数表示(GameRoot& g) {
    stage::Element& counter = g.win_main["mc_mainstat.mc_day"];
    draw_number(counter, "mc_d", day_places, g.日数);
    // One digit stands at 112, two at 130 and three at 148.
    counter.set_x(day_counter_x + day_digit_width * (length_of(g.日数) - 1));
}

void 時間表示(GameRoot& g) {
    stage::Element& bar = g.win_main["mc_mainstat"];
    // Division and remainder keep the leading zero that draw_number would hide: 9:05 is drawn as
    // 0, 9, 0, 5.
    draw_digit(bar["mc_t4"], g.時間 / 10);
    draw_digit(bar["mc_t3"], g.時間 % 10);
    draw_digit(bar["mc_t2"], g.分 / 10);
    draw_digit(bar["mc_t1"], g.分 % 10);
}

void 日数表示_日付変更時(GameRoot& g) {
    draw_number(g.win_main["mc_date_change.mc_day"], "mc_d", day_places, g.日数);
}

void リアルタイムランク順位表示(GameRoot& g, int number) {
    // Returning here leaves the number drawn before in place.
    if (length_of(number) > live_rank_places) return;
    draw_number(g.win_main["mc_dam.mc_rank"], "mc_s", live_rank_places, number);
}

void スコア表示(GameRoot& g, int score, std::string_view key) {
    if (length_of(score) > score_places) return;
    stage::Element& display = g.win_main["mc_diary.mc_p1"][base::cat("mc_", key)];
    display.go_to(1);
    draw_number(display, "mc_s", score_places, score);
}

void ランク表示(GameRoot& g, int rank, int row) {
    draw_rank(g.win_main["mc_ranklist"], rank, row);
}

void ランク表示2(GameRoot& g, int rank, int row) {
    draw_rank(g.win_main["mc_pranking"], rank, row);
}

}  // namespace ui
