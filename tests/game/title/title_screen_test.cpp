/*
 * Drives the title screen through taps, with the server's replies replaced beforehand. The launch
 * tests collect the dialogs that appear before the title, the link test looks at which buttons
 * exist, and the mail tests open the form from the credits and send through it. Replies must be
 * overridden before the launch or tap that asks for them.
 */
#include "base/text.h"
#include "tests/support/device.h"
#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

using protocol::Verb;
using testing::ElementsAre;
using testing::HasSubstr;

// Launches and gives the text of every launch message.
std::vector<std::string> launch_messages(playtest::Driver& game, std::map<std::string, std::string> reply) {
    // insert() leaves an existing key alone, so this is a default only: a test that gives its own
    // login_cum_num keeps it.
    reply.insert({"login_cum_num", "0"});
    override_replies(game, Verb::load, std::move(reply));
    game.launch();
    std::vector<std::string> texts;
    // settle() runs again after each tap because closing one message may bring up the next. The
    // loop ends once no dialog is left.
    for (game.settle(); game.on_screen("win_dialog"); game.settle()) {
        texts.push_back(game.text("win_dialog.tf_mes"));
        EXPECT_THAT(game.overflowing_texts(), testing::IsEmpty());
        game.tap("win_dialog.btn_decide");
    }
    return texts;
}

TEST_F(GameTest, LaunchMessagesComeInOrderBeforeTheTitleMusic) {
    // serv_mes holds four fields for each notice, and the third decides whether it is shown here:
    // 1 and 2 pass, 3 doesn't. The comma that ends each list adds no empty message.
    EXPECT_THAT(
        launch_messages(*this, {{"latest_ver", "2.10"},
                                {"login_cum_num", "5"},
                                {"get_jkp", "30"},
                                {"res", "返事1,返事2,"},
                                {"serv_mes", "7,お知らせ,1,1,8,別の機種,3,1,9,この機種,2,1,"}}),
        ElementsAre(HasSubstr("最新バージョン2.10"), "5日連続起動ボーナスにより、100jkp差し上げます。",
                    "メッセージありがとうございました。\n30jkp差し上げます。", "返事1", "返事2", "お知らせ",
                    "この機種"));
    EXPECT_EQ(music.track, "my_snd1");
}

TEST_F(GameTest, AReplyCannotBeSkippedForTwoSeconds) {
    // The first message is the login bonus, so its button reads "next" because the reply is still
    // to come. The reply is the last message and its button reads "check".
    override_replies(*this, Verb::load, {{"login_cum_num", "1"}, {"res", "返事,"}, {"serv_mes", ""}});
    launch();
    settle();
    EXPECT_EQ(element("win_dialog.btn_decide").label(), "next");
    tap("win_dialog.btn_decide");
    // The time is counted with wait() because the limit is exact: the button is still hidden after
    // 1999 ms and there after 2000.
    wait(1999);
    EXPECT_FALSE(on_screen("win_dialog.btn_decide"));
    wait(1);
    EXPECT_TRUE(on_screen("win_dialog.btn_decide"));
    EXPECT_EQ(element("win_dialog.btn_decide").label(), "check");
}

TEST(Notices, AreShownAsOftenAsTheServerAsks) {
    Device device;
    // The same Device is powered on three times, so what it stores about shown notices survives
    // each launch. The fourth field is the number of showings: 2 and 1 give two messages, then
    // one, then none.
    for (const std::size_t expected : {2, 1, 0}) {
        EXPECT_EQ(launch_messages(device.power_on(), {{"serv_mes", "7,二度,1,2,8,一度,1,1,"}}).size(),
                  expected);
    }
}

TEST(TitleLinks, OnlyALinkWithAnAddressHasAButton) {
    playtest::Options options;
    // Just the website gets an address, so the other link's button must stay hidden.
    options.settings.website_url = "https://example.org/";
    playtest::Driver game(options);
    playtest::reach_title(game);
    EXPECT_FALSE(game.on_screen("win_title.mc_title.btn_vis_twitter"));
    game.tap("win_title.mc_title.btn_vis_website");
    EXPECT_THAT(game.shell.opened_pages, ElementsAre("https://example.org/"));
}

class Mail : public GameTest {
protected:
    static constexpr const char* write = "win_title.mc_credit.mc0_credit.btn_mail";
    static constexpr const char* field = "win_title.mc_credit.mc0_tweet.tf_tweet";

    void SetUp() override {
        reach_title();
        tap("win_title.mc_title.btn_credit");
        EXPECT_THAT(overflowing_texts(), testing::IsEmpty());
        tap(write);
    }
    // Gives the text of the dialog that follows, and closes it.
    std::string send(const std::string& message) {
        type(field, message);
        tap("win_title.mc_credit.mc0_tweet.btn_decide");
        settle();
        // The dialog is closed before its text is read. This works because the field keeps its
        // text after the dialog has gone, and it leaves the form free for the next call.
        tap("win_dialog.btn_decide");
        return text("win_dialog.tf_mes");
    }
};

TEST_F(Mail, TakesAHundredUnitsOfAnyText) {
    // Length is counted in UTF-16 units. The wave takes two, so 99 + 2 makes 101 and the message
    // is refused, with the form still open for the next one.
    EXPECT_THAT(send(base::repeat("あ", 99) + "🌊"), HasSubstr("（現在101文字）"));
    // Five plus 95 characters is exactly the limit of 100. The colon and comma must reach the
    // server unchanged, unlike in a player's name, where they are replaced.
    const std::string message = "a:b,c" + base::repeat("あ", 95);
    EXPECT_EQ(send(message), "メッセージを送信しました。");
    EXPECT_EQ(last_request(*this).fields[1], message);

    tap("win_title.mc_credit.mc0_credit.btn_cancel");
    EXPECT_TRUE(can_tap("win_title.mc_title.btn_start"));
}

TEST_F(Mail, AFailureKeepsTheText) {
    override_replies(*this, Verb::voice, {{"err", "7"}});
    EXPECT_THAT(send("楽しい"), HasSubstr("err_id:7"));
    // An error answered by the server and a lost connection are separate paths with separate
    // messages. After the second, the typed text must still be there to send again.
    cut_network(*this);
    EXPECT_THAT(send("とても楽しい"), HasSubstr("送信エラー"));
    EXPECT_TRUE(on_screen(field));
    EXPECT_EQ(text(field), "とても楽しい");
}

TEST_F(Mail, TheDailyLimitClosesTheFormForThisLaunch) {
    override_replies(*this, Verb::voice, {{"limit_flag", "1"}});
    // Even an empty message gets the server's answer here, and limit_flag decides what the dialog
    // says. From then on the mail button opens a dialog in place of the form.
    EXPECT_EQ(send(""), "今日はこれ以上メールを送信できません。");
    tap(write);
    EXPECT_TRUE(on_screen("win_dialog"));
    EXPECT_FALSE(on_screen(field));
}

}  // namespace
