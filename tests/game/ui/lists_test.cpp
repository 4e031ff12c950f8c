/*
 * Checks the paging shared by the lists and the way into and out of the recipe window. draw_page
 * fills the rows through a callback and sets the page text and the arrows; tapped_index later
 * depends on the page drawn last to turn a row into an index. The recipe tests go through taps,
 * because the filter has to outlast leaving and reopening the window.
 */
#include "game/ui/lists.h"

#include "base/text.h"
#include "game/craft/window.h"
#include "tests/support/fixture.h"

namespace {

TEST_F(GameTest, APageShowsItsRowsAndOnlyTheArrowsThatLeadSomewhere) {
    const struct {
        int entries, page;
        std::string rows, page_text;
        bool previous, next;
    } cases[] = {
        {6, 1, "012345", "1 / 1", false, false},
        {7, 1, "012345", "1 / 2", false, true},
        {7, 2, "6", "2 / 2", true, false},
        {0, 1, "", "0 / 0", false, false},
    };
    stage::Element& list = element("win_main.mc_list");
    for (const auto& expected : cases) {
        // Pages count from 1 and indices from 0: with six rows, page 2 of 7 entries holds index 6
        // alone.
        ui::draw_page(g, list, expected.entries, expected.page,
                      [](stage::Element& row, int index) { row["tf_name"].set_text(base::cat(index)); });
        std::string rows;
        for (int row = 1; row <= LIST_NUM_6; ++row) {
            // Hidden rows are passed over, as they may still carry the text of the case before.
            if (list.numbered("li_", row).visible()) rows += list.numbered("li_", row)["tf_name"].text();
        }
        EXPECT_EQ(rows, expected.rows);
        EXPECT_EQ(text("win_main.mc_common.tf_page"), expected.page_text);
        EXPECT_EQ(element("win_main.mc_common.btn_left2").visible(), expected.previous);
        EXPECT_EQ(element("win_main.mc_common.btn_right2").visible(), expected.next);
    }
}

TEST_F(GameTest, ARowStandsForItsEntryOfTheWholeList) {
    ui::draw_page(g, element("win_main.mc_d_list"), 12, 3, [](stage::Element&, int) {});
    stage::Element& button = element("win_main.mc_d_list.li_2.btn_decide");
    // This list has four rows to a page, so row 2 of page 3 is (3 - 1) * 4 + 1 = 9.
    EXPECT_EQ(ui::tapped_index(g, {button, button, {}}), 9);
}

TEST_F(RunTest, TheArrowsTurnThePagesOfTheOpenList) {
    for (ItemId id = 1; id <= 40; ++id) g.持ち物.at(id) = 1;
    tap("win_main.mc_cmdbtn1.btn_4");
    tap("win_main.mc_cmdbtn2.btn_8");
    const std::string first_row = text("win_main.mc_all_list.li_1.tf_name");
    tap("win_main.mc_common.btn_right2");
    EXPECT_NE(text("win_main.mc_all_list.li_1.tf_name"), first_row);
    tap("win_main.mc_common.btn_left2");
    EXPECT_EQ(text("win_main.mc_all_list.li_1.tf_name"), first_row);
}

class RecipeList : public RunTest {
protected:
    void open_tools() {
        craft::製作料理コマンド表示(g);
        // Shown by hand so that the tap works whatever the window offers at this point.
        element("win_main.mc_make.btn_1").show();
        tap("win_main.mc_make.btn_1");
    }

    void leave() {
        tap("win_main.mc_common.btn_back2");
        tap("win_main.mc_common.btn_back");
    }
};

TEST_F(RecipeList, TheFilterIsRememberedAndGivesTheWholeListBack) {
    g.体力 = 1;  // too weak to make anything
    open_tools();
    const std::size_t recipes = g.list用データ.size();
    // With no recipes at all, the comparison at the end would hold for an empty list and prove
    // nothing.
    ASSERT_GT(recipes, 0U);
    tap("win_main.mc_common.btn_filter");
    EXPECT_EQ(text("win_main.mc_common.tf_page"), "0 / 0");
    leave();

    open_tools();
    EXPECT_EQ(text("win_main.mc_common.tf_page"), "0 / 0");
    tap("win_main.mc_common.btn_filter");
    EXPECT_EQ(g.list用データ.size(), recipes);
}

TEST_F(RecipeList, GoingInAndBackOutLeavesOnlyTheCommandBar) {
    // Taken before anything opens, so that comparing it at the end reveals a button left active.
    const std::vector<std::string> at_the_bar = targets();
    open_tools();
    EXPECT_FALSE(can_tap("win_main.mc_cmdbtn1.btn_1"));
    tap("win_main.mc_list.li_1.btn_decide");
    EXPECT_EQ(g.g_gamestatus, "製作サブ");
    tap("win_main.mc_mc_sw.btn_cancel");
    leave();
    EXPECT_EQ(g.g_gamestatus, "cmdbtn1");
    EXPECT_EQ(targets(), at_the_bar);
}

}  // namespace
