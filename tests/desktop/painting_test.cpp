#include <QImage>
#include <random>

#include "base/text.h"
#include "desktop/painter.h"
#include "desktop/pictures.h"
#include "paint/frame.h"
#include "paint/geometry.h"
#include "tests/support/fixture.h"

namespace {

// Pixels of the two that differ by more than antialiasing can.
int pixels_apart(const QImage& a, const QImage& b) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            apart += std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                               std::abs(qBlue(p[x]) - qBlue(q[x]))}) > 24;
        }
    }
    return apart;
}

// For a stage without texts.
struct NoTexts : paint::TextLayouter {
    paint::LaidOut lay_out(const std::string&, const stage::TextStyle&, const stage::Rect&) override {
        return {};
    }
};

long area(const QRegion& region) {
    long pixels = 0;
    for (const QRect& rect : region) pixels += static_cast<long>(rect.width()) * rect.height();
    return pixels;
}

class Painting : public RunTest {
protected:
    static constexpr double scale = 2;

    desktop::Painter painter{dynamic_cast<desktop::TextLayout&>(g.stage.measurer()), bundled::pictures()};
    QImage frame{static_cast<int>(stage::stage_width * scale), static_cast<int>(stage::stage_height* scale),
                 QImage::Format_RGB32};
};

TEST_F(Painting, AFramePaintedWhereItChangedLooksAsOnePaintedWhole) {
    std::mt19937 choose(3);
    for (int step = 0; step < 40; ++step) {
        settle();
        std::vector<std::string> targets = this->targets();
        std::erase_if(targets,
                      [](const std::string& path) { return path.find("delete") != std::string::npos; });
        ASSERT_FALSE(targets.empty());
        const std::string path = targets[choose() % targets.size()];
        tap(path);
        // Halfway through what the tap set moving, and once it has come to rest.
        for (const int later : {0, 150}) {
            wait(later);
            painter.update(frame, scale, g.stage);
            ASSERT_EQ(pixels_apart(frame, painter.photograph(g.stage, scale)), 0)
                << "after tapping " << path << " and " << later << " ms";
        }
    }
}

TEST_F(Painting, OnlyWhatChangedIsRepainted) {
    settle();
    EXPECT_EQ(area(painter.update(frame, scale, g.stage)), frame.width() * frame.height());
    EXPECT_TRUE(painter.update(frame, scale, g.stage).isEmpty()) << "nothing changed";

    // A pressed button changes its look, and the rest of the screen stays.
    const stage::Element& button = element("win_main.mc_cmdbtn1.btn_1");
    g.stage.press(button.to_stage(button.bounds().centre()));
    const long pressed = area(painter.update(frame, scale, g.stage));
    EXPECT_GT(pressed, 0);
    EXPECT_LT(pressed, frame.width() * frame.height() / 8);
    EXPECT_EQ(pixels_apart(frame, painter.photograph(g.stage, scale)), 0);
}

// Between runs the texts, the fonts' glyphs and the kept strokes go. A frame painted before still
// repaints where it changes, now with texts shaped anew, and looks as it did.
TEST_F(Painting, WhatWasKeptGoesBetweenRunsAndTheScreenLooksTheSame) {
    settle();
    painter.update(frame, scale, g.stage);
    const QImage before = painter.photograph(g.stage, scale);
    auto& layout = dynamic_cast<desktop::TextLayout&>(g.stage.measurer());
    const auto shaped = layout.shape("体力", {}, {0, 0, 200, 40});
    ASSERT_EQ(layout.shape("体力", {}, {0, 0, 200, 40}), shaped);

    shell.keeping([this] { painter.let_go(); });
    g.platform.shell.between_runs();
    EXPECT_NE(layout.shape("体力", {}, {0, 0, 200, 40}), shaped);

    const stage::Element& button = element("win_main.mc_cmdbtn1.btn_1");
    const stage::Point centre = button.to_stage(button.bounds().centre());
    g.stage.press(centre);
    painter.update(frame, scale, g.stage);
    EXPECT_EQ(pixels_apart(frame, painter.photograph(g.stage, scale)), 0) << "pressed";
    g.stage.release({-100, -100});  // off the stage: nothing is tapped
    painter.update(frame, scale, g.stage);
    EXPECT_EQ(pixels_apart(frame, before), 0) << "let go";
}

