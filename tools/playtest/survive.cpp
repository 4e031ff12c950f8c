#include "tools/playtest/survive.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>

#include "base/number.h"
#include "base/text.h"
#include "game/mind/diary_log.h"
#include "game/results/result_record.h"
#include "game/title/diary_text.h"
#include "game/ui/state_dump.h"
#include "protocol/result_texts.h"
#include "tools/playtest/moves.h"
#include "tools/playtest/survive_escape.h"

namespace playtest {
namespace {

using stage::Element;

constexpr const char* bar = "win_main.mc_cmdbtn1.";
constexpr const char* other_bar = "win_main.mc_cmdbtn2.";
constexpr const char* battle_bar = "win_main.mc_bat_cmdbtn.";
constexpr int ready = 3;        // the coral face of a resting choice
constexpr int hidden_cell = 7;  // a cell of the map not yet seen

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

// The first whole number in a text such as "踏破率 45%".
int whole_number_in(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto first = std::ranges::find_if(text, digit);
    const auto last = std::find_if_not(first, text.end(), digit);
    return base::parse_int(std::string_view(first, last)).value_or(0);
}

// The food of a list row, as "■ ヤシの実（ 3 ）" names it.
std::string food_name(std::string_view row) {
    if (row.starts_with("■ ")) row.remove_prefix(std::string_view("■ ").size());
    return std::string(row.substr(0, row.find("（")));
}

// What the place field and the map show of a terrain: its name, and its cell's frame (terrain + 1).
constexpr std::string_view beach = "はまべ";
constexpr int beach_frame = 5;
bool open_ground(std::string_view place) {
    return place == "漂着地点" || place == "草原" || place == beach;
}
bool open_ground(int frame) {
    return frame == 1 || frame == 2 || frame == beach_frame;
}

// What she can build for the night, best first, by the names that the recipe list shows.
constexpr std::array<std::string_view, 3> fires = {"キャンプファイヤー", "かまど", "たき火"};
constexpr std::array<std::string_view, 7> shelters = {"レンガの家",     "ログハウス", "ツリーハウス", "横穴",
                                                      "ヤシの葉の小屋", "草のテント", "葉っぱの屋根"};
constexpr std::array<std::string_view, 4> beds = {"ふかふかベッド", "葦のベッド", "ハンモック", "草のベッド"};
constexpr std::array<std::string_view, 4> barriers = {"石垣", "丸太の柵", "いばらの垣根", "鳴子"};

// What a night costs her: moisture, and stamina at each level of poison, as she learns by feeling it.
constexpr int night_moisture = 30;

// Food that keeps this many days or more is what she puts by for a crossing.
constexpr int lasting_days = 20;
constexpr std::array<int, 4> poison_at_night = {0, 20, 40, 80};

// What the foods' own descriptions say is good for each illness that the strip shows, the commonest
// first and the first-aid kit last.
struct Remedies {
    std::string_view illness;
    std::array<std::string_view, 6> foods;
};
constexpr std::array<Remedies, 4> remedies = {{
    {"毒", {"ドクダミ", "ドクダミ茶", "シジミ汁", "アザラシの胆", "薬膳スープ", "救急薬"}},
    {"腹痛", {"アロエ", "ヨモギ", "とろろ", "ヨモギ茶", "薬膳スープ", "救急薬"}},
    {"風邪", {"ショウガ", "はちみつ", "しょうが湯", "雪割草の根", "薬膳スープ", "救急薬"}},
    {"幻覚", {"クレソン", "わさび", "ハーブティー", "ドクダミ茶", "薬膳スープ", "救急薬"}},
}};

class Player : public Hands {
public:
    Player(Driver& driver, const SurvivalOptions& options) : d_(driver), options_(options) {}

    SurvivalRun play(ClubId club);

    // The taps so far, as a script that plays the same run again.
    std::string replay_script() const {
        std::string script = "title\n";
        for (const std::string& path : replay_) script += base::cat("tap ", path, "\nsettle\n");
        return script;
    }

private:
    Driver& d_;
    const SurvivalOptions& options_;
    int taps_ = 0;
    std::vector<std::string> replay_;
    int day_ = 1;
    int turns_today_ = 0;
    std::vector<std::string> read_;
    EscapePlan escape_{*this};

    Driver& driver() override { return d_; }
    std::ostream* trace() override { return options_.trace; }
    std::string text(const std::string& path) override {
        Element* const found = d_.g.stage.root().find(path);
        return found ? shown_text(*found) : "";
    }
    int number(const std::string& path, int otherwise = 0) {
        return base::parse_int(text(path)).value_or(otherwise);
    }
    int gauge(const char* key) override { return number(base::cat("win_main.mc_mainstat.tf_", key), 100); }

    int shown_day() {
        std::string digits;
        for (int i = 3; i >= 1; --i) digits += text(base::cat("win_main.mc_mainstat.mc_day.mc_d", i));
        return base::parse_int(digits).value_or(day_);
    }
    int shown_hour() {
        return base::parse_int(text("win_main.mc_mainstat.mc_t4") + text("win_main.mc_mainstat.mc_t3"))
            .value_or(12);
    }
    // The day and the time on the strip: an action that leaves them as they were has not been done.
    std::string clock() override {
        std::string shown = base::cat(shown_day(), ":");
        for (int place = 4; place >= 1; --place) shown += text(base::cat("win_main.mc_mainstat.mc_t", place));
        return shown;
    }
    std::string frame_of(const std::string& path) override {
        Element* const found = d_.g.stage.root().find(path);
        return found && found->on_screen() ? std::string(found->label()) : "";
    }

