// Runs the game as the web build compiles it, under Node.js: it starts on a machine that answers
// nothing, and a frame is gathered and compared as a front end would.

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "game/core/game_root.h"
#include "game/core/startup.h"
#include "paint/frame.h"
#include "platform/silence.h"
#include "platform/timer_queue.h"
#include "settings/settings.h"
#include "stage/stage.h"

namespace {

int passed = 0;
int failed = 0;

void check(bool ok, const std::string& what) {
    ++(ok ? passed : failed);
    if (!ok) std::printf("FAILED: %s\n", what.c_str());
}

struct NoText : stage::TextMeasurer {
    stage::TextExtent measure(const std::string&, const stage::TextStyle&, const stage::Rect&) override {
        return {};
    }
};

struct NoLayout : paint::TextLayouter {
    paint::LaidOut lay_out(const std::string&, const stage::TextStyle&, const stage::Rect& field) override {
        return {nullptr, field};
    }
};

void frames() {
    const std::string xml =
        "<layout><color name='night' value='#000000'/><symbol id='stage'>"
        "<rect name='a' x='10' y='10' w='20' h='20' fill='#ff0000'/>"
        "<rect name='b' x='100' y='100' w='40' h='10' fill='#00ff00'/></symbol></layout>";
    const base::BundledFile file{"stage.xml", xml};
    NoText measurer;
    stage::Stage stage(base::Bundle(&file, 1), measurer);
    NoLayout texts;
    const auto frame_at_2x = [&] {
        paint::Frame frame = paint::gather(stage, paint::Transform::scaling(2), texts);
        frame.width = 780;
        frame.height = 1460;
        frame.scale = 2;
        return frame;
    };
    const paint::Frame first = frame_at_2x();
    check(paint::repaint(nullptr, first) == std::vector{paint::Pixels{0, 0, 780, 1460}},
          "a first frame is whole");
    check(paint::repaint(&first, frame_at_2x()).empty(), "nothing changed, nothing repainted");
    stage["b"].hide();
    // 200 to 280 by 200 to 220 at 2x, and a pixel all round for the antialiasing.
    check(paint::repaint(&first, frame_at_2x()) == std::vector{paint::Pixels{199, 199, 281, 221}},
          "only where the hidden rectangle was is repainted");
}

// A machine that nobody answers but when the game asks for the storage.
struct Silence : platform::Silence {
    void read(std::string entry, std::function<void(std::optional<std::string>)>) override {
        key_read = entry;
    }
    void request_storage_permission(std::function<void(bool)> done) override { permission = std::move(done); }

    std::function<void(bool)> permission;  // the answer that the game waits for
    std::string key_read;                  // from the key store
};

void game_starts() {
    NoText measurer;
    stage::Stage stage(bundled::layouts(), measurer);
    platform::TimerQueue timers;
    Silence machine;
    const settings::Settings settings = settings::defaults();
    GameRoot g(stage, machine.services(timers, settings));
    core::start_up(g);
    check(machine.permission != nullptr, "the game asks for the storage first");
    if (!machine.permission) return;
    machine.permission(true);
    timers.advance_to(10'000);
    check(!machine.key_read.empty(), "then reads its database's key");
}

}  // namespace

int main() {
    const std::pair<const char*, void (*)()> parts[] = {{"frames", frames}, {"game starts", game_starts}};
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
