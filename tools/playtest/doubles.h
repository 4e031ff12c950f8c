// The services that the test driver puts in place of the desktop's, or in front of them, so that a test
// can load the dice, break the network or the disk, and see what the game asked for.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "desktop/database.h"
#include "desktop/http.h"
#include "desktop/system.h"
#include "platform/music.h"

namespace playtest {

// Seeded, unless told what comes next.
class Dice : public desktop::SeededRandom {
public:
    using SeededRandom::SeededRandom;

    // Queues a draw that makes `rnd(sides)` give `value`.
    Dice& roll(int value, int sides);

    // Every draw after the queued ones: 0 is the lowest roll, 0.999 the highest.
    std::optional<double> always;
    long draws = 0;

    double uniform() override;

private:
    std::deque<double> queued_;
};

// Real requests to the real server, answered on the virtual clock.
class Network : public platform::Http {
public:
    struct Answer {
        std::optional<std::string> body;
        int delay_ms = 20;
    };

    explicit Network(platform::Timers& timers) : timers_(timers) {}

    // When set, this answers in place of the server, which it may still ask with `fetch`.
    std::function<Answer(const platform::HttpRequest&)> intercept;
    std::vector<platform::HttpRequest> sent;

    std::optional<std::string> fetch(const platform::HttpRequest& request);
    void post(platform::HttpRequest request, Completion done) override;

private:
    platform::Timers& timers_;
    desktop::Http client_;
};

class Disk : public desktop::Database {
public:
    using Database::Database;

    // Statements for which this is true fail, as on a full disk.
    std::function<bool(const platform::Statement&)> refuses;
    // The disk is full: every change fails, and so does taking the reserve, but for the one change that
    // giving the reserve up makes room for.
    bool full = false;

    void give_up_reserve(Completion done) override;
    void transaction(std::vector<platform::Statement> statements, Completion done) override;

private:
    std::vector<base::SqlRow> run(const platform::Statement& statement) override;
    void write_reserve(const std::filesystem::path& file) override;

    bool room_ = false;
};

struct SilentMusic : platform::Music {
    std::string track;  // empty while stopped
    int position = 0;
    int plays = 0;
    double volume = 1;

    void play(std::string_view name, int position_ms, int times) override;
    void stop() override { track.clear(); }
    int position_ms() const override { return position; }
    double gain() const override { return volume; }
    void set_gain(double gain) override { volume = gain; }
};

struct QuietShell : desktop::Shell {
    using Shell::Shell;

    std::vector<std::string> opened_pages;
    bool has_quit = false;

    void open_web_page(std::string_view url) override { opened_pages.emplace_back(url); }
    void quit() override { has_quit = true; }
};

// A new folder, deleted with all it holds on destruction.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace playtest