    bool can(const std::string& path) override { return d_.can_tap(path); }
    bool tap(const std::string& path) override {
        if (!can(path)) return false;
        ++taps_;
        replay_.push_back(path);
        d_.tap(path);
        d_.settle();
        return true;
    }

    void note_messages() {
        for (std::string& page : d_.transcript) {
            if (options_.trace) *options_.trace << "    | " << page << "\n";
            heed(page);
            escape_.hear(page);
            read_.push_back(std::move(page));
        }
        d_.transcript.clear();
        if (read_.size() > 12) read_.erase(read_.begin(), read_.end() - 12);
    }

    // Turns pages, answers dialogs and closes windows until a bar or the end is in view.
    void come_back() override;
    bool at_bar() { return can(base::cat(bar, "btn_1")); }
    bool in_battle() { return can(base::cat(battle_bar, "btn_1")) || can(base::cat(battle_bar, "btn_2")); }
    bool at_the_end() { return d_.on_screen("win_main.mc_gameover") || d_.on_screen("win_main.mc_diary"); }
    std::string read_the_ending();
    std::string weakest_gauge();

    void choose_club(ClubId club);
    void take_a_turn();
    void fight_or_flee();
    // What she remembers of each animal that she has fought: the most stamina that one exchange with it
    // cost her, as the gauge showed between her turns.
    std::map<std::string, int> worst_exchange_;
    std::string foe_;        // the animal before her, as the battle's lines name it
    int hp_last_turn_ = -1;  // her stamina at her last turn in this fight
    bool drink();
    bool eat() override;
    bool eat(bool spare_the_stock);
    bool eat_to_drink();
    // What each food did to her moisture when she last ate it, as the gauge showed.
    std::map<std::string, int> quenches_;
    std::string eaten_;  // the food of the row that she last picked
    std::string juice_sought_at_;
    int thirst_journey_day_ = -1;
    // What each food did to her stamina, the most that the gauge showed it give: a stomach ache or a full
    // gauge gives less, and a food that has shown her nothing yet counts as untasted.
    std::map<std::string, int> nourishes_;
    int stamina_of(const std::string& food) override {
        const auto known = nourishes_.find(food);
        return known == nourishes_.end() || known->second <= 0 ? -1 : known->second;
    }
    void taste(int water_before, int hp_before);
    bool take_remedy();
    std::string remedy_tried_at_;
    bool draw_water() override;
    bool rest(const char* card);
    bool spare_drinking_water();
    bool craft(bool cooking);
    bool escape();
    bool pick_first_row(const std::string& list, std::optional<int> keeps_under = std::nullopt);
    bool open_other_commands() override;
    bool open_water_window();
    bool travel() override { return travel(false); }
    bool travel(bool to_safety);
    int journeys_ = 0;
    bool last_was_battle_ = false;
    std::string last_seen_;
    int unchanged_ = 0;
    int drinks_since_drawing_ = 1;
    int last_hp_ = 0, last_water_ = 0, last_sleep_ = 0, last_health_ = 0, last_toilet_ = 0;
    int days_here_ = 0;
    void trace(const char* action);
    std::map<std::string, int> made_;

