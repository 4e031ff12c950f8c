// The game in a phone's browser: puts the platform of the page together, starts the game on it, and takes
// the page's taps, keys, replies and changes of size and visibility as steps of the game.

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/bundle.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/startup.h"
#include "game/saves/snapshot.h"
#include "platform/clip_ads.h"
#include "platform/screen.h"
#include "platform/stepped.h"
#include "settings/settings.h"
#include "web/field_editor.h"
#include "web/http.h"
#include "web/music.h"
#include "web/painter.h"
#include "web/server/builtin_server.h"
#include "web/server_folders.h"
#include "web/storage/database.h"
#include "web/storage/key_store.h"
#include "web/storage/stored.h"
#include "web/system.h"
#include "web/text_layout.h"
#include "web/web_time.h"

namespace {

using namespace web;

EM_JS(char*, page_server_url, (), {
    const url = Shiokaze.server_url();
    const size = lengthBytesUTF8(url) + 1;
    const bytes = _malloc(size);
    stringToUTF8(url, bytes, size);
    return bytes;
});
EM_JS(double, canvas_advance, (int font, const char* character),
      { return Shiokaze.advance(font, UTF8ToString(character)); });
EM_JS(void, page_ready, (double background), { Shiokaze.ready(background); });
EM_JS(void, page_fault, (const char* error), { Shiokaze.fault(UTF8ToString(error)); });
EM_JS(bool, page_painted, (int shows), { return Shiokaze.painted(shows); });

settings::Settings page_settings() {
    settings::Settings settings = settings::defaults();
    char* const url = page_server_url();
    settings.server_url = url;
    std::free(url);
    if (settings.server_url.empty()) {
        settings.server_url = builtin_url;
    } else if (!settings.server_url.ends_with('/')) {
        settings.server_url += '/';
    }
    return settings;
}

Advances canvas_advances() {
    return [](stage::TextStyle::Font font, const std::string& character) {
        return canvas_advance(base::code(font), character.c_str());
    };
}

std::uint64_t random_seed() {
    std::uint64_t seed = 0;
    const std::string bytes = secure_random_bytes(sizeof seed);
    for (const char byte : bytes) seed = seed << 8 | static_cast<unsigned char>(byte);
    return seed;
}

// Everything of the game in the page, for as long as the page lives.
struct Page {
    WebTime time;
    TextLayout text_layout{canvas_advances()};
    stage::Stage stage{bundled::layouts(), text_layout};
    Painter painter{text_layout};
    FieldEditor editor{stage};

    SeededRandom random{random_seed()};
    settings::Settings settings = page_settings();
    ServerFolders folders =
        settings.server_url == builtin_url ? ServerFolders{} : server_folders(settings.server_url);
    storage::Database database{time, folders.named, folders.earlier};
    storage::KeyStore keys;
    platform::SteppedKeyStore key_store{keys, time};
    BuiltinServer builtin{time, key_store, settings};
    Http client{settings.server_url == builtin_url ? &builtin : nullptr};
    platform::SteppedHttp http{client, time};
    Music music;
    platform::ClipAds ads{stage, time};
    Shell shell{time, [this] { end(); }};
    GameRoot game{stage, {time, random, database, key_store, http, music, ads, shell, settings}};
    platform::Screen screen{
        stage,
        time,
        {.repaint = [this] { request_frame(); }, .follow_focus = [this] { editor.follow_focus(); }}};

    // The canvas, in device pixels, and how many of them make a unit of the stage.
    int width = 0;
    int height = 0;
    double scale = 0;
    long frame_request = 0;            // the animation frame asked for, if any
    long hold_timer = 0;               // while a frame waits for the storage
    bool in_input = false;             // while an input's handler runs
    bool frame_wanted = false;         // by what that handler changed
    std::optional<double> held_since;  // when the frame began to wait for it
    bool started = false;              // the start-up script has run
    bool launching = true;             // the page's launch picture still shows over the canvas
    static constexpr double still_ms = 400;
    double painted_at = 0;     // on the browser's clock
    long prepare_request = 0;  // the timer that prepares the covered pictures, if any
    long ready_request = 0;    // the timer that makes the run ready to keep, if any

    Page() {
        shell.keeping([this] { text_layout.let_go(); });
        storage::after_each_answer([this] {
            if (!storage::storing()) held_since.reset();
            if (hold_timer == 0) return;
            emscripten_clear_timeout(hold_timer);
            hold_timer = 0;
            request_frame();
        });
        saves::follow_inputs(game, time);
        time.on_fault = [this](const std::string& error) {
            music.stop();
            page_fault(error.c_str());
        };
    }

