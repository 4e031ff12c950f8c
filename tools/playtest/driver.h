// The real game with no window: its layouts, text layout, database and built-in server, on a virtual
// clock and a seeded random source. It never touches the user's data or keyring. Taps reach the game
// through hit testing, as in the window. Whatever cannot be done throws std::runtime_error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/game_root.h"
#include "platform/steps.h"
#include "settings/settings.h"
#include "stage/stage.h"
#include "tools/playtest/doubles.h"

namespace playtest {

struct Options {
    std::uint64_t seed = 1;
    std::string data_dir;  // a scratch folder when empty; give one to start the game on it twice
    settings::Settings settings = settings::defaults();
    int days_later = 0;  // moves the server's calendar on
};

class Driver {
    struct Machine;
    std::unique_ptr<Machine> machine_;

public:
    explicit Driver(const Options& options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Runs the start-up script, once. Everything after it happens as time passes.
    void launch();

    // Presses and releases at the element's centre. It must be neither hidden nor covered.
    void tap(std::string_view path);
    void tap_at(stage::Point position);
    bool can_tap(std::string_view path);
    void type(std::string_view path, std::string_view text);
    void key(stage::Key key);

    void wait(int milliseconds);
    // The game's clock, on which every step runs.
    platform::Steps& clock();
    // Lets time pass until the game waits for the player.
    void settle();
    bool busy() const;
    std::int64_t now_ms() const;

    stage::Element& element(std::string_view path) { return g.stage[path]; }
    std::string text(std::string_view path) { return element(path).text(); }
    bool on_screen(std::string_view path);

    // The paths of everything that can be tapped now.
    std::vector<std::string> targets();
    // The paths of the fields on screen whose text does not fit.
    std::vector<std::string> overflowing_texts();
    // The paths of the fields on screen whose text is drawn smaller than `least` units, after shrinking
    // to fit and scaling.
    std::vector<std::string> small_texts(double least = 12);
    // "path: width×height" of what can be tapped now but is smaller than `least` units either way.
    std::vector<std::string> small_targets(double least = 44);
    // The texts in sight that have settled, with their contrast against what lies behind them.
    struct TextInSight {
        std::string path;
        std::string text;
        double contrast = 21;
    };
    std::vector<TextInSight> text_contrasts();

    void shot(const std::string& png_file, double scale = 1);

    // The folder of the game's files for its server, which the built-in server keeps its database in too.
    std::string data_folder() const;

    Dice& dice;
    Network& network;
    Disk& disk;
    SilentMusic& music;
    QuietShell& shell;
    GameRoot& g;

    // Every page that the message window has shown.
    std::vector<std::string> transcript;

private:
    void record_page();

    stage::Element* message_field_ = nullptr;
    std::string page_showing_;
    bool launched_ = false;
};

}  // namespace playtest
