/*
 * Checks the desktop services from the outside, by what comes back to a caller, reaches the screen
 * or ends up as a pixel. The address test stands alone and reads its cases from a table; the
 * others run on the GameTest fixture, whose game, taps and clock they share. Network replies
 * arrive through Qt's event loop, so that test has to spin a loop while a server answers on a
 * second thread.
 */
#include <httplib.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <fstream>
#include <thread>

#include "base/text.h"
#include "desktop/painter.h"
#include "platform/ads.h"
#include "tests/support/fixture.h"

namespace {

// The table that the page is held to as well.
TEST(ServerAddress, MustBeHttpsUnlessOnThisMachine) {
    std::ifstream table("tests/support/server_addresses.txt");
    int rows = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        // A row is the verdict, one space, then the address. With no space, find gives npos and
        // npos + 1 wraps to 0, so the whole line is taken as the address.
        const auto space = line.find(' ');
        const std::string url = line.substr(space + 1);
        EXPECT_EQ(desktop::is_safe_server_address(url), line.substr(0, space) == "safe") << url;
        ++rows;
    }
    // A missing file gives no rows and so no failures; this count is what notices it.
    EXPECT_GT(rows, 10) << "the table of addresses was not read";
    // An address without its scheme is none; the page takes it as one relative to itself.
    EXPECT_FALSE(desktop::is_safe_server_address("example.org"));
}

using Services = GameTest;

TEST_F(Services, ARequestGivesItsReplyOrNothing) {
    httplib::Server server;
    server.Post("/echo", [](const auto& request, auto& reply) {
        reply.body = request.get_header_value("Authorization") + " " + request.body;
    });
    server.Post("/moved", [](const auto&, auto& reply) { reply.set_redirect("/echo", 307); });
    // The sleep is ten times the 50 ms deadline used below, so the deadline passes well before the
    // reply.
    server.Post("/slow",
                [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(500)); });
    // Binding comes before the thread starts, because the port is chosen here and the URL needs
    // it.
    const std::string url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    const auto post = [&](const std::string& path, int timeout_ms = platform::http_timeout_ms) {
        desktop::Http client(timeout_ms);
        // The completion has to come from the event loop and not from inside post: a quit before
        // exec is lost, and exec would then wait without end. The client outlives the wait because
        // both are locals of this lambda.
        QEventLoop loop;
        std::optional<std::string> reply;
        client.post({url + path, "a=1", "pass"}, [&](auto body) {
            reply = body;
            loop.quit();
        });
        loop.exec();
        return reply;
    };
    const auto timers_before = QAbstractEventDispatcher::instance()->children().size();
    // The third field of the request arrives as a bearer token and the second as the body, which
    // the handler joins with a space.
    EXPECT_EQ(post("/echo"), "Bearer pass a=1");
    // The deadline goes with the reply: a timer left behind would wake the game half a minute later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QAbstractEventDispatcher::instance()->children().size(), timers_before);
    EXPECT_FALSE(post("/missing"));
    // The redirect leads to /echo, which would have answered, so an empty result shows that it was
    // not followed.
    EXPECT_FALSE(post("/moved"));
    EXPECT_FALSE(post("/slow", 50));
    // The serving thread leaves listen_after_bind only after this, and the jthread joins when the
    // test ends; without the stop that join would hang.
    server.stop();
}

TEST_F(Services, TheVideoRewardsOnlyWhoWatchesToTheEnd) {
    std::string log;
    const auto placement =
        g.platform.ads.create_placement("unit", {[&] { log += "loaded "; }, [&] { log += "error "; },
                                                 [&] { log += "rewarded "; }, [&] { log += "closed "; }});
    for (const bool patient : {false, true}) {
        placement->load();
        settle();
        placement->show();
        wait(8000);
        // Up to here both rounds are alike. The tap closes the video with no reward; left alone,
        // it goes on to reward and then closes by itself during settle.
        if (!patient) tap("mc_ad.btn_close");
        settle();
    }
    // Nothing was loaded since the last showing, so this gives the error: one load serves one
    // showing.
    placement->show();
    settle();
    EXPECT_EQ(log, "loaded closed loaded rewarded closed error ");
    EXPECT_FALSE(on_screen("mc_ad"));
}

TEST_F(Services, AMessageLineHoldsTwentyFourCharacters) {
    stage::Element& field = element("win_main.mc_msg.tf_msg2");
    // An empty text still counts as one line, and so does the blank line between two breaks. The
    // 200 letters have no space to break at, yet they wrap: five lines mean 40 to 49 of them in
    // each full one.
    const std::pair<std::string, int> cases[] = {{"", 1},
                                                 {base::repeat("あ", 24), 1},
                                                 {base::repeat("あ", 25), 2},
                                                 {"あ\n\nあ", 3},
                                                 {base::repeat("w", 200), 5}};
    for (const auto& [text, lines] : cases) {
        field.set_text(text);
        EXPECT_EQ(field.line_count(), lines) << text;
    }
}

// The layout keeps a bounded number of shaped texts: what a screen keeps showing stays shaped however many
// other texts come and go, and a text unused for long is shaped anew.
TEST_F(Services, TheTextsInUseStayShapedWhileOthersComeAndGo) {
    auto& layout = dynamic_cast<desktop::TextLayout&>(g.stage.measurer());
    const stage::TextStyle style;
    const stage::Rect field{0, 0, 200, 40};
    const auto in_use = layout.shape("体力", style, field);
    const auto unused = layout.shape("渇き", style, field);
    for (int other = 0; other < 1000; ++other) {
        layout.shape(base::cat(other, "日目"), style, field);
        // Asking again after each newcomer is what counts as use. ASSERT stops at the first loss,
        // which tells how many others it took.
        ASSERT_EQ(layout.shape("体力", style, field), in_use) << "after " << other << " others";
    }
    EXPECT_NE(layout.shape("渇き", style, field), unused);
}

TEST_F(Services, TintsAndAlphaReachTheChildren) {
    const base::BundledFile layout{"stage.xml",
                                   R"(<layout><color name="night" value="#000000"/><symbol id="stage">
        <group name="outer" alpha="0.5"><rect name="inner" w="10" h="10" fill="#c86400"/></group></symbol></layout>)"};
    desktop::TextLayout text_layout;
    stage::Stage stage({&layout, 1}, text_layout);
    stage["outer.inner"].set_tint({.offset = {0, 0, 160}});
    stage["outer"].set_tint(stage::Tint::brightness(0.5));
    // The fill is 200, 100, 0. The inner tint adds 160 of blue, the outer one halves that to 100,
    // 50, 80, and the group's alpha halves it again to 50, 25, 40. Applied outer first, the blue
    // would come to 80 instead of 40.
    const QColor painted = desktop::Painter(text_layout, {}).photograph(stage, 2).pixelColor(10, 10);
    EXPECT_NEAR(painted.red(), 50, 1);
    EXPECT_NEAR(painted.green(), 25, 1);
    EXPECT_NEAR(painted.blue(), 40, 1);
}

}  // namespace