    void end() {
        time.halt();
        music.stop();
    }

    // Paints once the browser is about to show a frame, and asks for none while nothing changes.
    void request_frame() {
        if (in_input) {
            frame_wanted = true;
            return;
        }
        if (frame_request != 0 || hold_timer != 0) return;
        if (const double held = holding_for_storage(); held > 0) {
            hold_timer = emscripten_set_timeout(
                [](void* self) {
                    static_cast<Page*>(self)->hold_timer = 0;
                    static_cast<Page*>(self)->request_frame();
                },
                held, this);
            return;
        }
        frame_request = emscripten_request_animation_frame(
            [](double, void* self) {
                Page& page = *static_cast<Page*>(self);
                page.frame_request = 0;
                page.holding_for_storage() > 0 ? page.request_frame() : page.paint();
                return EM_FALSE;
            },
            this);
    }

    // Runs the player's input as one step of the game and paints what it changed at once, as the desktop's
    // window does once a handler has returned, rather than at the browser's next frame: the frame is then
    // ready for the screen's next refresh, whenever in the refresh the tap came. What timers change waits
    // for the browser's frame, so that an animation paints once a refresh.
    // The handler asks the browser for no frame meanwhile: one asked for is made at the next refresh even
    // if it is called off.
    void input(const std::function<void()>& handler) {
        in_input = true;
        time.dispatch(handler);
        in_input = false;
        if (!std::exchange(frame_wanted, false) && frame_request == 0) return;
        if (frame_request != 0) emscripten_cancel_animation_frame(frame_request);
        frame_request = 0;
        holding_for_storage() > 0 ? request_frame() : paint();
    }

    // While the storage commits a change, the page asks for no frame for up to two refreshes: a commit is
    // mostly answered within them, and after an input the browser hands the page nothing else until a frame
    // that it has asked for is done, at the screen's next refresh. A quick save thus goes from its tap to
    // the dialog that says it is done, and only a slow one shows the dialog that asks to wait. Gives how
    // much longer to hold, in milliseconds, or 0.
    double holding_for_storage() {
        constexpr double longest_hold = 33;
        if (!storage::storing()) {
            held_since.reset();
            return 0;
        }
        const double now = emscripten_get_now();
        if (!held_since) held_since = now;
        return std::max(longest_hold - (now - *held_since), 0.0);
    }

    void paint() {
        frame_request = 0;
        if (width <= 0 || height <= 0) return;
        painter.update(width, height, scale, stage, screen.painting());
        editor.follow_copyable();
        if (launching) launching = page_painted(launch_shows());
        painted_at = emscripten_get_now();
        if (painter.has_covered_pictures()) prepare_when_still();
        ready_when_still();
    }

    // A moment after the last frame, the run as it stands between commands is made ready to keep, so that
    // the tap that leaves the command bar has nothing of it to do (saves/snapshot.h).
    void ready_when_still() {
        constexpr double after_ms = 150;
        if (ready_request != 0) emscripten_clear_timeout(ready_request);
        ready_request = emscripten_set_timeout(
            [](void* self) {
                auto& page = *static_cast<Page*>(self);
                page.ready_request = 0;
                if (page.frame_request == 0)
                    page.time.dispatch([&page] { saves::ready_still_run(page.game); });
            },
            after_ms, this);
    }

    // What the frame shows, for the page's launch picture: 0 the loading layer of the start-up chain, over
    // which it stays; 1 the opening, whose first frame it is; 2 anything else, which it must not hide.
    int launch_shows() {
        const auto on_screen = [this](const char* path) {
            const stage::Element* const element = stage.root().find(path);
            return element && element->on_screen();
        };
        if (!started) return 0;
        if (on_screen("win_dialog") || on_screen("win_critical_dialog.mc_cri_dialog")) return 2;
        if (on_screen("mc_oped")) return 1;
        if (on_screen("mc_loading") || on_screen("mc_cover")) return 0;
        return 2;
    }

    // The pictures that a frame left out beneath what covers them are rasterised once the canvas has been
    // left alone for a while, as in the still second that the opening begins with, rather than in a frame;
    // a frame still to come asks again once it is painted.
    void prepare_when_still(double after = still_ms) {
        if (prepare_request != 0) return;
        prepare_request = emscripten_set_timeout(
            [](void* self) {
                auto& page = *static_cast<Page*>(self);
                page.prepare_request = 0;
                if (page.frame_request != 0) return;
                const double still_for = emscripten_get_now() - page.painted_at;
                if (still_for < still_ms) return page.prepare_when_still(still_ms - still_for);
                page.painter.prepare_covered_pictures();
            },
            after, this);
    }
};

Page* page = nullptr;

// The text that an element shows, as the eye reads it: its own, or that of its first field on screen,
// as a digit of the clock shows its figure.
const std::string& shown_text(const stage::Element& element) {
    if (element.kind() == stage::Element::Kind::text) return element.text();
    static const std::string none;
    for (const auto& child : element.children()) {
        if (!child->on_screen()) continue;
        const std::string& text = shown_text(*child);
        if (!text.empty()) return text;
    }
    return none;
}

}  // namespace

