// Writes the opening's first frame as HTML, for the page to show while its program is still loading, as
// a phone app shows its launch screen. The frame is the game's own: its layouts and pictures, brought to
// the opening by the same steps as a launch with no save (the pictures hung, the run reset, the opening
// started), and gathered as the painter gathers it. Each item that shows becomes an element with its place
// on the stage, which the page lays out on the device's pixels as the painter lays out the canvas, at any
// size and pixel ratio, and the browser draws the same pictures from the same files as the game will.
//
//   launch_picture > launch.html      (run under Node.js by the web build)
//
// The frame may hold only what HTML draws as the painter does: upright rectangles with square corners,
// plain or a gradient from top to bottom, and pictures, untinted. Anything else fails the build, saying what.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/run_reset.h"
#include "game/core/startup.h"
#include "game/title/menu.h"
#include "game/ui/pictures.h"
#include "paint/frame.h"
#include "platform/silence.h"
#include "platform/timer_queue.h"
#include "settings/settings.h"
#include "stage/stage.h"

namespace {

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

std::string css(const stage::Color& color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06x", color.rgb & 0xffffffU);
    if (color.alpha >= 1) return hex;
    return base::cat("rgba(", color.rgb >> 16 & 255U, ",", color.rgb >> 8 & 255U, ",", color.rgb & 255U, ",",
                     color.alpha, ")");
}

// Where an item lies, in units of the stage, for the page to lay out on the device's pixels as the painter
// does: a picture on whole pixels, a shape where it falls.
std::string placed(const stage::Rect& area) {
    return base::cat("data-box=\"", area.x, " ", area.y, " ", area.width, " ", area.height, "\"");
}

[[noreturn]] void cannot(const paint::Item& item, const std::string& what) {
    throw std::runtime_error(base::cat("the opening's first frame has ", what, " (",
                                       item.element ? item.element->path() : std::string("?"),
                                       "), which the launch picture does not draw"));
}

// One item of the frame as an element of the launch picture.
std::string element_of(const paint::Item& item, const paint::Frame& frame) {
    if (item.transform.rotates()) cannot(item, "a turned item");
    if (!(item.tint == stage::Tint{})) cannot(item, "a tinted item");
    if (item.clip >= 0) {
        const stage::Rect& clip = frame.clips[static_cast<std::size_t>(item.clip)].box;
        const stage::Rect whole{0, 0, stage::stage_width, stage::stage_height};
        if (!(frame.clips[static_cast<std::size_t>(item.clip)].transform == paint::Transform{}) ||
            !(clip == whole)) {
            cannot(item, "a clipped item");
        }
    }
    const stage::Rect area = item.transform.map(item.box);
    const std::string opacity = item.alpha < 1 ? base::cat("opacity:", item.alpha) : "";
    if (item.kind == stage::Element::Kind::picture) {
        return base::cat("<img src=\"pictures/", item.picture, ".svg\" alt=\"\" elementtiming=\"launch\" ",
                         placed(area), " style=\"", opacity, "\">");
    }
    if (item.kind != stage::Element::Kind::shape) cannot(item, "a text");
    const stage::Shape& shape = item.shape;
    if (shape.form != stage::Shape::Form::rectangle) cannot(item, "an ellipse or a polygon");
    if (shape.stroke) cannot(item, "a stroked shape");
    if (!shape.fill) return {};
    const std::string fill =
        shape.fill_bottom ? base::cat("linear-gradient(", css(*shape.fill), ",", css(*shape.fill_bottom), ")")
                          : css(*shape.fill);
    if (shape.radius > 0) cannot(item, "a rounded rectangle");
    return base::cat("<div ", placed(area), " style=\"background:", fill, opacity.empty() ? "" : ";", opacity,
                     "\"></div>");
}

// The part of the stage that an item may draw on: the canvas shows nothing beyond the stage.
stage::Rect on_stage(const paint::Item& item) {
    const stage::Rect area = item.transform.map(item.box);
    const double left = std::max(area.x, 0.0);
    const double top = std::max(area.y, 0.0);
    const double right = std::min(area.x + area.width, stage::stage_width);
    const double bottom = std::min(area.y + area.height, stage::stage_height);
    return {left, top, std::max(right - left, 0.0), std::max(bottom - top, 0.0)};
}

// Whether the item paints all of `area` with an opaque colour, so that nothing beneath it shows there.
bool covers(const paint::Item& item, const stage::Rect& area) {
    const stage::Shape& shape = item.shape;
    const bool opaque = item.kind == stage::Element::Kind::shape &&
                        shape.form == stage::Shape::Form::rectangle && shape.radius <= 0 && shape.fill &&
                        shape.fill->alpha >= 1 && (!shape.fill_bottom || shape.fill_bottom->alpha >= 1) &&
                        item.alpha >= 1 && item.tint == stage::Tint{} && !item.transform.rotates();
    const stage::Rect mine = item.transform.map(item.box);
    return opaque && mine.x <= area.x && mine.y <= area.y && mine.x + mine.width >= area.x + area.width &&
           mine.y + mine.height >= area.y + area.height;
}

std::string launch_picture() {
    NoText measurer;
    stage::Stage stage(bundled::layouts(), measurer);
    platform::TimerQueue timers;
    // The opening asks nothing of the machine.
    platform::Silence machine;
    const settings::Settings settings = settings::defaults();
    GameRoot g(stage, machine.services(timers, settings));
    // As a launch goes once the start-up reply has come: the pictures hung, then the run reset, which
    // with no save starts the opening.
    core::start_up(g);
    ui::default_画像生成(g);
    title::create_main_back(g);
    ui::cg_画像生成(g);
    core::init(g, core::InitStatus::launch);

    NoLayout texts;
    const paint::Frame frame = paint::gather(stage, paint::Transform{}, texts);
    std::string elements;
    for (auto item = frame.items.begin(); item != frame.items.end(); ++item) {
        const stage::Rect area = on_stage(*item);
        if (area.empty() || std::any_of(item + 1, frame.items.end(),
                                        [&](const paint::Item& above) { return covers(above, area); })) {
            continue;
        }
        elements += element_of(*item, frame);
    }
    // The stage's size goes with it, for the page's scripts, which lay the stage out by it.
    return base::cat("<div id=\"launch\" data-stage=\"", stage::stage_width, " ", stage::stage_height,
                     "\" style=\"background:", css(frame.background), "\">", elements, "</div>");
}

}  // namespace

int main() {
    try {
        std::printf("%s\n", launch_picture().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "launch_picture: %s\n", error.what());
        return 1;
    }
}
