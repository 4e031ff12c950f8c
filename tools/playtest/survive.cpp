#include "playtest/survive.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <ostream>

#include "base/number.h"
#include "base/text.h"
#include "playtest/moves.h"

namespace playtest {
namespace {

using stage::Element;

constexpr const char* bar = "win_main.mc_cmdbtn1.";
constexpr const char* other_bar = "win_main.mc_cmdbtn2.";
constexpr const char* battle_bar = "win_main.mc_bat_cmdbtn.";
constexpr int ready = 3;  // the coral face of a resting choice

// The text that a group shows, as the eye reads it: that of its first field on screen.
std::string shown_text(const Element& element) {
    if (!element.on_screen()) return "";
    if (element.kind() == Element::Kind::text && !element.text().empty()) return element.text();
    for (const auto& child : element.children()) {
        std::string text = shown_text(*child);
        if (!text.empty()) return text;
    }
    return "";
}

class Player {
public:
    Player(Driver& driver, const SurvivalOptions& options) : d_(driver), options_(options) {}

    SurvivalRun play(ClubId club);

private:
    Driver& d_;
    const SurvivalOptions& options_;
    int taps_ = 0;
    int day_ = 1;
    int turns_today_ = 0;
    std::vector<std::string> read_;

    std::string text(const std::string& path) {
        Element* const found = d_.g.stage.root().find(path);
        return found ? shown_text(*found) : "";
    }
    int number(const std::string& path, int otherwise = 0) {
        return base::parse_int(text(path)).value_or(otherwise);
    }
    int gauge(const char* key) { return number(base::cat("win_main.mc_mainstat.tf_", key), 100); }

    int shown_day() {
        std::string digits;
        for (int i = 3; i >= 1; --i) digits += text(base::cat("win_main.mc_mainstat.mc_day.mc_d", i));
        return base::parse_int(digits).value_or(day_);
    }
    int shown_hour() {
        return base::parse_int(text("win_main.mc_mainstat.mc_t4") + text("win_main.mc_mainstat.mc_t3"))
            .value_or(12);
    }
    std::string frame_of(const std::string& path) {
        Element* const found = d_.g.stage.root().find(path);
        return found && found->on_screen() ? std::string(found->label()) : "";
    }

    bool can(const std::string& path) { return d_.can_tap(path); }
    bool tap(const std::string& path) {
        if (!can(path)) return false;
        ++taps_;
        d_.tap(path);
        d_.settle();
        return true;
    }

    void note_messages() {
        for (std::string& page : d_.transcript) read_.push_back(std::move(page));
        d_.transcript.clear();
        if (read_.size() > 12) read_.erase(read_.begin(), read_.end() - 12);
    }

    // Turns pages, answers dialogs and closes windows until a bar or the end is in view.
    void come_back();
    bool at_bar() { return can(base::cat(bar, "btn_1")); }
    bool in_battle() { return d_.on_screen("win_main.mc_bat_cmdbtn"); }
    bool at_the_end() { return d_.on_screen("win_main.mc_gameover"); }