// The page's events. Positions are in stage units.
extern "C" {

EMSCRIPTEN_KEEPALIVE void web_press(double x, double y) {
    page->input([&] { page->stage.press({x, y}); });
}

EMSCRIPTEN_KEEPALIVE void web_move(double x, double y) {
    page->input([&] { page->stage.move({x, y}); });
}

EMSCRIPTEN_KEEPALIVE void web_release(double x, double y) {
    page->input([&] { page->stage.release({x, y}); });
}

// 0 is the back key, 1 is Enter.
EMSCRIPTEN_KEEPALIVE void web_key(int key) {
    page->input([&] { page->stage.key_down(key == 0 ? stage::Key::back : stage::Key::enter); });
}

EMSCRIPTEN_KEEPALIVE void web_typed(const char* text) {
    page->input([&] { page->editor.typed(text); });
}

EMSCRIPTEN_KEEPALIVE void web_visible(int visible) {
    page->time.set_hidden(!visible);
}

// 1 as the page is put away, which a phone may then discard, and 0 once it is seen again or left for good:
// the run is kept meanwhile, apart from its save.
EMSCRIPTEN_KEEPALIVE void web_keep_run(int keep) {
    page->time.dispatch(
        [keep] { keep ? saves::keep_snapshot(page->game) : saves::drop_snapshot(page->game); });
}

EMSCRIPTEN_KEEPALIVE void web_resize(int width, int height, double scale) {
    page->width = width;
    page->height = height;
    page->scale = scale;
    page->painter.forget();
    page->request_frame();
}

// A picture that was still loading has come: the whole canvas is painted again.
EMSCRIPTEN_KEEPALIVE void web_repaint() {
    page->painter.forget();
    page->request_frame();
}

// A picture that only covered places asked for has come: nothing on the canvas changes, and it is
// rasterised with the other covered ones once the canvas has stood still long enough, at once if it has.
EMSCRIPTEN_KEEPALIVE void web_picture_came() {
    if (!page->painter.has_covered_pictures()) return;
    page->prepare_when_still(std::max(Page::still_ms - (emscripten_get_now() - page->painted_at), 0.0));
}

// A slice of a font has come, for characters that were measured and drawn in another font before: the
// texts are measured and painted again.
EMSCRIPTEN_KEEPALIVE void web_fonts_came() {
    page->text_layout.fonts_came();
    page->painter.forget();
    page->request_frame();
}

// For tests, which tap like a player, through the page: where the element at `path` can be tapped, as
// "x,y" in stage units, or nothing while it is hidden or covered.
EMSCRIPTEN_KEEPALIVE const char* web_where(const char* path) {
    static std::string place;
    place.clear();
    const stage::Element* const target = page->stage.root().find(path);
    if (!target || !target->on_screen()) return place.c_str();
    const stage::Point centre = target->to_stage(target->bounds().centre());
    for (const stage::Element* hit = page->stage.hit_test(centre); hit; hit = hit->parent()) {
        if (hit == target) {
            place = base::cat(centre.x, ",", centre.y);
            break;
        }
        if (hit == &page->stage.root()) break;
    }
    return place.c_str();
}

// For tests: whether the game waits for a timer, as opposed to only decorating.
EMSCRIPTEN_KEEPALIVE int web_busy() {
    return page->time.busy() ? 1 : 0;
}

// For tests: the text that the element at `path` shows, or nothing.
EMSCRIPTEN_KEEPALIVE const char* web_text(const char* path) {
    const stage::Element* const found = page->stage.root().find(path);
    static const std::string none;
    return found ? shown_text(*found).c_str() : none.c_str();
}

}  // extern "C"

int main() {
    page = new Page;
    page_ready(page->stage.color("night").rgb);
    // At once rather than on a timer: the browser's first frame then shows the cover that the start-up
    // puts up, not the stage as the layout leaves it, dialog and all, painted for nothing.
    page->time.dispatch([] {
        core::start_up(page->game);
        page->started = true;
    });
    return 0;
}
