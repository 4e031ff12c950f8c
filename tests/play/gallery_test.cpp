#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <optional>

#include "tools/playtest/doubles.h"
#include "tools/playtest/gallery.h"
#include "tools/playtest/moves.h"

namespace {

using playtest::run_gallery;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The game's own tours of the screens that hold the longest names and the largest numbers, and of the
// quit dialog, whose report button lies outside the dialog's panel.
TEST(Gallery, TheLongestNamesAndLargestNumbersFitTheirFields) {
    const auto report = run_gallery({}, {.tours = {"records", "handbook", "eat", "equipment", "quit"}});
    EXPECT_THAT(report.unreached, IsEmpty());
    EXPECT_THAT(report.overflowing, IsEmpty());
    EXPECT_THAT(report.small, IsEmpty());
    EXPECT_THAT(report.low_contrast, IsEmpty());
    EXPECT_THAT(report.cramped, IsEmpty());
    EXPECT_THAT(report.written, testing::Contains("records_page2"));
    EXPECT_THAT(report.written, testing::Contains("handbook"));
    EXPECT_THAT(report.written, testing::Contains("problem_report"));
}

TEST(Gallery, ReportsTextThatOverflowsItsField) {
    const auto report = run_gallery({}, {}, R"(
tour long_name
title
start
set 氏名 "長谷川長谷川長谷川長谷川 小夜子小夜子小夜子小夜子"
do resume
tap win_main.mc_cmdbtn1.btn_param
settle
= handbook
)");
    EXPECT_THAT(report.overflowing, ElementsAre(HasSubstr("handbook: win_main.mc_param.tf_name: 長谷川")));
}

// What the title's main button reads as, if anything: a text that something covers is not read.
std::optional<double> start_button_contrast(playtest::Driver& driver) {
    for (const auto& text : driver.text_contrasts()) {
        if (text.path == "win_title.mc_title.btn_start") return text.contrast;
    }
    return std::nullopt;
}

TEST(Gallery, MeasuresTheContrastOfTextWithWhatLiesBehindIt) {
    playtest::Driver driver;
    driver.launch();
    playtest::reach_title(driver);
    EXPECT_THAT(start_button_contrast(driver), testing::Optional(testing::Ge(4.5)));

    // In one colour with its button, it can no longer be read.
    driver.element("win_title.mc_title.btn_start")
        .set_tint(stage::Tint::solid(driver.g.stage.color("coral")));
    EXPECT_THAT(start_button_contrast(driver), testing::Optional(testing::Lt(1.3)));

    // Under the veil of a dialog it is not read at all.
    driver.tap("win_title.mc_title.btn_reward_title");
    driver.settle();
    EXPECT_EQ(start_button_contrast(driver), std::nullopt);
}

TEST(Gallery, GoesOnAfterWhatItCannotReach) {
    const auto report = run_gallery({}, {}, R"(
tour broken
title
= title
tap win_title.mc_title.no_such_button
= never
tour next
title
= title_again
)");
    EXPECT_THAT(report.written, ElementsAre("title", "title_again"));
    EXPECT_THAT(report.unreached,
                ElementsAre(HasSubstr("never: tour broken, 'tap win_title.mc_title.no_such_button'")));
    EXPECT_THAT(report.missing_pictures, testing::Each(testing::Not(HasSubstr("title_again"))))
        << "a missing picture is named once";
}

TEST(Gallery, WritesEachScreenAtOnceAndTwiceTheSize) {
    const playtest::ScratchFolder folder;
    run_gallery({}, {.folder = folder.path().string()}, "tour t\ntitle\n= title\n");
    const QImage single(QString::fromStdString((folder.path() / "title.png").string()));
    const QImage twice(QString::fromStdString((folder.path() / "title@2x.png").string()));
    EXPECT_EQ(single.size(), QSize(410, 730));
    EXPECT_EQ(twice.size(), QSize(820, 1460));
}

TEST(Gallery, RefusesATourThatItDoesNotHave) {
    EXPECT_THROW(run_gallery({}, {.tours = {"nowhere"}}), std::runtime_error);
}

}  // namespace
