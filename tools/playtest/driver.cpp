#include "tools/playtest/driver.h"

#include <QGuiApplication>
#include <cmath>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "desktop/installation.h"
#include "desktop/key_store.h"
#include "desktop/painter.h"
#include "game/core/startup.h"
#include "platform/clip_ads.h"
#include "platform/frame_clock.h"
#include "platform/steps.h"
#include "tools/playtest/contrast.h"

namespace playtest {
namespace {

using stage::Element;

constexpr std::int64_t server_epoch = 1'798'761'600;  // 2027-01-01
constexpr std::int64_t seconds_a_day = 86'400;
constexpr std::int64_t longest_wait_ms = 30 * 60'000;

// Fonts and the HTTP client need an application object, once in a process.
struct HeadlessQt {
    HeadlessQt() {
        if (QCoreApplication::instance()) return;
        // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are
        // static. The object is never deleted and serves every later Driver in the process.
        static int argc = 1;
        static char name[] = "playtest";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "default.warning=false");
        new QGuiApplication(argc, argv);
    }
};

// The server's time is worked out once, here, and stands still while the virtual clock runs. Only
// days_later moves it: 1 gives 1,798,761,600 + 86,400 = 1,798,848,000.
server::BuiltinOptions installation_options(const Options& options, const std::string& scratch_folder) {
    return {.data_dir = options.data_dir.empty() ? scratch_folder : options.data_dir,
            .settings = options.settings,
            .clock = [now = server_epoch + options.days_later * seconds_a_day] { return now; },
            .seed = options.seed};
}

// A hidden element ends the descent, so what lies beneath it is not visited, whatever its own
// state.
void for_each_on_screen(Element& element, const std::function<void(Element&)>& visit) {
    if (!element.showing()) return;
    visit(element);
    for (const auto& child : element.children()) for_each_on_screen(*child, visit);
}

stage::Point centre_of(const Element& element) {
    return element.to_stage(element.bounds().centre());
}

bool is_within(const Element* inner, const Element& outer) {
    while (inner && inner != &outer) inner = inner->parent();
    return inner != nullptr;
}

// Only the centre is tried. A hit on a descendant counts, so a button with a label on top is
// reachable; a hit on nothing does not.
bool reachable(stage::Stage& stage, const Element& element) {
    return is_within(stage.hit_test(centre_of(element)), element);
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse, whatever the order in the
// constructor's list. Each must stand below what it is given: scratch before the installation that
// takes its path, and g after all the services it refers to.
struct Driver::Machine {
    explicit Machine(const Options& options)
        : installation(installation_options(options, scratch.path())), dice(options.seed) {}

    HeadlessQt qt;
    ScratchFolder scratch;
    desktop::Installation installation;
    platform::Steps timers;  // on the virtual clock
    desktop::TextLayout text_layout;
    stage::Stage stage{bundled::layouts(), text_layout};
    platform::FrameClock frames{stage, timers};
    desktop::Painter painter{text_layout, bundled::pictures()};

    Dice dice;
    Disk disk{installation.folder().path(), timers};
    desktop::FileKeyStore key_store{installation.folder().path(), timers};
    Network network{timers};
    SilentMusic music;
    platform::ClipAds ads{stage, timers};
    QuietShell shell{installation.folder(), timers};
    GameRoot g{stage, {timers, dice, disk, key_store, network, music, ads, shell, installation.settings()}};
};

Driver::Driver(const Options& options)
    : machine_(std::make_unique<Machine>(options)),
      dice(machine_->dice),
      network(machine_->network),
      disk(machine_->disk),
      music(machine_->music),
      shell(machine_->shell),
      g(machine_->g),
      message_field_(g.win_main.find("mc_msg.tf_msg")) {
    shell.keeping([this] { machine_->painter.let_go(); });
    shell.keeping([this] { machine_->text_layout.let_go(); });
    g.stage.on_change = [this] {
        machine_->frames.wake();
        record_page();
    };
}

std::string Driver::data_folder() const {
    return machine_->installation.folder().path().string();
}

// The callback captures this, and machine_, the first member, is destroyed after transcript and
// page_showing_. A change reported while the stage is torn down would otherwise reach strings that
// are already gone.
Driver::~Driver() {
    g.stage.on_change = {};
}

// A page is recorded only when it differs from the last one seen. A hidden window counts as an
// empty page, which is not recorded but lets the same words count again: "A", hidden, "A" gives
// two entries, while "A" and an unrelated change give one.
void Driver::record_page() {
    const bool showing = message_field_ && message_field_->on_screen();
    const std::string_view page = showing ? std::string_view(message_field_->text()) : "";
    if (page == page_showing_) return;
    page_showing_ = page;
    if (!page.empty()) transcript.push_back(page_showing_);
}

void Driver::launch() {
    if (!std::exchange(launched_, true)) core::start_up(g);
}

void Driver::tap(std::string_view path) {
    const Element& target = element(path);
    if (!target.on_screen()) throw std::runtime_error(base::cat(path, " is hidden"));
    if (!reachable(g.stage, target)) {
        const Element* const hit = g.stage.hit_test(centre_of(target));
        throw std::runtime_error(base::cat(path, hit ? " is covered by " + hit->path() : " takes no taps"));
    }
    tap_at(centre_of(target));
}

void Driver::tap_at(stage::Point position) {
    g.stage.press(position);
    g.stage.release(position);
    g.stage.collect_garbage();
}

bool Driver::can_tap(std::string_view path) {
    return on_screen(path) && reachable(g.stage, element(path));
}

bool Driver::on_screen(std::string_view path) {
    const Element* const found = g.stage.root().find(path);
    return found && found->on_screen();
}

// The tap is what moves the focus, and the text goes to whatever holds it, hence the check in
// between.
void Driver::type(std::string_view path, std::string_view text) {
    tap(path);
    if (g.stage.focus() != &element(path)) throw std::runtime_error(base::cat(path, " cannot be typed in"));
    g.stage.type(text);
}

void Driver::key(stage::Key key) {
    g.stage.key_down(key);
    g.stage.collect_garbage();
}

void Driver::wait(int milliseconds) {
    machine_->timers.advance_to(now_ms() + milliseconds);
    g.stage.collect_garbage();
}

platform::Steps& Driver::clock() {
    return machine_->timers;
}

// After a quit nothing counts as busy, so settle returns even if timers are still pending.
bool Driver::busy() const {
    return !shell.has_quit && (machine_->timers.busy() || g.stage.animating_beyond_scenery());
}

std::int64_t Driver::now_ms() const {
    return machine_->timers.now();
}

// Jumps from one due step to the next: at 1,000 ms with a step due at 1,016 it waits 16. The
// limit, in virtual time, stops a game that schedules work for ever. The frame clock is woken
// before next_due is read, because value() throws when nothing is due.
void Driver::settle() {
    const std::int64_t patience = now_ms() + longest_wait_ms;
    while (busy()) {
        machine_->frames.wake();
        if (now_ms() > patience) throw std::runtime_error("the game never waits for the player");
        wait(static_cast<int>(machine_->timers.next_due().value() - now_ms()));
    }
}

std::vector<std::string> Driver::targets() {
    std::vector<std::string> paths;
    for_each_on_screen(g.stage.root(), [&](Element& element) {
        const bool responds =
            element.listens(stage::On::release) || element.listens(stage::On::press) || element.editable();
        if (responds && !element.name().empty() && reachable(g.stage, element))
            paths.push_back(element.path());
    });
    return paths;
}

std::vector<std::string> Driver::small_targets(double least) {
    std::vector<std::string> found;
    for (const std::string& path : targets()) {
        const Element& target = element(path);
        const stage::Rect box = target.bounds();
        // Sides are measured between corners converted to the stage, so scaling and rotation
        // count. The tolerance of half a unit agrees with the rounded report: for 44, a side of
        // 43.6 passes and one of 43.4 is listed as 43.
        const stage::Point corner = target.to_stage({box.x, box.y});
        const stage::Point across = target.to_stage({box.x + box.width, box.y});
        const stage::Point down = target.to_stage({box.x, box.y + box.height});
        const double width = std::hypot(across.x - corner.x, across.y - corner.y);
        const double height = std::hypot(down.x - corner.x, down.y - corner.y);
        if (width < least - 0.5 || height < least - 0.5)
            found.push_back(base::cat(path, ": ", base::round_int(width), "×", base::round_int(height)));
    }
    return found;
}

std::vector<std::string> Driver::overflowing_texts() {
    std::vector<std::string> paths;
    for_each_on_screen(g.stage.root(), [&](Element& element) {
        if (element.kind() == Element::Kind::text && element.text_overflows()) {
            paths.push_back(base::cat(element.path(), ": ", element.text()));
        }
    });
    return paths;
}

std::vector<std::string> Driver::small_texts(double least) {
    std::vector<std::string> paths;
    for_each_on_screen(g.stage.root(), [&](Element& element) {
        if (element.kind() != Element::Kind::text || element.text().empty()) return;
        double scale = 1;
        for (const Element* at = &element; at; at = at->parent())
            scale *= std::min(at->scale().x, at->scale().y);
        // Measured at the least size that is drawn as large as `least`, the text must still fit.
        stage::TextStyle style = element.text_style();
        // The limit in the field's own units: 12 on the stage at a scale of 0.8 needs a size of
        // 15.
        const double least_here = least / scale;
        // A full size below the limit is too small at once. Text that may shrink is measured again
        // with its floor raised to the limit: if it fitted before and now does not, it is being
        // drawn smaller than the limit. Text that overflows even as drawn is left to
        // overflowing_texts.
        const bool too_small =
            style.size < least_here - 0.01 || (style.min_size > 0 && style.min_size < least_here && [&] {
                const bool fits_as_drawn = !element.text_overflows();
                style.min_size = std::max(std::ceil(least_here), style.min_size);
                if (style.size < style.min_size) return false;
                return fits_as_drawn && !machine_->text_layout.measure(element.text(), style, element.box())
                                             .fits(element.box());
            }());
        if (too_small) paths.push_back(base::cat(element.path(), ": ", element.text()));
    });
    return paths;
}

std::vector<Driver::TextInSight> Driver::text_contrasts() {
    std::vector<TextInSight> texts;
    for (const TextContrast& text : measure_contrast(machine_->painter, g.stage)) {
        // A text that is fading in or out while the game plays on is read once it has settled.
        if (text.translucent && busy()) continue;
        texts.push_back({text.element->path(), text.element->text(), text.ratio});
    }
    return texts;
}

void Driver::shot(const std::string& png_file, double scale) {
    if (!machine_->painter.photograph(g.stage, scale).save(QString::fromStdString(png_file), "PNG")) {
        throw std::runtime_error("cannot write " + png_file);
    }
}

}  // namespace playtest
