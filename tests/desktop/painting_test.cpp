#include <QImage>
#include <random>

#include "desktop/painter.h"
#include "desktop/pictures.h"
#include "support/fixture.h"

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

}  // namespace
