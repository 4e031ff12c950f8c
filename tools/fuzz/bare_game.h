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
#include "platform/silence.h"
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
    platform::Silence machine;
    GameRoot g{stage, machine.services(timers, settings)};
};

}  // namespace fuzzing