    void take_a_turn();
    void fight_or_flee();
    bool drink();
    bool eat();
    bool draw_water();
    bool rest(const char* card);
    bool craft(bool cooking);
    bool escape();
    bool pick_first_row(const std::string& list);
    bool open_other_commands();
    void trace(const char* action);
    std::map<std::string, int> made_;
};

void Player::come_back() {
    for (int guard = 0; guard < 200; ++guard) {
        d_.settle();
        note_messages();
        if (at_the_end() || at_bar() || in_battle()) return;
        if (tap("win_main.btn_msg_next") || tap("win_main.mc_msg")) continue;
        if (tap("win_dialog.btn_decide") || tap("win_dialog.btn_1") || tap("win_dialog.btn_tapable"))
            continue;
        if (tap("win_main.mc_common.btn_back") || tap("win_main.mc_common.btn_back2") ||
            tap("win_main.btn_cancel"))
            continue;
        if (tap(base::cat(other_bar, "btn_7"))) continue;
        bool cancelled = false;
        for (const std::string& target : d_.targets()) {
            if (target.ends_with(".btn_cancel") && tap(target)) {
                cancelled = true;
                break;
            }
        }
        if (cancelled) continue;
        const auto targets = d_.targets();
        if (targets.empty()) throw std::runtime_error("nothing to tap and nothing pending");
        std::string listing = base::join(targets, " ");
        throw std::runtime_error("lost on a screen with " + listing);
    }
    throw std::runtime_error("cannot find the way back to the command bar");
}

bool Player::pick_first_row(const std::string& list) {
    for (int i = 1; i <= 6; ++i) {
        if (!tap(base::cat(list, ".li_", i, ".btn_decide"))) continue;
        tap("win_main.mc_eat_subwin.btn_decide");
        return true;
    }
    return false;
}

bool Player::open_other_commands() {
    if (can(base::cat(other_bar, "btn_7"))) return true;
    return frame_of(base::cat(bar, "btn_4.mc_cmdbtn_title")) == "他の行動" && tap(base::cat(bar, "btn_4")) &&
           can(base::cat(other_bar, "btn_7"));
}

bool Player::drink() {
    if (!tap(base::cat(bar, "btn_3"))) return false;
    bool done = false;
    if (tap("win_main.mc_eat.btn_3")) {
        done = pick_first_row("win_main.mc_list");
    } else if (can("win_main.mc_eat.mc_drink.btn_drink")) {
        done = tap("win_main.mc_eat.mc_drink.btn_drink");
    }
    come_back();
    return done;
}

bool Player::eat() {
    if (!tap(base::cat(bar, "btn_3"))) return false;
    bool done = tap("win_main.mc_eat.btn_2") && pick_first_row("win_main.mc_list");
    if (!done) {
        come_back();
        if (!tap(base::cat(bar, "btn_3"))) return false;
        done = tap("win_main.mc_eat.btn_1") && pick_first_row("win_main.mc_list");
    }
    come_back();
    return done;
}

bool Player::rest(const char* card) {
    if (!tap(base::cat(bar, "btn_2"))) return false;
    const std::string choice = base::cat("win_main.mc_rest.", card, ".btn_decide");
    const bool done = can(choice) && d_.element(choice + ".mc_btn").frame() == ready && tap(choice);
    if (done) pick_first_row("win_main.mc_list");
    come_back();
    return done;
}

bool Player::draw_water() {
    for (const int source : {3, 5, 1, 2, 4}) {
        if (!open_other_commands() || !tap(base::cat(other_bar, "btn_1"))) {
            come_back();
            return false;
        }
        if (!tap(base::cat("win_main.mc_water.btn_", source)) ||
            !can("win_main.mc_getwaterlist.btn_decide")) {
            come_back();
            continue;
        }
        for (int i = 1; i <= 5; ++i) tap(base::cat("win_main.mc_getwaterlist.li_", i, ".btn_tapable"));
        const bool done = tap("win_main.mc_getwaterlist.btn_decide");
        come_back();
        if (done) return true;
    }
    return false;
}

bool Player::craft(bool cooking) {
    bool made = false;
    for (const int category : cooking ? std::vector{4, 5, 6} : std::vector{1, 2, 3}) {
        for (int row = 1; row <= 6 && !made; ++row) {
            if (frame_of(base::cat(bar, "btn_5.mc_cmdbtn_title")) != "製作料理" ||
                !tap(base::cat(bar, "btn_5")) || !tap(base::cat("win_main.mc_make.btn_", category))) {
                come_back();
                return made;
            }
            const std::string line = base::cat("win_main.mc_list.li_", row);
            const std::string name = text(line + ".tf_name");
            if (name.empty() || (!cooking && made_[name] >= 2) || !tap(line + ".btn_decide") ||
                !can("win_main.mc_mc_sw.btn_decide")) {
                come_back();
                if (name.empty()) break;
                continue;
            }
            tap("win_main.mc_mc_sw.btn_decide");
            if (can("win_main.mc_mc_sw.btn_decide")) {
                come_back();
                continue;
            }
            ++made_[name];
            made = true;
            come_back();
        }
    }
    return made;
}

bool Player::escape() {
    if (!open_other_commands()) return false;
    const std::string button = base::cat(other_bar, "btn_5");
    if (!can(button) || d_.element(button + ".mc_btn").frame() != 1) {
        come_back();
        return false;
    }
    tap(button);
    come_back();
    return true;
}

void Player::fight_or_flee() {
    const bool strong = gauge("hp") > 60;
    const std::string fight = base::cat(battle_bar, "btn_1");
    const std::string flee = base::cat(battle_bar, "btn_2");
    if (strong && frame_of(fight) == "戦う" && tap(fight)) return;
    if (frame_of(flee) == "逃げる" && tap(flee)) return;
    if (tap(fight) || tap(flee)) return;
    come_back();
}

void Player::trace(const char* action) {
    if (options_.trace) *options_.trace << "  " << action << "\n";
}

void Player::take_a_turn() {
    const int hour = shown_hour();
    const bool night = hour >= 20 || hour < 5;
    ++turns_today_;
    if (gauge("water") < 50 && (drink() || draw_water())) return trace("drink");
    if (gauge("hp") < 120 && (eat() || craft(true))) return trace("eat");
    if (gauge("toilet") < 35 && rest("mc_toilet")) return trace("toilet");
    if (gauge("health") < 40 && rest("mc_shower")) return trace("wash");
    if ((night || gauge("sleep") < 25) && rest("mc_sleep")) return trace("sleep");
    if (turns_today_ % 8 == 1 && escape()) return trace("escape");
    if (turns_today_ % 8 == 1 && craft(false)) return trace("craft");
    if (turns_today_ % 8 == 4 && draw_water()) return trace("water");
    trace("explore");
    tap(base::cat(bar, "btn_1"));
    come_back();
}

SurvivalRun Player::play(ClubId club) {
    SurvivalRun run;
    run.club = club;
    reach_title(d_);
    start_run(d_, club);
    d_.transcript.clear();
    while (taps_ < options_.tap_limit) {
        come_back();
        if (at_the_end()) break;
        if (shown_day() != day_) turns_today_ = 0;
        day_ = shown_day();
        run.days = std::max(run.days, day_);
        if (day_ > options_.day_limit) break;
        if (in_battle()) {
            fight_or_flee();
            continue;
        }
        if (options_.trace) {
            *options_.trace << "day " << day_ << " " << shown_hour() << "時 hp " << gauge("hp") << " sleep "
                            << gauge("sleep") << " water " << gauge("water") << " health " << gauge("health")
                            << " toilet " << gauge("toilet") << "\n";
        }
        take_a_turn();
    }
    run.last_messages = read_;
    if (at_the_end()) {
        run.ending = "死亡";
    } else {
        run.ending = "打ち切り";
    }
    return run;
}

}  // namespace

SurvivalRun play_to_the_end(Driver& driver, ClubId club, const SurvivalOptions& options) {
    return Player(driver, options).play(club);
}

void survive(std::uint64_t first, std::uint64_t last, const std::vector<ClubId>& clubs,
             const SurvivalOptions& options, std::ostream& out) {
    for (const ClubId club : clubs) {
        for (std::uint64_t seed = first; seed <= last; ++seed) {
            Options game;
            game.seed = seed;
            Driver driver(game);
            SurvivalRun run = play_to_the_end(driver, club, options);
            run.seed = seed;
            out << "club " << club << " seed " << seed << " day " << run.days << " " << run.ending << " "
                << run.cause << "\n";
            for (const auto& m : run.last_messages) out << "   | " << m << "\n";
            out.flush();
        }
    }
}

}  // namespace playtest
