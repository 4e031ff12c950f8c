// Runs real game code as the web build compiles it, under Node.js: what differs there from the desktop
// is the standard library, so this checks what leans on it, and that the game starts.

#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/list.h"
#include "base/number.h"
#include "game/core/game_root.h"
#include "game/core/startup.h"
#include "platform/ads.h"
#include "platform/database.h"
#include "platform/http.h"
#include "platform/key_store.h"
#include "platform/music.h"
#include "platform/shell.h"
#include "platform/timer_queue.h"
#include "protocol/envelope.h"
#include "protocol/signing.h"
#include "settings/settings.h"
#include "stage/stage.h"

namespace {

int passed = 0;
int failed = 0;

void check(bool ok, const std::string& what) {
    ++(ok ? passed : failed);
    if (!ok) std::printf("FAILED: %s\n", what.c_str());
}

template <class Value>
void check_equal(const Value& actual, const Value& expected, const std::string& what) {
    check(actual == expected, what);
}

void numbers() {
    const std::pair<double, const char*> printed[] = {{3.0, "3"},
                                                      {-0.0, "0"},
                                                      {0.1 + 0.2, "0.30000000000000004"},
                                                      {1500000.0, "1500000"},
                                                      {1e21, "1e+21"},
                                                      {1e-7, "1e-07"},
                                                      {123.456, "123.456"},
                                                      {-0.000001, "-0.000001"},
                                                      {5e-324, "5e-324"},
                                                      {1e20, "100000000000000000000"},
                                                      {NAN, "NaN"},
                                                      {-INFINITY, "-Infinity"}};
    for (const auto& [x, text] : printed) check_equal(base::number_text(x), std::string(text), text);

    check_equal(base::to_number(" -1.5 "), -1.5, "to_number reads around blanks");
    for (const char* const text : {"12x", "nan", "inf", "1e999", "0x10", "- 1"})
        check(std::isnan(base::to_number(text)), std::string("to_number refuses ") + text);
    check(!base::parse_number(" 1") && !base::parse_number("+1") && base::parse_number("2.5") == 2.5,
          "parse_number is strict");
    check(!base::parse_int("99999999999") && base::parse_int("-12") == -12, "parse_int is strict");
}

void lists() {
    struct Row {
        int id;
        int score;
    };
    std::vector<Row> rows = {{1, 5}, {2, 9}, {3, 5}, {4, 9}};
    base::stable_sort(rows, std::greater{}, &Row::score);
    check(rows[0].id == 2 && rows[1].id == 4 && rows[2].id == 1 && rows[3].id == 3, "stable_sort keeps ties");
    check(base::find(rows, 3, &Row::id)->score == 5 && base::count(rows, 9, &Row::score) == 2,
          "find and count");
    check(base::max_element(rows, {}, &Row::score)->id == 2, "max_element takes the first greatest");
}

void signing() {
    check_equal(protocol::natto("bc", "a"), std::string("900150983cd24fb0d6963f7d28e17f72"), "MD5");
    check_equal(protocol::base("島a", [](int) { return 1; }), std::string("bbb5bO2YQ=="), "Base64");
    check(protocol::unbase("===5bO2YQ==") == "島a" && !protocol::unbase("abc YQ="), "Base64 read back");

    const settings::Salts salts{.id = "1234", .str = "abcdefghij", .type = "klmnopq", .color = "しおかぜの"};
    const protocol::Request request{protocol::Verb::load, {"1", "0", "2.2", "島"}};
    const auto opened = protocol::open(protocol::seal(request, salts, [](int n) { return n; }), salts);
    check(opened && opened->fields == request.fields, "a sealed request opens");
}

struct NoText : stage::TextMeasurer {
    stage::TextExtent measure(const std::string&, const stage::TextStyle&, const stage::Rect&) override {
        return {};
    }
};

void malformed_layouts() {
    const std::pair<const char*, const char*> cases[] = {{"<rect fil='ink'/>", "unknown attribute 'fil'"},
                                                         {"<rect>", "stage.xml:1"}};
    for (const auto& [body, complaint] : cases) {
        const std::string xml = std::string("<layout><symbol id='stage'>") + body + "</symbol></layout>";
        const base::BundledFile file{"stage.xml", xml};
        NoText measurer;
        try {
            stage::Stage broken(base::Bundle(&file, 1), measurer);
            check(false, std::string("no error for ") + body);
        } catch (const stage::LayoutError& error) {
            check(std::string(error.what()).find(complaint) != std::string::npos, error.what());
        }
    }
}

// The machine as a game that nobody answers sees it.
struct Silence : platform::Random,
                 platform::Database,
                 platform::KeyStore,
                 platform::Http,
                 platform::Music,
                 platform::Ads,
                 platform::Shell {
    double uniform() override { return 0.5; }
    std::string secure_bytes(int count) override { return std::string(count, 'x'); }
    bool exists(std::string_view) const override { return false; }
    void open(std::string, std::string, platform::Database::Completion) override {}
    void execute(platform::Statement, platform::Database::Completion) override {}
    void transaction(std::vector<platform::Statement>, platform::Database::Completion) override {}
    void read(std::string, std::function<void(std::optional<std::string>)>) override {}
    void write(std::string, std::string, std::function<void(bool)>) override {}
    void post(platform::HttpRequest, platform::Http::Completion) override {}
    void play(std::string_view, int, int) override {}
    void stop() override {}
    int position_ms() const override { return 0; }
    double gain() const override { return 1; }
    void set_gain(double) override {}
    bool supported() const override { return false; }
    void set_up() override {}
    bool offers_rewarded_videos() const override { return false; }
    std::unique_ptr<platform::AdPlacement> create_placement(std::string_view, platform::AdListener) override {
        return nullptr;
    }
    void request_storage_permission(std::function<void(bool)>) override {}
    void open_web_page(std::string_view) override {}
    void quit() override {}
    void between_runs() override {}
};

void game_starts() {
    NoText measurer;
    stage::Stage stage(bundled::layouts(), measurer);
    platform::TimerQueue timers;
    Silence machine;
    const settings::Settings settings = settings::defaults();
    GameRoot g(stage, {timers, machine, machine, machine, machine, machine, machine, machine, settings});
    core::start_up(g);
    timers.advance_to(10'000);
    check(timers.now() == 10'000, "the game starts up and runs its timers");
}

}  // namespace

int main() {
    const std::pair<const char*, void (*)()> parts[] = {{"numbers", numbers},
                                                        {"lists", lists},
                                                        {"signing", signing},
                                                        {"malformed layouts", malformed_layouts},
                                                        {"game starts", game_starts}};
    for (const auto& [name, part] : parts) {
        try {
            part();
        } catch (const std::exception& error) {
            check(false, std::string(name) + " threw: " + error.what());
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