// A frame leaves out what opaque panels cover whole, and only that: what shows past a rounded corner,
// past the panel's edge or its clip, or through glass or a fading panel is drawn as in a photograph.
TEST(Covering, WhatAnOpaquePanelCoversIsLeftOutAndNothingElse) {
    const base::BundledFile layout{"stage.xml",
                                   R"(<layout><color name="night" value="#000000"/><symbol id="stage">
        <rect name="beneath" x="60" y="60" w="80" h="80" fill="#ff0000"/>
        <rect name="in_the_corner" x="41" y="41" w="6" h="6" fill="#00ff00"/>
        <ellipse name="past_the_edge" x="180" y="100" w="60" h="60" fill="#0000ff"/>
        <rect name="behind_glass" x="60" y="300" w="60" h="60" fill="#ff00ff"/>
        <rect name="past_the_clip" x="222" y="60" w="20" h="40" fill="#00ffff"/>
        <rect name="fading_over" x="60" y="460" w="60" h="60" fill="#ffff00"/>
        <rect name="panel" x="40" y="40" w="170" h="200" r="24" fill="#fffff0" stroke="#806040" sw="3"/>
        <rect name="glass" x="40" y="280" w="170" h="120" r="8" fill="#ffffff@0.6"/>
        <group x="250" y="40" w="120" h="120" clip="1">
          <rect x="-40" y="-20" w="400" h="400" fill="#203040"/>
        </group>
        <rect name="fading" x="40" y="440" w="170" h="120" fill="#405060" alpha="0.5"/>
        </symbol></layout>)"};
    desktop::TextLayout text_layout;
    stage::Stage stage({&layout, 1}, text_layout);
    desktop::Painter painter(text_layout, {});
    constexpr double scale = 2;
    QImage frame(static_cast<int>(stage::stage_width * scale), static_cast<int>(stage::stage_height * scale),
                 QImage::Format_RGB32);
    painter.update(frame, scale, stage);
    const QImage whole = painter.photograph(stage, scale);
    ASSERT_EQ(frame.size(), whole.size());
    long apart = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) apart += frame.pixel(x, y) != whole.pixel(x, y);
    }
    EXPECT_EQ(apart, 0);
    EXPECT_EQ(frame.pixel(84, 84), qRgb(0, 255, 0)) << "the corner shows what lies beneath it";
    EXPECT_EQ(frame.pixel(464, 140), qRgb(0, 255, 255)) << "the clip shows what lies beside it";
}

// The frame of the whole stage of a layout, at twice its size.
paint::Frame frame_of(const std::string& text) {
    const base::BundledFile layout{"stage.xml", text};
    desktop::TextLayout text_layout;
    stage::Stage stage({&layout, 1}, text_layout);
    constexpr double scale = 2;
    NoTexts texts;
    paint::Frame frame = paint::gather(stage, paint::Transform::scaling(scale), texts);
    frame.width = static_cast<int>(stage::stage_width * scale);
    frame.height = static_cast<int>(stage::stage_height * scale);
    return frame;
}

// A panel that reaches the frame's edges covers what lies beneath it up to them, since an edge there has
// no antialiased pixels; one that falls short of an edge, even by part of a pixel, leaves that showing.
TEST(Covering, APanelAsLargeAsTheFrameCoversItAll) {
    struct Case {
        const char* panel;  // the panel's place and size
        bool covers;
    };
    const Case cases[] = {
        {R"(w="410" h="730")", true},        {R"(x="-20" y="-20" w="450" h="770")", true},
        {R"(w="410" h="729")", false},       {R"(x="0.25" w="410" h="730")", false},
        {R"(w="410" h="730" r="4")", false},
    };
    for (const Case& test : cases) {
        const std::string text =
            base::cat(R"(<layout><color name="night" value="#000000"/><symbol id="stage">
            <rect w="410" h="730" fill="#ff0000"/><rect )",
                      test.panel, R"( fill="#00ff00" fill2="#0000ff"/></symbol></layout>)");
        const paint::Frame frame = frame_of(text);
        ASSERT_EQ(frame.items.size(), 2U);
        EXPECT_EQ(paint::hidden_items(frame), (std::vector<bool>{test.covers, false})) << test.panel;
    }
}

