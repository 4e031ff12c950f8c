#include "tools/playtest/monkey.h"

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <utility>

#include "base/text.h"
#include "game/core/grid.h"
#include "game/saves/save_record.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using Json = nlohmann::json;
using stage::Element;

// Names that have broken games before: empty, blank, markup, script notation, quotes and SQL, format
// directives, emoji and other units beyond one UTF-16 unit, right-to-left marks, and far too long.
constexpr std::array<const char*, 16> hostile_names{
    "",
    "   ",
    "*kb",
    "@",
    "t500",
    "<b>なぎさ</b>",
    "'); DELETE FROM savedata;--",
    "%s%n%d{}",
    "😀🌊🐚✨",
    "\u202eさなぎ",
    "ａｂｃ　ｄｅｆ",
    "{名前}",
    "\\\\\"",
    "ﾅｷﾞｻﾅｷﾞｻﾅｷﾞｻ",
    "あいうえおかきくけこさしすせそたちつてとなにぬねの",
    "null",
};

// What a crash prints: the script so far, kept as one text so that the handler only writes it.
std::string* crash_report = nullptr;

extern "C" void report_crash(int signal_number) {
    if (crash_report) {
        const std::string& report = *crash_report;
        [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, report.data(), report.size());
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The save as the database was last told to keep it.
struct StoredSave {
    std::optional<std::string> record;
    int status = -1;
};

std::string shortened(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 160) text = text.substr(0, 150) + "…";
    return text;
}

bool is_command_notation(std::string_view line) {
    static const std::regex notation(R"(@|\*[A-Za-z0-9]{2}.*|t[0-9]+)");
    return std::regex_match(line.begin(), line.end(), notation);
}

bool shows_not_a_number(std::string_view text) {
    static const std::regex not_a_number(R"((^|[^A-Za-z])(nan|NaN|NAN|inf|Infinity)($|[^A-Za-z]))");
    return std::regex_search(text.begin(), text.end(), not_a_number);
}

// Text with the typed names taken out, so that a name is never mistaken for the game's own words.
std::string without_typed(std::string text, const std::vector<std::string>& typed) {
    for (const std::string& name : typed) {
        if (name.empty()) continue;
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.erase(at, name.size());
    }
    return text;
}

// What is wrong with a text that `where` shows.
std::optional<std::string> fault_in_words(const std::string& shown, const std::vector<std::string>& typed,
                                          std::string_view where) {
    const std::string text = without_typed(shown, typed);
    if (shows_not_a_number(text)) return base::cat(where, " shows \"", shown, "\"");
    for (const std::string& line : base::split(text, "\n")) {
        if (is_command_notation(line)) return base::cat(where, " shows a command page: ", shown);
    }
    return std::nullopt;
}

std::optional<std::string> fault_in_text(const Element& element, const std::vector<std::string>& typed) {
    if (element.kind() == Element::Kind::text && !element.text().empty()) {
        if (auto fault = fault_in_words(element.text(), typed, element.path())) return fault;
    }
    for (const auto& child : element.children()) {
        if (!child->showing()) continue;
        if (auto fault = fault_in_text(*child, typed)) return fault;
    }
    return std::nullopt;
}

// The five gauges as they are drawn: a blow may take her below nought for as long as she falls, but that
// is never what they show.
std::optional<std::string> fault_in_gauges(GameRoot& g) {
    for (const char* gauge : {"hp", "sleep", "water", "health", "toilet"}) {
        const Element& shown = g.win_main[base::cat("mc_mainstat.tf_", gauge)];
        if (shown.on_screen() && shown.text().starts_with('-')) {
            return base::cat("the gauge ", shown.path(), " shows ", shown.text());
        }
    }
    return std::nullopt;
}

// The scene is dimmed and under the night sky from ten at night to four in the morning, and only then.
std::optional<std::string> fault_in_sky(GameRoot& g) {
    Element& scene = g.win_main["mc_bkg"];
    if (!scene.on_screen()) return std::nullopt;
    const bool night = g.時間 < 4 || g.時間 > 21;
    const bool dimmed = scene.tint() != stage::Tint{};
    if (night != dimmed) {
        return base::cat("at ", g.時間, ":", g.分, " the scene is ", dimmed ? "dimmed" : "not dimmed");
    }
    for (const auto& place : scene.children()) {
        const Element* sky = place->find("sky");
        if (!sky || !sky->on_screen() || (sky->label() == "night") == night) continue;
        return base::cat("at ", g.時間, ":", g.分, " ", sky->path(), " shows the ", sky->label());
    }
    return std::nullopt;
}

std::optional<std::string> fault_in_state(const GameRoot& g) {
    const int items = g.アイテムマスタ.size();
    for (std::size_t id = 0; id < g.持ち物.size(); ++id) {
        if (g.持ち物[id] < 0) return base::cat("she holds ", g.持ち物[id], " of item ", id);
    }
    for (const auto& water : g.水入れ容器) {
        if (water.量 < 0 || std::isnan(water.量))
            return base::cat("a container holds ", water.量, " of water");
        if (water.入れ物id <= 0 || water.入れ物id >= items)
            return base::cat("water is kept in item ", water.入れ物id);
    }
    for (const auto& tool : g.道具詳細) {
        if (tool.id <= 0 || tool.id >= items) return base::cat("a tool names item ", tool.id);
    }
    const int tools = static_cast<int>(g.道具詳細.size());
    for (const std::optional<int>& slot : {g.装備.weapon, g.装備.armour}) {
        if (slot && (*slot < 0 || *slot >= tools)) return base::cat("she wears tool ", *slot, " of ", tools);
    }
    if (g.現在地x < 0 || g.現在地x > core::一辺 || g.現在地y < 0 || g.現在地y > core::一辺) {
        return base::cat("she stands at ", g.現在地x, ",", g.現在地y);
    }
    return std::nullopt;
}

// Once the end of the run has been reckoned up. The cause of death is set as a blow begins, and a death
// that the safety mode holds back for a return to the save is not an end yet.
bool is_over(const GameRoot& g) {
    return g.g_obj_ed.クリア || g.g_obj_ed.称号判定用日数 != 0;
}

class Monkey {
public:
    Monkey(std::uint64_t seed, long taps, MonkeyTally& tally, std::ostream& out)
        : seed_(seed), taps_(taps), tally_(tally), out_(out), dice_(seed * 0x9e3779b97f4a7c15ULL + 1) {}

    void play() {
        crash_report_ = header();
        crash_report = &crash_report_;
        try {
            power_on();
            while (taps_done_ < taps_) step();
        } catch (const Failure& failure) {
            fail(failure.what());
        } catch (const std::exception& error) {
            fail(base::cat("the game threw: ", error.what()));
        }
        crash_report = nullptr;
    }

private:
    std::uint64_t seed_;
    long taps_;
    MonkeyTally& tally_;
    std::ostream& out_;
    std::mt19937_64 dice_;

    ScratchFolder data_;
    std::unique_ptr<Driver> game_;
    std::vector<std::string> script_;
    std::string crash_report_;
    std::vector<std::string> typed_;
    StoredSave stored_;
    long taps_done_ = 0;
    bool run_was_over_ = false;

    std::string header() const {
        return base::cat("\nCRASH seed ", seed_, "; replay with: build/playtest --seed ", seed_,
                         " script FILE, where FILE holds\n");
    }

    int below(int n) { return static_cast<int>(dice_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    void log(std::string line) {
        crash_report_ += line + "\n";
        script_.push_back(std::move(line));
    }

    void fail(const std::string& what) {
        ++tally_.failures;
        out_ << "FAIL seed " << seed_ << " after " << taps_done_ << " taps: " << what << "\n";
        out_ << "replay with: build/playtest --seed " << seed_ << " script FILE, where FILE holds\n";
        for (const std::string& line : script_) out_ << "  " << line << "\n";
        out_.flush();
    }

    // A new process on the same data, as after the player quits or the battery runs out.
    void power_on() {
        game_.reset();
        game_ = std::make_unique<Driver>(Options{.seed = seed_, .data_dir = data_.path().string()});
        game_->disk.refuses = [this](const platform::Statement& statement) {
            note_statement(statement);
            return false;
        };
        game_->launch();
        settle();
        check_restored();
        run_was_over_ = is_over(game_->g);
    }

    void restart() {
        log("restart");
        power_on();
    }

    void note_statement(const platform::Statement& statement) {
        const auto parameter = [&](std::string_view name) -> const base::SqlValue* {
            for (const auto& [key, value] : statement.parameters)
                if (key == name) return &value;
            return nullptr;
        };
        const std::string& sql = statement.sql;
        if (sql.starts_with("DELETE FROM savedata")) stored_ = {};
        if (sql.starts_with("INSERT INTO savedata")) {
            stored_ = {parameter("@data")->text(), parameter("@status")->as_int()};
        }
        if (sql.starts_with("UPDATE savedata SET data=")) stored_ = {};
        if (sql.starts_with("UPDATE savedata SET status=")) {
            stored_.status = parameter("@status")->as_int();
        }
    }

    // A run saved and not yet ended comes back at launch with every saved field as it was.
    void check_restored() {
        constexpr int ended = 2;
        if (!stored_.record || stored_.status == ended) return;
        GameRoot& g = game_->g;
        if (!g.g_playerdata.savedataexist) throw Failure("the save was lost at launch");
        const auto saved = saves::record_body(*stored_.record);
        if (!saved) throw Failure("the stored save is damaged");
        const Json before = Json::from_cbor(*saved);
        // Read field by field, for making a record would draw on the game's dice and change what follows.
        // The restored collection is held aside until the run resumes, for the title shows the one of all
        // runs.
        std::swap(g.g_ic_arr, g.g_temp_ic_arr);
        std::optional<std::string> fault;
        for (const auto& [key, value] : before.items()) {
            if (key.starts_with("hash") || key == "食べ物入手回数") continue;
            if (key == "g_prev_jkp" && value == 0) continue;  // an old save's 0 is replaced on purpose
            const Json saved_value = Json::parse(value.dump(-1, ' ', false, Json::error_handler_t::replace));
            const Json restored = Json::parse(saves::field_as_json(g, key));
            if (restored != saved_value) {
                fault = base::cat("the save came back with another ", key, ": ", shortened(restored),
                                  " in place of ", shortened(saved_value));
                break;
            }
        }
        std::swap(g.g_ic_arr, g.g_temp_ic_arr);
        if (fault) throw Failure(*fault);
    }

    void settle() {
        log("settle");
        game_->settle();
    }

    void step() {
        Driver& game = *game_;
        if (game.shell.has_quit) return restart();
        if (chance(85)) {
            settle();
        } else {
            const int ms = std::array{16, 100, 400, 1500}[static_cast<std::size_t>(below(4))];
            log(base::cat("wait ", ms));
            game.wait(ms);
        }
        check_state();

        const std::vector<std::string> targets = game.targets();
        if (targets.empty() && !game.busy() && !game.shell.has_quit)
            throw Failure("nothing to tap and nothing pending");

        const int roll = below(2000);
        if (roll < 3) return restart();
        if (roll < 38) {
            log("key back");
            return game.key(stage::Key::back);
        }
        if (roll < 50) {
            log("key enter");
            return game.key(stage::Key::enter);
        }
        if (targets.empty()) return;
        if (roll < 150) {
            for (const std::string& path : targets) {
                if (!game.element(path).editable()) continue;
                const std::string name = hostile_names[static_cast<std::size_t>(below(hostile_names.size()))];
                if (std::ranges::find(typed_, name) == typed_.end()) typed_.push_back(name);
                std::ranges::stable_sort(typed_, std::greater{}, &std::string::size);  // the longest first
                log(base::cat("type ", path, " ", name));
                ++taps_done_;
                ++tally_.taps;
                return game.type(path, name);
            }
        }
        tap(pick(targets));
    }

    void tap(const std::string& path) {
        log("tap " + path);
        ++taps_done_;
        ++tally_.taps;
        game_->tap(path);
    }

    // Mostly whatever moves the game on, so that the runs reach their late days and their ends.
    const std::string& pick(const std::vector<std::string>& targets) {
        std::vector<int> weights;
        int total = 0;
        for (const std::string& path : targets) {
            const int weight = weight_of(path);
            weights.push_back(weight);
            total += weight;
        }
        int draw = below(total);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            draw -= weights[i];
            if (draw < 0) return targets[i];
        }
        return targets.back();
    }

    // Each seed leans towards its own club and its own ticks in the wizard's six boxes, as it sees them.
    int weight_of(const std::string& path) const {
        const auto has = [&](std::string_view part) { return path.find(part) != std::string::npos; };
        if (const auto box = path.rfind(".cb_"); box != std::string::npos && path.size() == box + 5) {
            const int option = path.back() - '0';
            const bool wanted = (seed_ / 10 >> (option - 1) & 1) != 0;
            const bool ticked = game_->element(path).frame() == 2;
            return wanted != ticked ? 12 : 1;
        }
        const std::string club_row =
            base::cat("mc_difficulty.mc_", seed_ % 10 + 1 < 10 ? "0" : "", seed_ % 10 + 1);
        // Back on the island more often than off it: a quit costs what was played since the last save.
        if (has("win_critical_dialog.") && has("btn_decide")) return 1;
        if (has("mc_difficulty.")) return has(club_row) ? 40 : 1;
        if (has("btn_msg_next") || path == "win_main.mc_msg") return 30;
        if (has("win_dialog.btn_decide") || has("win_title.btn_next") || has("mc_title.btn_start")) return 20;
        if (path == "win_main.mc_cmdbtn1.btn_1") return 25;
        // The second of two choices, which in a fight is to run: most early deaths are fights lost at night.
        if (path == "win_main.mc_bat_cmdbtn.btn_2") return 30;
        // The clock shows when it is time to sleep, and the gauges when she needs to eat or drink.
        const GameRoot& g = game_->g;
        const bool night = g.g_時間帯 == TimeBand::night;
        if (path == "win_main.mc_cmdbtn1.btn_2") return night ? 30 : 2;
        if (has("mc_sleep.")) return night ? 30 : 1;
        const bool needy = g.渇き < 0.4 * g.最大渇き || g.体力 < 0.4 * g.最大体力;
        if (path == "win_main.mc_cmdbtn1.btn_3") return needy ? 40 : 3;
        if (needy && (has("mc_eat") || has("mc_water") || has("mc_list.li_"))) return 12;
        if (has("btn_save")) return 3;
        if (has("close") || has("cancel") || has("back") || has("modoru")) return 4;
        if (has("btn_delete")) return 1;
        return 3;
    }

    void check_state() {
        if (const auto fault = fault_in(*game_, typed_)) throw Failure(*fault);
        // Pages that came and went while time passed.
        for (const std::string& page : std::exchange(game_->transcript, {})) {
            if (const auto fault = fault_in_words(page, typed_, "the message window")) throw Failure(*fault);
        }
        const GameRoot& g = game_->g;
        tally_.furthest_day = std::max(tally_.furthest_day, g.日数);
        const bool over = is_over(g);
        if (over && !run_was_over_) ++tally_.runs_ended;
        run_was_over_ = over;
    }
};

}  // namespace

std::optional<std::string> fault_in(Driver& game, const std::vector<std::string>& typed) {
    if (auto fault = fault_in_text(game.g.stage.root(), typed)) return fault;
    if (auto fault = fault_in_gauges(game.g)) return fault;
    if (auto fault = fault_in_sky(game.g)) return fault;
    return fault_in_state(game.g);
}

MonkeyTally run_monkey(const MonkeyOptions& options, std::ostream& out) {
    for (const int signal_number : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal_number, report_crash);
    MonkeyTally tally;
    for (std::uint64_t seed = options.first_seed; seed <= options.last_seed; ++seed) {
        Monkey(seed, options.taps, tally, out).play();
    }
    out << "furthest day " << tally.furthest_day << "\n";
    out << "taps " << tally.taps << ", runs ended " << tally.runs_ended << ", failures " << tally.failures
        << "\n";
    return tally;
}

}  // namespace playtest