    // What the messages have warned of, and what she does about it.
    void heed(const std::string& page);
    int minutes_now() {
        return shown_day() * 1440 + shown_hour() * 60 +
               base::parse_int(text("win_main.mc_mainstat.mc_t2") + text("win_main.mc_mainstat.mc_t1"))
                   .value_or(0);
    }
    bool unsafe_here();
    bool unsafe(int frame);
    bool wave_due_ = false;
    std::optional<int> wave_gone_at_;  // a while after the shaking stopped
    int barrier_at_ = -1;              // the journey after which she fenced her sleeping place
    int poison_ = 0;
    bool camp_built();
    std::pair<int, int> camp_checked_ = {0, -1};
    template <std::size_t n>
    bool build(const std::array<std::string_view, n>& names);
    bool safe_to_sleep();
};

// Through the new-game wizard with the club's row, then on as after any action.
void Player::choose_club(ClubId club) {
    const std::string club_row =
        base::cat("win_title.mc_difficulty.mc_", club < 10 ? "0" : "", club, ".btn_tapable_b");
    tap("win_title.mc_title.btn_start");
    for (int guard = 0; guard < 50 && !at_bar(); ++guard) {
        tap(club_row);
        if (tap("win_dialog.btn_decide") || tap("win_title.btn_next")) continue;
        come_back();
    }
    if (!at_bar()) throw std::runtime_error("the run did not start");
    read_.clear();
}

void Player::come_back() {
    for (int guard = 0; guard < 200; ++guard) {
        d_.settle();
        note_messages();
        if (at_the_end() || at_bar() || in_battle()) return;
        if (tap("win_main.btn_msg_next") || tap("win_main.mc_msg")) continue;
        if (tap("mc_oped")) continue;  // the picture of an ending, passed with a tap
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

// The first row of a list, or of a food list the first whose shelf life ("消費期限：30日") is under
// `keeps_under` days or that she has not tasted yet.
bool Player::pick_first_row(const std::string& list, std::optional<int> keeps_under) {
    for (int i = 1; i <= 6; ++i) {
        const std::string row = base::cat(list, ".li_", i);
        const std::string name = text(row + ".tf_name");
        // One of a kind that she has never eaten, to learn what it gives her.
        if (keeps_under && whole_number_in(text(row + ".tf_explain")) >= *keeps_under &&
            nourishes_.contains(food_name(name)))
            continue;
        if (!tap(row + ".btn_decide")) continue;
        eaten_ = food_name(name);
        tap("win_main.mc_eat_subwin.btn_decide");
        return true;
    }
    return false;
}

void Player::taste(int water_before, int hp_before) {
    if (!eaten_.empty()) {
        quenches_[eaten_] = gauge("water") - water_before;
        int& nourishes = nourishes_[eaten_];
        nourishes = std::max(nourishes, gauge("hp") - hp_before);
    }
    eaten_.clear();
}

// Thirsty with nothing to drink, she eats the food that she has found to quench her thirst best.
bool Player::eat_to_drink() {
    constexpr int juicy = 10;
    const std::string hour = clock().substr(0, clock().size() - 2);
    if (juice_sought_at_ == hour ||
        std::ranges::none_of(quenches_, [](const auto& food) { return food.second >= juicy; }))
        return false;
    juice_sought_at_ = hour;
    struct Find {
        int gain = juicy - 1;
        const char* shelf = nullptr;
        int page = 0, row = 0;
    } best;
    for (const char* shelf : {"win_main.mc_eat.btn_1", "win_main.mc_eat.btn_2"}) {
        if (!tap(base::cat(bar, "btn_3")) || !tap(shelf)) {
            come_back();
            continue;
        }
        for (int page = 0; page < 30; ++page) {
            for (int row = 1; row <= 6; ++row) {
                const auto known =
                    quenches_.find(food_name(text(base::cat("win_main.mc_list.li_", row, ".tf_name"))));
                if (known != quenches_.end() && known->second > best.gain)
                    best = {known->second, shelf, page, row};
            }
            if (!tap("win_main.mc_common.btn_right2")) break;
        }
        come_back();
    }
    if (best.shelf == nullptr || !tap(base::cat(bar, "btn_3")) || !tap(best.shelf)) {
        come_back();
        return false;
    }
    for (int page = 0; page < best.page; ++page) tap("win_main.mc_common.btn_right2");
    const std::string row = base::cat("win_main.mc_list.li_", best.row);
    const std::string name = food_name(text(row + ".tf_name"));
    const int before = gauge("water"), hp_before = gauge("hp");
    const bool done = tap(row + ".btn_decide") && tap("win_main.mc_eat_subwin.btn_decide");
    if (done) eaten_ = name;
    come_back();
    taste(before, hp_before);
    if (done && options_.trace) *options_.trace << "  ate " << name << " for its juice\n";
    return done;
}

bool Player::open_other_commands() {
    if (can(base::cat(other_bar, "btn_7"))) return true;
    return frame_of(base::cat(bar, "btn_4.mc_cmdbtn_title")) == "他の行動" && tap(base::cat(bar, "btn_4")) &&
           can(base::cat(other_bar, "btn_7"));
}

// Straight from a spring or lake at hand, or else from what she carries.
bool Player::drink() {
    if (!tap(base::cat(bar, "btn_3"))) return false;
    const int before = gauge("water");
    bool done = tap("win_main.mc_eat.mc_drink.btn_drink");
    come_back();
    done = done && gauge("water") > before;
    if (!done && tap(base::cat(bar, "btn_3"))) {
        done = tap("win_main.mc_eat.btn_3") && pick_first_row("win_main.mc_list");
        come_back();
        done = done && gauge("water") > before;
    }
    if (done) ++drinks_since_drawing_;
    return done;
}

bool Player::eat() {
    return eat(false);
}

// Stocking for a crossing, she keeps what is dried or cooked to last and eats the fresh first; while she
// is not weak she leaves the food that keeps alone altogether and finds something fresh instead.
bool Player::eat(bool spare_the_stock) {
    const std::string before = clock();
    const bool fresh_first = escape_.saving_food();
    const std::optional<int> keeps_under =
        spare_the_stock && fresh_first && gauge("hp") >= 60 ? std::optional(lasting_days) : std::nullopt;
    const char* first = fresh_first ? "win_main.mc_eat.btn_1" : "win_main.mc_eat.btn_2";
    const char* second = fresh_first ? "win_main.mc_eat.btn_2" : "win_main.mc_eat.btn_1";
    const int water_before = gauge("water"), hp_before = gauge("hp");
    if (!tap(base::cat(bar, "btn_3"))) return false;
    bool done = tap(first) && pick_first_row("win_main.mc_list", keeps_under);
    if (!done) {
        come_back();
        if (!tap(base::cat(bar, "btn_3"))) return false;
        done = tap(second) && pick_first_row("win_main.mc_list", keeps_under);
    }
    come_back();
    taste(water_before, hp_before);
    return done && clock() != before;
}

// Ill, she eats what is good for it when she carries some; she looks at most once an hour.
bool Player::take_remedy() {
    const std::string illness = frame_of("win_main.mc_mainstat.ic_illness");
    const auto cure = std::ranges::find(remedies, std::string_view(illness), &Remedies::illness);
    if (cure == remedies.end() || remedy_tried_at_ == clock().substr(0, clock().size() - 2)) return false;
    remedy_tried_at_ = clock().substr(0, clock().size() - 2);
    for (const std::string_view food : cure->foods) {
        for (const char* shelf : {"win_main.mc_eat.btn_1", "win_main.mc_eat.btn_2"}) {
            if (!tap(base::cat(bar, "btn_3")) || !tap(shelf)) {
                come_back();
                continue;
            }
            bool found = false;
            for (int page = 0; page < 30 && !found; ++page) {
                for (int row = 1; row <= 6 && !found; ++row) {
                    const std::string line = base::cat("win_main.mc_list.li_", row);
                    if (text(line + ".tf_name").starts_with(base::cat("■ ", food, "（")))
                        found = tap(line + ".btn_decide") && tap("win_main.mc_eat_subwin.btn_decide");
                }
                if (!found && !tap("win_main.mc_common.btn_right2")) break;
            }
            come_back();
            if (found) {
                if (options_.trace) *options_.trace << "  remedy " << food << " for " << illness << "\n";
                return true;
            }
        }
    }
    return false;
}

bool Player::rest(const char* card) {
    if (!tap(base::cat(bar, "btn_2"))) return false;
    if (std::string_view(card) == "mc_shower" && !spare_drinking_water()) {
        come_back();
        return false;
    }
    const std::string choice = base::cat("win_main.mc_rest.", card, ".btn_decide");
    const std::string before = clock();
    bool done = can(choice) && d_.element(choice + ".mc_btn").frame() == ready && tap(choice);
    if (done) pick_first_row("win_main.mc_list");
    come_back();
    return done && clock() != before;
}

// A ticked box on the washing card means washing with drinking water, half a bottle. She keeps it for
// drinking and washes in what the place offers, unless she is filthy and well watered; where there is
// nothing else, the tap is refused and she does not wash.
bool Player::spare_drinking_water() {
    const std::string box = "win_main.mc_rest.mc_shower.cb";
    if (!d_.on_screen(box) || d_.element(box).frame() != 2) return true;
    if (gauge("water") >= 80 && gauge("health") < 25) return true;
    tap("win_main.mc_rest.mc_shower.btn_tappable_ba");
    return d_.on_screen(box) && d_.element(box).frame() == 1;
}

// The page-one button while travelling, or the one among the other actions.
bool Player::open_water_window() {
    if (frame_of(base::cat(bar, "btn_5.mc_cmdbtn_title")) == "水汲み" && tap(base::cat(bar, "btn_5")))
        return true;
    return open_other_commands() && tap(base::cat(other_bar, "btn_1"));
}

bool Player::draw_water() {
    // Gone wild or listless, she cannot bring herself to it, as the face on the strip shows.
    if (const std::string mood = frame_of("win_main.mc_mainstat.ic_feeling.mc_feeling");
        mood == "野生化" || mood == "無気力")
        return false;
    if (!open_water_window()) {
        if (options_.trace)
            *options_.trace << "    no water window: " << base::join(d_.targets(), " ") << "\n";
        come_back();
        return false;
    }
    bool done = false;
    for (const int source : {3, 5, 1, 2, 4}) {  // clear water first, the muddy lake last
        const std::string button = base::cat("win_main.mc_water.btn_", source);
        if (!can(button) || d_.element(button + ".mc_btn").frame() != 1) continue;
        // The list's decide button shows only once a container is ticked.
        if (!tap(button) || !d_.on_screen("win_main.mc_getwaterlist")) break;
        for (int i = 1; i <= 5; ++i) {
            const std::string row = base::cat("win_main.mc_getwaterlist.li_", i);
            if (can(row + ".btn_tapable") && d_.element(row + ".cb").frame() == 1) tap(row + ".btn_tapable");
        }
        const std::string before = clock();
        done = tap("win_main.mc_getwaterlist.btn_decide");
        come_back();
        done = done && clock() != before;
        if (done) drinks_since_drawing_ = 0;
        break;
    }
    come_back();
    return done;
}

// Goes to a cell next to hers, one she has not seen first, along a journey of taps on "進む". In a
// danger she goes where she can see that it does not reach, and away from open ground in a storm.
bool Player::travel(bool to_safety) {
    if (!open_other_commands() || !tap(base::cat(other_bar, "btn_3")) || !d_.on_screen("win_main.mc_map")) {
        if (options_.trace) *options_.trace << "    cannot travel: " << base::join(d_.targets(), " ") << "\n";
        come_back();
        return false;
    }
    std::vector<std::string> unseen, seen, risky;
    for (int column = 1; column <= 7; ++column) {
        for (int row = 1; row <= 7; ++row) {
            const std::string cell = base::cat("win_main.mc_map.mc", column, row);
            if (!d_.on_screen(cell + ".mc_lit") || !can(cell)) continue;
            const int frame = d_.element(cell).frame();
            if (frame == hidden_cell) {
                unseen.push_back(cell);
            } else {
                (unsafe(frame) ? risky : seen).push_back(cell);
            }
        }
    }
    // When she cannot see a safe place, she tries one she has not seen, but not under lightning, which
    // strikes on the way as well. The storm's winds blow where it broke and a wave comes to the beach,
    // but neither reaches her on the way, so then any other cell will do.
    const bool wave_near = wave_due_ && wave_gone_at_;
    const bool storm = text("win_main.mc_mainstat.tf_disaster").find("嵐") != std::string::npos;
    const std::vector<std::string> nowhere;
    const auto& choices = !to_safety              ? (unseen.empty() ? seen : unseen)
                          : !seen.empty()         ? seen
                          : !(wave_due_ || storm) ? nowhere
                          : !unseen.empty()       ? unseen
                          : (wave_near || storm)  ? risky
                                                  : nowhere;
    if (choices.empty()) {
        tap("win_main.mc_map.btn_back");
        come_back();
        return false;
    }
    ++journeys_;
    tap(choices[static_cast<std::size_t>(journeys_) % choices.size()]);
    for (int guard = 0; guard < 40 && can("win_dialog.btn_decide"); ++guard) tap("win_dialog.btn_decide");
    come_back();
    return true;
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
            if (options_.trace) *options_.trace << "  made " << name << "\n";
            made = true;
            come_back();
        }
    }
    return made;
}

// What the messages warn of: a great earthquake brings a tidal wave to the beach soon after the shaking
// stops, and a poison that she feels come or worsen costs her stamina every hour and in her sleep.
void Player::heed(const std::string& page) {
    // The animal of a fight: "カモメが現れた！！！" when she meets it, "目の前にカモメがいる。" at each turn.
    if (const auto end = page.find("が現れた！"); end != std::string::npos) {
        const auto start = page.rfind('\n', end);
        foe_ = page.substr(start == std::string::npos ? 0 : start + 1,
                           end - (start == std::string::npos ? 0 : start + 1));
    }
    if (const auto before = page.find("目の前に"); before != std::string::npos) {
        const auto start = before + std::string_view("目の前に").size();
        if (const auto end = page.find("がいる", start); end != std::string::npos)
            foe_ = page.substr(start, end - start);
    }
    if (page.find("大きな揺れが") != std::string::npos) {
        wave_due_ = true;
        wave_gone_at_.reset();
    }
    if (page.find("揺れがおさまってきた") != std::string::npos) wave_gone_at_ = minutes_now() + 180;
    if (page.find("水の壁") != std::string::npos) wave_due_ = false;
    if (page.find("猛毒に侵され") != std::string::npos) {
        poison_ = 3;
    } else if (page.find("毒に侵され") != std::string::npos) {
        poison_ = std::max(poison_, 2);
    } else if (page.find("毒が悪化") != std::string::npos) {
        poison_ = std::min(3, poison_ + 1);
    } else if (page.find("毒気が抜けて") != std::string::npos) {
        poison_ = std::max(0, poison_ - 1);
    } else if (page.find("毒") != std::string::npos && page.find("が治った") != std::string::npos) {
        poison_ = 0;
    }
}

// A cell's terrain is unsafe under a wave that is due, or on open ground in a storm or under lightning,
// which the strip names.
bool Player::unsafe(int frame) {
    if (wave_due_ && wave_gone_at_ && minutes_now() >= *wave_gone_at_) wave_due_ = false;
    const std::string sky = text("win_main.mc_mainstat.tf_disaster");
    const bool stormy = sky.find("嵐") != std::string::npos || sky.find("雷") != std::string::npos;
    return (wave_due_ && frame == beach_frame) || (stormy && open_ground(frame));
}

bool Player::unsafe_here() {
    const std::string place = text("win_main.mc_mainstat.mc_geo.tf_geo");
    if (place == beach) return unsafe(beach_frame);
    return open_ground(place) && unsafe(2);  // grassland stands for any open ground
}

// A night costs moisture, and stamina when the moisture runs dry or a poison works: rather than sleep
// away the last of her stamina, she stays up and looks for something to eat or drink.
bool Player::safe_to_sleep() {
    if (frame_of("win_main.mc_mainstat.ic_illness") == "健康") poison_ = 0;
    const int thirst = std::max(0, night_moisture - gauge("water")) * 5 / 2;
    const int cost = thirst + poison_at_night[static_cast<std::size_t>(poison_)];
    return cost == 0 || gauge("hp") > cost + 30 || gauge("sleep") < 10;
}

// The best of `names` that the facility list offers and that she can make, built where she stands.
template <std::size_t n>
bool Player::build(const std::array<std::string_view, n>& names) {
    const auto open_list = [this](int page) {
        if (frame_of(base::cat(bar, "btn_5.mc_cmdbtn_title")) != "製作料理" ||
            !tap(base::cat(bar, "btn_5")) || !tap("win_main.mc_make.btn_3"))
            return false;
        for (int turn = 1; turn < page; ++turn) {
            if (!tap("win_main.mc_common.btn_right2")) return false;
        }
        return true;
    };
    struct Offer {
        std::size_t rank;
        int page, row;
        auto operator<=>(const Offer&) const = default;
    };
    std::vector<Offer> offers;
    if (!open_list(1)) {
        come_back();
        return false;
    }
    for (int page = 1; page <= 6; ++page) {
        for (int row = 1; row <= 6; ++row) {
            const std::string name = text(base::cat("win_main.mc_list.li_", row, ".tf_name"));
            for (std::size_t rank = 0; rank < n; ++rank) {
                if (!name.empty() && name.ends_with(names[rank])) offers.push_back({rank, page, row});
            }
        }
        if (!tap("win_main.mc_common.btn_right2")) break;
    }
    come_back();
    std::ranges::sort(offers);
    for (const Offer& offer : offers) {
        const std::string line = base::cat("win_main.mc_list.li_", offer.row);
        if (!open_list(offer.page) || !tap(line + ".btn_decide") || !can("win_main.mc_mc_sw.btn_decide")) {
            come_back();
            continue;
        }
        tap("win_main.mc_mc_sw.btn_decide");
        const bool made = !can("win_main.mc_mc_sw.btn_decide");
        come_back();
        if (made) {
            if (options_.trace) *options_.trace << "  built " << names[offer.rank] << "\n";
            return true;
        }
    }
    return false;
}

// Before she lies down at a new place: a fire and a fence keep animals off, a roof and a bed let her
// sleep. The rest window shows what stands here, save the fence, which she remembers.
bool Player::camp_built() {
    const std::pair here{day_, journeys_};
    if (camp_checked_ == here) return false;
    camp_checked_ = here;
    if (!tap(base::cat(bar, "btn_2"))) return false;
    const auto missing = [this](const char* row) {
        const std::string name = text(base::cat("win_main.mc_rest.", row, ".tf_name"));
        return name.empty() || name == "無し";
    };
    const bool no_fire = missing("mc_fire.mc_1"), no_shelter = missing("mc_sleep.mc_1"),
               no_bed = missing("mc_sleep.mc_2");
    come_back();
    bool built = no_fire && build(fires);
    // While she puts by logs and rope for the raft, she makes do without a roof or a fence.
    const bool spare_materials = !escape_.saving_materials();
    if (spare_materials && no_shelter && build(shelters)) built = true;
    if (no_bed && build(beds)) built = true;
    if (spare_materials && barrier_at_ != journeys_ && build(barriers)) {
        barrier_at_ = journeys_;
        built = true;
    }
    return built;
}

// Sets out by the first means that the list offers, as soon as the command is lit.
bool Player::escape() {
    if (!open_other_commands()) return false;
    const std::string button = base::cat(other_bar, "btn_5");
    if (!can(button) || d_.element(button + ".mc_btn").frame() != 1) {
        come_back();
        return false;
    }
    tap(button);
    bool chosen = false;
    for (int row = 1; row <= 4 && !chosen; ++row)
        chosen = tap(base::cat("win_main.mc_d_list.li_", row, ".btn_decide"));
    for (int guard = 0; guard < 20 && can("win_dialog.btn_decide"); ++guard) tap("win_dialog.btn_decide");
    if (options_.trace) *options_.trace << "  escape " << (chosen ? "chosen" : "offered nothing") << "\n";
    come_back();
    return chosen;
}

// She fights what she can outlast and runs from what hits too hard: from the first sight of an animal
// that she remembers as dangerous, or once an exchange shows that a few more would finish her.
void Player::fight_or_flee() {
    const int hp = gauge("hp");
    if (hp_last_turn_ >= 0 && !foe_.empty()) {
        int& worst = worst_exchange_[foe_];
        worst = std::max(worst, hp_last_turn_ - hp);
    }
    hp_last_turn_ = hp;
    const auto known = worst_exchange_.find(foe_);
    const int feared = known == worst_exchange_.end() ? 0 : known->second;
    const bool strong = hp > 60 && hp > 3 * feared;
    const std::string left = base::cat(battle_bar, "btn_2");
    const std::string right = base::cat(battle_bar, "btn_1");
    if (frame_of(right) == "戦う") {
        if (!strong && frame_of(left) == "逃げる" && tap(left)) return;
        if (tap(right)) return;
    }
    if (frame_of(right) == "return") {  // turn back, or go on with the journey
        if (tap(hp > 60 ? left : right)) return;
    }
    if (tap(right) || tap(left)) return;
    come_back();
}

// Past the screen of a death to the diary, whose cover says how the run ended.
std::string Player::read_the_ending() {
    for (int guard = 0; guard < 100 && !d_.on_screen("win_main.mc_diary"); ++guard) {
        d_.settle();
        if (tap("win_main.mc_gameover.btn_gotoresult") || tap("win_dialog.btn_decide") ||
            tap("win_main.btn_msg_next") || tap("win_main.mc_msg"))
            continue;
        break;
    }
    return text("win_main.mc_diary.mc_p1.tf_result");
}

// What the gauges and the strip showed last, for telling one death from another.
std::string Player::weakest_gauge() {
    const std::string illness = frame_of("win_main.mc_mainstat.ic_illness");
    if (!illness.empty() && illness != "健康") return illness;
    if (last_was_battle_) return "戦い";
    const std::pair<const char*, int> gauges[] = {
        {"潤い", last_water_}, {"睡眠", last_sleep_}, {"衛生", last_health_}, {"トイレ", last_toilet_}};
    for (const auto& [name, value] : gauges) {
        if (value <= 5) return name;
    }
    return "体力";
}

void Player::trace(const char* action) {
    if (options_.trace) *options_.trace << "  " << action << "\n";
}

void Player::take_a_turn() {
    const int hour = shown_hour();
    // Up before dawn if rested, when the dew lies.
    const bool night = hour >= 20 || (hour < 4 && gauge("sleep") < 85);
    ++turns_today_;
    if (unsafe_here() && travel(true)) {
        days_here_ = 0;
        return trace("take shelter");
    }
    escape_.notice_water(day_);
    if (gauge("water") < 60 && drink()) return trace("drink");
    if ((drinks_since_drawing_ > 0 || gauge("water") < 60) && draw_water()) return trace("water");
    if (gauge("water") < 40 && eat_to_drink()) return trace("juice");
    // With nothing to drink here or in her bottles, she makes for a spring or a lake that she has seen,
    // or, parched, tries another cell once a day rather than wait for rain.
    if (gauge("water") < 30 && !night &&
        (escape_.go_to_water() || (gauge("water") < 15 && thirst_journey_day_ != day_ && travel()))) {
        if (gauge("water") < 15) thirst_journey_day_ = day_;
        days_here_ = 0;
        return trace("to water");
    }
    if (take_remedy()) return trace("remedy");
    if (gauge("hp") < 120 && (eat(true) || craft(true))) return trace("eat");
    if (gauge("toilet") < 35 && rest("mc_toilet")) return trace("toilet");
    if (gauge("health") < 40 && rest("mc_shower")) return trace("wash");
    // Worn out, she lies down rather than exploring on to her death.
    if ((night || gauge("sleep") < 25 || gauge("hp") < 25) && safe_to_sleep()) {
        if (camp_built()) return trace("camp");
        if (rest("mc_sleep")) return trace("sleep");
    }
    if (options_.sets_out && escape_.act(day_)) return trace("raft");
    if (options_.sets_out && turns_today_ % 8 == 1 && escape_.may_set_out() && escape())
        return trace("escape");
    if (turns_today_ % 8 == 1 && !escape_.saving_materials() && craft(false)) return trace("craft");
    const bool explored = whole_number_in(text("win_main.mc_mainstat.mc_exp.tf_exp3")) >= 60;
    if (!night && (explored || days_here_ >= 4) && gauge("hp") > 100 && gauge("water") > 50 && travel()) {
        days_here_ = 0;
        return trace("travel");
    }
    trace("explore");
    tap(base::cat(bar, "btn_1"));
    come_back();
}

SurvivalRun Player::play(ClubId club) {
    SurvivalRun run;
    run.club = club;
    reach_title(d_);
    choose_club(club);
    while (taps_ < options_.tap_limit) {
        come_back();
        if (at_the_end()) break;
        if (shown_day() != day_) {
            turns_today_ = 0;
            ++days_here_;
        }
        day_ = shown_day();
        run.days = std::max(run.days, day_);
        if (day_ > options_.day_limit) break;
        last_hp_ = gauge("hp");
        last_water_ = gauge("water");
        last_sleep_ = gauge("sleep");
        last_health_ = gauge("health");
        last_toilet_ = gauge("toilet");
        const std::string seen = base::cat(day_, ":", text("win_main.mc_mainstat.mc_t2"), shown_hour(), ":",
                                           last_hp_, ":", last_water_, ":", text("win_main.mc_msg.tf_msg"));
        if (seen == last_seen_) {
            if (++unchanged_ > 60) {
                run.ending = "行き詰まり";
                run.cause = base::join(d_.targets(), " ");
                run.last_messages = read_;
                return run;
            }
        } else {
            unchanged_ = 0;
            last_seen_ = seen;
        }
        const bool was_battle = last_was_battle_;
        last_was_battle_ = in_battle();
        if (!was_battle && last_was_battle_) hp_last_turn_ = -1;
        if (last_was_battle_) {
            fight_or_flee();
            continue;
        }
        if (options_.trace) {
            *options_.trace << "day " << day_ << " " << shown_hour() << "時 hp " << gauge("hp") << " sleep "
                            << gauge("sleep") << " water " << gauge("water") << " health " << gauge("health")
                            << " toilet " << gauge("toilet") << " sky "
                            << d_.element("win_main.mc_mainstat.mc_weather").frame() << " "
                            << text("win_main.mc_mainstat.mc_geo.tf_geo") << (wave_due_ ? " wave" : "")
                            << "\n";
        }
        take_a_turn();
    }
    run.last_messages = read_;
    if (!at_the_end()) {
        run.ending = "打ち切り";
    } else if (d_.on_screen("win_main.mc_gameover")) {
        run.ending = "死亡";
        run.cause = weakest_gauge();
        run.result = read_the_ending();
        run.days =
            std::max(run.days, whole_number_in(run.result));  // she may die in her sleep, after midnight
    } else {
        run.ending = "脱出";
        run.result = read_the_ending();
    }
    return run;
}

// The texts of the result and the report that bear on what the server must keep.
void weigh_texts(GameRoot& g, SurvivalRun& run) {
    if (run.ending == "打ち切り") {
        std::vector<DiaryActionRecord> log = g.g_diary_obj.arec_arr;
        g.g_obj_ed.保存用日記 = title::保存用diaryデータ生成(mind::decide_rec(log));
        g.g_sc.all = std::max(g.g_sc.all, 40'000);
        results::result_make_his_dat(g);
    }
    run.diary_bytes = g.g_obj_ed.保存用日記.size();
    run.diary_refused = !protocol::is_diary(g.g_obj_ed.保存用日記, g.日数);
    run.history_bytes = base::join(g.g_his_dat_arr, ",").size();
    run.report_bytes = ui::dump_state(g, [](int) {}).size();
}

}  // namespace

SurvivalRun play_to_the_end(Driver& driver, ClubId club, const SurvivalOptions& options) {
    Player player(driver, options);
    SurvivalRun run;
    try {
        run = player.play(club);
    } catch (const std::exception& error) {
        run.club = club;
        run.ending = "故障";
        run.cause = error.what();
    }
    run.stamina = driver.g.最大体力;
    run.strength = driver.g.最大腕力;
    run.agility = driver.g.最大敏捷性;
    if (options.keep_replays || run.ending == "故障" || run.ending == "行き詰まり")
        run.replay = player.replay_script();
    if (options.sizes && run.ending != "故障") weigh_texts(driver.g, run);
    return run;
}

namespace {

// A percentage to one decimal place, as "0.5%".
std::string share(std::size_t part, std::size_t whole) {
    const std::size_t tenths = whole == 0 ? 0 : (part * 1000 + whole / 2) / whole;
    return base::cat(tenths / 10, tenths % 10 == 0 ? "" : base::cat(".", tenths % 10), "%");
}

std::string counted(const std::map<std::string, int>& counts) {
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string line;
    for (const auto& [name, count] : sorted) line += base::cat(line.empty() ? "" : ", ", name, " ", count);
    return line.empty() ? "-" : line;
}

// Days at the 0th, 25th, 50th, 75th and 100th percentiles.
std::string spread(std::vector<int> days) {
    if (days.empty()) return "-";
    std::ranges::sort(days);
    std::string line;
    for (const int percent : {0, 25, 50, 75, 100}) {
        const std::size_t at = (days.size() - 1) * static_cast<std::size_t>(percent) / 100;
        line += base::cat(percent == 0 ? "" : " / ", days[at]);
    }
    return line;
}

void print_table(ClubId club, const std::vector<SurvivalRun>& runs, std::ostream& out) {
    std::vector<int> days, escape_days;
    std::map<std::string, int> endings, causes;
    std::size_t day_30 = 0, deaths = 0;
    for (const SurvivalRun& run : runs) {
        days.push_back(run.days);
        ++endings[run.ending];
        if (run.days >= 30) ++day_30;
        if (run.ending == "死亡") {
            ++deaths;
            ++causes[run.cause];
        }
        if (run.ending == "脱出") escape_days.push_back(run.days);
    }
    int most_deaths = 0;
    for (const auto& [cause, count] : causes) most_deaths = std::max(most_deaths, count);
    out << "club " << club << ": " << runs.size() << " runs\n"
        << "  days (min / 25% / median / 75% / max): " << spread(days) << "\n"
        << "  reached day 30: " << share(day_30, runs.size()) << "\n"
        << "  endings: " << counted(endings) << "\n"
        << "  escaped: " << share(escape_days.size(), runs.size()) << ", on days " << spread(escape_days)
        << "\n"
        << "  deaths by cause: " << counted(causes) << " (the largest is "
        << share(static_cast<std::size_t>(most_deaths), deaths) << " of deaths)\n";
}

}  // namespace

void survive(std::uint64_t first, std::uint64_t last, const std::vector<ClubId>& clubs,
             const SurvivalOptions& options, std::ostream& out) {
    for (const ClubId club : clubs) {
        std::vector<SurvivalRun> runs;
        for (std::uint64_t seed = first; seed <= last; ++seed) {
            Options game;
            game.seed = seed;
            Driver driver(game);
            SurvivalRun run = play_to_the_end(driver, club, options);
            run.seed = seed;
            out << "club " << club << " seed " << seed << " day " << run.days << " " << run.ending << " hp "
                << run.stamina << " st " << run.strength << " ag " << run.agility;
            if (!run.cause.empty()) out << " " << run.cause;
            if (!run.result.empty()) out << " 「" << run.result << "」";
            if (options.sizes)
                out << " diary " << run.diary_bytes << (run.diary_refused ? " (refused)" : "") << " history "
                    << run.history_bytes << " report " << run.report_bytes;
            out << "\n";
            if (!run.replay.empty()) {
                for (const std::string& page : run.last_messages) out << "    | " << page << "\n";
                const std::string file = base::cat("survive-", club, "-", seed, ".txt");
                std::ofstream(file) << run.replay;
                out << "    replay: build/playtest --seed " << seed << " script " << file << "\n";
            }
            out.flush();
            runs.push_back(std::move(run));
        }
        print_table(club, runs, out);
    }
}

}  // namespace playtest
