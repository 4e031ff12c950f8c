// What goes over the wire for each verb, the game's request and the server's reply, held against the
// bytes written down in tests/play/wire/. The seed and the clock are fixed, so both say the same every
// time; a difference is a change of the protocol, which games and servers of other builds would not
// understand. SHIOKAZE_WIRE_RECORD=1 writes the files anew in place of comparing.

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/text.h"
#include "game/core/run_reset.h"
#include "game/saves/save_record.h"
#include "protocol/form.h"
#include "protocol/signing.h"
#include "tests/game/results/ending.h"
#include "tests/support/device.h"
#include "tests/support/replies.h"

namespace {

using Answer = playtest::Network::Answer;

// Longer pieces are written as their length and digest, so that the files stay readable.
constexpr std::size_t longest_shown = 600;

std::string shown(std::string_view text) {
    if (text.size() <= longest_shown) return std::string(text);
    return base::cat("(", text.size(), " bytes, md5 ", protocol::natto(text, ""), ")");
}

std::string script_of(const std::string& url) {
    return url.substr(url.rfind('/') + 1);
}

// A request as its script, its bearer, the payload inside its `dat` and the body itself; a reply as its
// variables in the order in which they come.
std::string exchange_text(const platform::HttpRequest& post, const std::optional<std::string>& reply) {
    const std::string dat = protocol::Form::decode(post.body)["dat"];
    std::string text = base::cat("> ", script_of(post.url), " bearer=", post.bearer, "\n");
    text += base::cat("> ", shown(protocol::unbase(dat).value_or("(not wrapped)")), "\n");
    text += base::cat("> ", shown(post.body), "\n");
    if (!reply) return text + "< (no reply)\n";
    for (const std::string& pair : base::split(*reply, "&")) {
        const std::size_t name = pair.find('=') + 1;
        text += base::cat("< ", pair.substr(0, name), shown(std::string_view(pair).substr(name)), "\n");
    }
    return text;
}

// Writes down each exchange of a game from the moment it is given the game.
class Recorder {
public:
    void listen(playtest::Driver& game) {
        playtest::Network& network = game.network;
        network.intercept = [this, &network](const platform::HttpRequest& post) {
            std::optional<std::string> reply = network.fetch(post);
            text_ += exchange_text(post, reply);
            return Answer{reply};
        };
    }

    void compare(const std::string& name) const {
        const std::string path = base::cat("tests/play/wire/", name, ".txt");
        if (std::getenv("SHIOKAZE_WIRE_RECORD") != nullptr) {
            std::ofstream(path, std::ios::binary) << text_;
            return;
        }
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        std::stringstream recorded;
        recorded << file.rdbuf();
        const auto expected = base::split(recorded.str(), "\n");
        const auto actual = base::split(text_, "\n");
        for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
            ASSERT_EQ(actual[i], expected[i]) << path << ", line " << i + 1;
        }
        EXPECT_EQ(actual.size(), expected.size()) << path;
    }

private:
    std::string text_;
};

class AtTheTitle : public GameTest {
protected:
    AtTheTitle() { recorder.listen(*this); }
    void SetUp() override { reach_title(); }
    Recorder recorder;
};

class InARun : public Ending {
protected:
    InARun() { recorder.listen(*this); }
    Recorder recorder;
};

TEST(Wire, FirstAndLaterLaunch) {
    Device device;
    Recorder recorder;
    for (int launch = 0; launch < 2; ++launch) {
        playtest::Driver& game = device.power_on();
        recorder.listen(game);
        playtest::reach_title(game);
    }
    device.power_off();
    recorder.compare("load");
}

TEST_F(AtTheTitle, Mail) {
    tap("win_title.mc_title.btn_credit");
    tap("win_title.mc_credit.mc0_credit.btn_mail");
    type("win_title.mc_credit.mc0_tweet.tf_tweet", "島の:くらし,たのしい");
    tap("win_title.mc_credit.mc0_tweet.btn_decide");
    settle();
    recorder.compare("voice");
}

TEST_F(AtTheTitle, Reward) {
    tap("win_title.mc_title.btn_reward_title");
    tap("win_dialog.btn_decide");
    wait(1000);
    settle();
    recorder.compare("reward");
}

TEST_F(AtTheTitle, Transfer) {
    tap("win_title.mc_title.btn_delete");
    type("win_title.mc_move.mc_pass.tf_pass", "123456");
    tap("win_title.mc_move.mc_pass.btn_decide");
    settle();
    recorder.compare("move");
}

TEST_F(InARun, EndAndRestart) {
    set_points(4000);
    save();
    g.日数 = 3;
    die();
    settle();
    tap("win_main.mc_gameover.btn_restart");
    tap("win_dialog.btn_decide");
    settle();
    recorder.compare("write");
}

TEST_F(InARun, Resume) {
    save();
    const std::string record = saves::セーブデータ生成(g);
    core::init(g, core::InitStatus::back_to_title);
    ASSERT_EQ(saves::read_savedata(g, record), saves::Restore::restored);
    tap("win_title.mc_title.btn_start");
    settle();
    recorder.compare("saikai");
}

TEST_F(InARun, Report) {
    key(stage::Key::back);
    wait(1000);
    tap("win_critical_dialog.mc_cri_dialog.btn_tapable");
    tap("win_critical_dialog.mc_cri_dialog.btn_decide");
    tap("win_critical_dialog.mc_cri_dialog.btn_decide");
    settle();
    recorder.compare("check_dat");
}

}  // namespace
