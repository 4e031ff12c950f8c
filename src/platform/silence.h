// A machine that answers nothing, for a game that must stand on its own: one brought to a frame without a
// front end, or one whose readers are fed what a server or a save might hold. Chance is always even, and
// each service may be overridden to hear what the game asks of it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/database.h"
#include "platform/http.h"
#include "platform/key_store.h"
#include "platform/music.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/shell.h"

namespace platform {

struct Silence : Random, Database, KeyStore, Http, Music, Ads, Shell {
    // The game's view of this machine, on `timers` and with `settings`.
    Services services(Timers& timers, const settings::Settings& settings) {
        return {timers, *this, *this, *this, *this, *this, *this, *this, settings};
    }

    double uniform() override { return 0.5; }
    std::string secure_bytes(int count) override { return std::string(static_cast<std::size_t>(count), 'x'); }

    bool exists(std::string_view) const override { return false; }
    void open(std::string, std::string, Database::Completion) override {}
    void execute(Statement, Database::Completion) override {}
    void transaction(std::vector<Statement>, Database::Completion) override {}

    void read(std::string, std::function<void(std::optional<std::string>)>) override {}
    void write(std::string, std::string, std::function<void(bool)>) override {}

    void post(HttpRequest, Http::Completion) override {}

    void play(std::string_view, int, int) override {}
    void stop() override {}
    int position_ms() const override { return 0; }
    double gain() const override { return 1; }
    void set_gain(double) override {}

    bool supported() const override { return false; }
    void set_up() override {}
    bool offers_rewarded_videos() const override { return false; }
    std::unique_ptr<AdPlacement> create_placement(std::string_view, AdListener) override { return nullptr; }

    void request_storage_permission(std::function<void(bool)>) override {}
    void open_web_page(std::string_view) override {}
    void quit() override {}
    void between_runs() override {}
    std::string_view libraries() const override { return ""; }
};

}  // namespace platform
