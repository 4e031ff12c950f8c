/*
 * Watches reward videos from the title and from the result screen and checks what they bring.
 * start_video confirms the offer and returns with the video still running; a test then either
 * settles, which plays it to its end, or closes it early. Points are counted from the balance
 * noted in SetUp.
 */
#include "game/reward/reward.h"

#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

class Reward : public GameTest {
protected:
    void SetUp() override {
        reach_title();
        balance_before = g.g_playerdata.myrec.jkp;
    }
    void start_video(const char* button = "win_title.mc_title.btn_reward_title") {
        tap(button);
        tap("win_dialog.btn_decide");
        // A fixed wait, since settling would finish the video before a test could close it.
        wait(1000);
    }
    int earned() const { return g.g_playerdata.myrec.jkp - balance_before; }

    int balance_before = 0;
};

TEST_F(Reward, EachVideoWatchedOnTheTitleEarnsItsPoints) {
    for (const int total : {100, 200}) {
        // An unusual position, which tells music resumed where it stopped from music started
        // afresh.
        music.position = 4321;
        start_video();
        EXPECT_EQ(music.track, "");
        settle();
        EXPECT_EQ(earned(), total);
        EXPECT_EQ(g.g_dialog_mode, "reward完了");
        EXPECT_EQ(std::tie(music.track, music.position), std::tuple("my_snd1", 4321));
        tap("win_dialog.btn_cancel");
    }
}

TEST_F(Reward, AVideoClosedEarlyEarnsNothing) {
    const auto requests = network.sent.size();
    start_video();
    tap("mc_ad.btn_close");
    settle();
    EXPECT_EQ(network.sent.size(), requests);
    EXPECT_TRUE(can_tap("win_title.mc_title.btn_start"));
    EXPECT_EQ(music.track, "my_snd1");
}

TEST_F(Reward, NothingIsCreditedWithoutTheServersWord) {
    override_replies(*this, protocol::Verb::reward, {{"err", "3"}});
    start_video();
    settle();
    EXPECT_THAT(text("win_dialog.tf_mes"), testing::EndsWith("id:3"));
    tap("win_dialog.btn_cancel");

    // Without a reply there is no error number to show, so the dialog falls back on a general
    // text. The balance is checked once, after both failures.
    cut_network(*this);
    start_video();
    settle();
    EXPECT_EQ(text("win_dialog.tf_mes"), "処理中にエラーが発生しました。");
    EXPECT_EQ(earned(), 0);
}

TEST_F(Reward, TheResultScreenOffersTheRunsPointsOnce) {
    override_replies(*this, protocol::Verb::reward, {{"err", "0"}});
    g.win_main.show();
    element("win_main.mc_diary").show();
    // Hidden by hand, so the tap below works only if loading the video has brought the button
    // back.
    element("win_main.mc_diary.btn_reward").hide();
    g.g_obj_ed.reward_get_jkp = 88;
    g.g_obj_ed.f_ResultWindowVisible = true;
    reward::CreateRewardAd(g, RewardPlacement::result);
    reward::load_re_ad(g);
    settle();

    start_video("win_main.mc_diary.btn_reward");
    settle();
    EXPECT_EQ(last_request(*this).fields.back(), "88");
    EXPECT_EQ(earned(), 88);
    EXPECT_FALSE(on_screen("win_main.mc_diary.btn_reward"));
}

}  // namespace