// A large backdrop that a panel covers for the most part is painted only around the panel: the parts lie
// within the backdrop's pixels, apart from each other and from the panel's opaque inside, and with it they
// make up the backdrop whole. One that the panel covers less, or a small one, is painted whole.
TEST(Covering, ABackdropIsPaintedOnlyAroundAPanelThatTakesMostOfIt) {
    struct Case {
        const char* backdrop;
        const char* panel;
        std::size_t parts;  // 0 when covered whole
        bool whole = false;
    };
    const Case cases[] = {
        {R"(w="410" h="730")", R"(x="20" y="40" w="370" h="650" r="8")", 4},
        {R"(w="410" h="730")", R"(y="-10" w="420" h="600")", 1},  // only below: one part, not the whole
        {R"(w="410" h="730")", R"(x="20" w="370" h="700")", 3},
        {R"(w="410" h="730")", R"(x="20" y="40" w="200" h="300")", 1, true},
        {R"(w="100" h="100")", R"(w="90" h="90")", 1, true},
        {R"(w="410" h="730")", R"(w="410" h="730")", 0},
    };
    for (const Case& test : cases) {
        const std::string text =
            base::cat(R"(<layout><color name="night" value="#000000"/><symbol id="stage"><rect )",
                      test.backdrop, R"( fill="#ff0000" fill2="#0000ff"/><rect )", test.panel,
                      R"( fill="#00ff00"/></symbol></layout>)");
        const paint::Frame frame = frame_of(text);
        ASSERT_EQ(frame.items.size(), 2U);
        const paint::Pixels everywhere{0, 0, frame.width, frame.height};
        const paint::Pixels seen = frame.items[0].touches & everywhere;
        const paint::Pixels cover = frame.items[1].hides(everywhere);
        const std::vector<std::vector<paint::Pixels>> parts = paint::uncovered(frame);
        ASSERT_EQ(parts.size(), 2U);
        EXPECT_EQ(parts[1], (std::vector{frame.items[1].touches & everywhere})) << test.panel;
        ASSERT_EQ(parts[0].size(), test.parts) << test.panel;
        if (test.whole) {
            EXPECT_EQ(parts[0][0], seen) << test.panel;
            continue;
        }
        long painted = 0;
        for (std::size_t index = 0; index < parts[0].size(); ++index) {
            const paint::Pixels& part = parts[0][index];
            EXPECT_TRUE(seen.contains(part)) << test.panel;
            EXPECT_TRUE((part & cover).empty()) << test.panel;
            for (std::size_t other = 0; other < index; ++other)
                EXPECT_TRUE((part & parts[0][other]).empty()) << test.panel;
            painted += part.area();
        }
        EXPECT_EQ(painted + (cover & seen).area(), seen.area()) << test.panel;
    }
}

// What an outline spares within it is left as it was by the stroke, corners and antialiasing included, and
// reaches to within a few pixels of the stroke's inner edge; a turned outline or a filled shape's inside
// is not told.
TEST(Covering, AnOutlineLeavesWhatItSparesWithinItAsItWas) {
    struct Case {
        const char* outline;
        bool spares;
    };
    const Case cases[] = {
        {R"(x="40.3" y="40.6" w="200" h="120" stroke="#ffffff" sw="1")", true},
        {R"(x="40" y="40" w="200" h="120" r="12" stroke="#ffffff" sw="1")", true},
        {R"(x="40.5" y="40.25" w="200" h="120" r="40" stroke="#ffffff@0.35" sw="3" dash="4")", true},
        {R"(x="40" y="40" w="200" h="60" r="30" stroke="#ffffff" sw="6")", true},
        {R"(x="40" y="40" w="200" h="120" r="2" stroke="#ffffff" sw="8")", true},
        {R"(x="40" y="40" w="4" h="120" stroke="#ffffff" sw="4")", false},
        {R"(x="100" y="100" w="200" h="120" r="12" stroke="#ffffff" sw="1" rotate="10")", false},
        {R"(x="40" y="40" w="200" h="120" fill="#ffffff")", false},
    };
    for (const Case& test : cases) {
        const std::string text =
            base::cat(R"(<layout><color name="night" value="#000000"/><symbol id="stage"><rect )",
                      test.outline, R"(/></symbol></layout>)");
        const paint::Frame frame = frame_of(text);
        ASSERT_EQ(frame.items.size(), 1U);
        const paint::Pixels spared = frame.items[0].inside_stroke();
        ASSERT_EQ(!spared.empty(), test.spares) << test.outline;
        if (!test.spares) continue;
        const base::BundledFile layout{"stage.xml", text};
        desktop::TextLayout text_layout;
        stage::Stage stage({&layout, 1}, text_layout);
        const QImage photograph = desktop::Painter(text_layout, {}).photograph(stage, 2);
        long touched = 0;
        long near = 0;
        const paint::Pixels beside = spared.grown(4);
        for (int y = beside.top; y < beside.bottom; ++y) {
            for (int x = beside.left; x < beside.right; ++x) {
                const bool black = photograph.pixel(x, y) == qRgb(0, 0, 0);
                if (spared.contains({x, y, x + 1, y + 1})) {
                    touched += !black;
                } else {
                    near += !black;
                }
            }
        }
        EXPECT_EQ(touched, 0) << test.outline;
        EXPECT_GT(near, 0) << test.outline;
    }
}

// A panel that opens over a screen is what the screen's frame lacks, drawn over the rest: the screen
// beneath it is the frame before, unless something beneath changed too, and a panel with what was there
// before drawn over it has nothing on top.
TEST(Covering, APanelThatOpensIsDrawnOverTheScreenBeneathIt) {
    const base::BundledFile layout{"stage.xml",
                                   R"(<layout><color name="night" value="#000000"/><symbol id="stage">
        <rect name="screen" w="410" h="730" fill="#80c0ff" fill2="#40a040"/>
        <rect name="button" x="20" y="600" w="120" h="80" r="12" fill="#2060c0"/>
        <group name="panel" visible="0">
          <rect w="410" h="730" fill="#000000@0.4"/>
          <rect x="20" y="40" w="370" h="600" r="16" fill="#fffff0" stroke="#806040" sw="3"/>
        </group>
        <rect name="strip" x="0" y="0" w="410" h="40" fill="#ffffff"/>
        </symbol></layout>)"};
    desktop::TextLayout text_layout;
    stage::Stage stage({&layout, 1}, text_layout);
    NoTexts texts;
    const auto frame = [&] {
        paint::Frame gathered = paint::gather(stage, paint::Transform::scaling(2), texts);
        gathered.width = static_cast<int>(stage::stage_width * 2);
        gathered.height = static_cast<int>(stage::stage_height * 2);
        return gathered;
    };
    stage::Element& panel = *stage.root().find("panel");
    stage::Element& strip = *stage.root().find("strip");
    const paint::Frame screen = frame();
    ASSERT_EQ(screen.items.size(), 3U);

    // Over the strip too, the panel is on top of all the screen had.
    strip.hide();
    const paint::Frame bare = frame();
    panel.show();
    const paint::Frame opened = frame();
    ASSERT_EQ(opened.items.size(), 4U);
    EXPECT_EQ(paint::new_on_top(bare, opened), 2U);
    EXPECT_TRUE(paint::repaint(&bare, paint::below(opened, 2)).empty());
    EXPECT_EQ(paint::below(opened, 2).items.size(), 2U);
    EXPECT_EQ(paint::new_on_top(opened, bare), bare.items.size()) << "closing puts nothing on top";

    // Beneath the strip, which was there before, the panel is not on top.
    strip.show();
    const paint::Frame under_strip = frame();
    EXPECT_EQ(paint::new_on_top(screen, under_strip), under_strip.items.size());

    // A button that changed beneath the panel is repainted beneath it.
    strip.hide();
    stage.root().find("button")->set_alpha(0.5);
    const paint::Frame changed = frame();
    const std::size_t top = paint::new_on_top(bare, changed);
    EXPECT_EQ(top, 2U);
    const std::vector<paint::Pixels> differs = paint::repaint(&bare, paint::below(changed, top));
    ASSERT_EQ(differs.size(), 2U);
    EXPECT_EQ(differs[0], bare.items[1].touches);
}

// Pictures are kept without the engine that painted them, so the pixels must outlive it.
TEST(Pictures, ARasterisedPictureHoldsWhatWasDrawn) {
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
        <rect x="0" y="0" width="5" height="10" fill="#ff0000"/></svg>)";
    const QImage picture = desktop::rasterise(svg, {20, 20});
    ASSERT_EQ(picture.size(), QSize(20, 20));
    EXPECT_EQ(picture.pixel(2, 10), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(picture.pixel(15, 10)), 0);

    QImage changed = picture;
    changed.setPixel(2, 10, qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(2, 10), qRgb(255, 0, 0)) << "a changed copy has pixels of its own";
    EXPECT_TRUE(desktop::rasterise("no picture", {20, 20}).isNull());
}

// Every number, compared exactly: Qt's own comparison of rectangles allows for rounding.
std::array<double, 6> numbers(const QTransform& t) {
    return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
}

std::array<double, 4> numbers(const QRectF& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

std::array<double, 4> numbers(const stage::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The frames are gathered in numbers of their own and painted through Qt's, so the two must agree to
// the bit, or a repaint would differ from a photograph.
TEST(Geometry, MapsAsQtDoes) {
    struct Step {
        double x, y, degrees, sx, sy;
    };
    const std::vector<Step> placements[] = {
        {{0, 0, 0, 1, 1}},
        {{12.5, 7.25, 0, 1, 1}, {3, 4, 0, 0.8, 0.8}, {0.1, 0.2, 0, 1.25, 1.25}},
        {{40, 30, -24, 1, 1}, {5, 5, 0, 0.7, 1.3}, {2, 1, 165, 1, 1}},
        {{10, 10, 90, 1, 1}, {3, 0, 180, 2, 2}, {1, 1, -90, 1, -1}, {0, 0, 270, 1, 1}},
        {{33.3, 0, 200, -1, 1}, {0, 12, 10, 0.35, 0.35}},
    };
    const stage::Rect box{-3.5, 2.25, 41, 17.75};
    for (const double scale : {1.0, 2.0, 3.0}) {
        for (const std::vector<Step>& steps : placements) {
            paint::Transform ours = paint::Transform::scaling(scale);
            QTransform theirs = QTransform::fromScale(scale, scale);
            for (const Step& step : steps) {
                ours.translate(step.x, step.y);
                ours.rotate(step.degrees);
                ours.scale(step.sx, step.sy);
                theirs.translate(step.x, step.y);
                theirs.rotate(step.degrees);
                theirs.scale(step.sx, step.sy);
            }
            const std::string where =
                "at " + std::to_string(scale) + " after " + std::to_string(steps.size());
            EXPECT_EQ(numbers(desktop::to_qt(ours)), numbers(theirs)) << where;
            const QRectF mapped = theirs.mapRect(QRectF(box.x, box.y, box.width, box.height));
            EXPECT_EQ(numbers(ours.map(box)), numbers(mapped)) << where;
            const paint::Pixels touched = paint::pixels_touched(ours.map(box));
            EXPECT_EQ(QRect(touched.left, touched.top, touched.width(), touched.height()),
                      mapped.toAlignedRect());
        }
    }
    const QRectF a(1.5, 2.25, 10.125, 3);
    const QRectF b(4.75, -1, 20, 4.5);
    const stage::Rect ours_a{1.5, 2.25, 10.125, 3};
    EXPECT_EQ(numbers(paint::intersected(ours_a, {4.75, -1, 20, 4.5})), numbers(a & b));
    EXPECT_EQ(numbers(paint::adjusted(ours_a, -0.3, -0.3, 0.3, 0.3)),
              numbers(a.adjusted(-0.3, -0.3, 0.3, 0.3)));
}

}  // namespace
