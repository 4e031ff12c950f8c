// A game with its real layouts and masters but no machine behind it, for the fuzz targets of the
// game's readers. Nothing it asks of the platform is ever answered: a reader must stand on its own.
#pragma once

#include <memory>
#include <string>

#include "base/bundle.h"
#include "game/core/game_root.h"
#include "game/core/master_builder.h"
#include "game/core/run_reset.h"
#include "game/core/startup.h"
#include "platform/ads.h"
#include "platform/database.h"
#include "platform/http.h"
#include "platform/key_store.h"
#include "platform/music.h"
#include "platform/shell.h"
#include "platform/timer_queue.h"
#include "server/content/content.h"
#include "settings/settings.h"
#include "stage/stage.h"

namespace fuzzing {

struct CountingMeasurer : stage::TextMeasurer {
    stage::TextExtent measure(const std::string& text, const stage::TextStyle&, const stage::Rect&) override {
        return {.lines = 1, .width = static_cast<double>(text.size()), .height = 10};
    }
};

struct FixedRandom : platform::Random {
    double uniform() override { return 0.5; }
    std::string secure_bytes(int count) override { return std::string(static_cast<std::size_t>(count), 'k'); }
};

struct DeafDatabase : platform::Database {
    bool exists(std::string_view) const override { return false; }
    void open(std::string, std::string, Completion) override {}
    void execute(platform::Statement, Completion) override {}
    void transaction(std::vector<platform::Statement>, Completion) override {}
};

struct EmptyKeyStore : platform::KeyStore {
    void read(std::string, std::function<void(std::optional<std::string>)>) override {}
    void write(std::string, std::string, std::function<void(bool)>) override {}
};

struct Unplugged : platform::Http {
    void post(platform::HttpRequest, Completion) override {}
};

struct Mute : platform::Music {
    void play(std::string_view, int, int) override {}
    void stop() override {}
    int position_ms() const override { return 0; }
    double gain() const override { return 1; }
    void set_gain(double) override {}
};

struct NoAds : platform::Ads {
    bool supported() const override { return false; }
    void set_up() override {}
    bool offers_rewarded_videos() const override { return false; }
    std::unique_ptr<platform::AdPlacement> create_placement(std::string_view, platform::AdListener) override {
        return nullptr;
    }
};

struct StillShell : platform::Shell {
    void request_storage_permission(std::function<void(bool)>) override {}
    void open_web_page(std::string_view) override {}
    void quit() override {}
    void between_runs() override {}
    std::string_view libraries() const override { return ""; }
};

class BareGame {
public:
    BareGame() {
        core::start_up(g);
        const auto& content = server::content::builtin();
        if (core::build_masters(g, content.animal, content.item)) std::abort();
        core::init(g, core::InitStatus::back_to_title);
    }

    settings::Settings settings = settings::defaults();
    platform::TimerQueue timers;
    CountingMeasurer measurer;
    stage::Stage stage{bundled::layouts(), measurer};
    FixedRandom random;
    DeafDatabase database;
    EmptyKeyStore key_store;
    Unplugged http;
    Mute music;
    NoAds ads;
    StillShell shell;
    GameRoot g{stage, {timers, random, database, key_store, http, music, ads, shell, settings}};
};

}  // namespace fuzzing
