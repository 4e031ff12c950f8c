// Every request to the server, met with no server, with one that answers only after the time-out, and
// with one that answers a page that is no reply. Each time the player gets the dialog for that failure,
// and the save in the local database stays as it was.

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "game/saves/save_record.h"
#include "tests/play/saved_run.h"
#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

using protocol::Verb;
using Answer = playtest::Network::Answer;

enum class Failure { down, slow, garbage };

// What a proxy or a crashed script might send: no variables, a broken escape and bytes that are no UTF-8.
constexpr const char* garbage_page = "<html><body>502 Bad Gateway %zz\xff\xfe</body></html>";

// The requests of that verb fail; all others reach the server.
void fail(playtest::Driver& game, Verb verb, Failure failure) {
    playtest::Network& network = game.network;
    network.intercept = [&network, verb, failure](const platform::HttpRequest& post) -> Answer {
        if (opened(post).verb != verb) return {network.fetch(post)};
        switch (failure) {
            case Failure::down:
                return {};
            case Failure::slow:
                return {network.fetch(post), platform::http_timeout_ms + 1000};
            case Failure::garbage:
                return {garbage_page};
        }
        return {};
    };
}

bool sent(const playtest::Driver& game, Verb verb) {
    for (const platform::HttpRequest& post : game.network.sent) {
        if (opened(post).verb == verb) return true;
    }
    return false;
}

// The save row as the next launch would read it. The excerpt of the integrity field is drawn afresh at
// each writing, and the count of failed result transmissions is meant to travel with a given-back run.
struct StoredSave {
    std::string record;  // JSON of the restorable fields; empty for no save
    int status = -1;

    bool operator==(const StoredSave&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StoredSave& save) {
    return out << "status " << save.status << ": " << save.record.substr(0, 200);
}

StoredSave stored_save(playtest::Driver& game) {
    const auto rows = sql(game, "SELECT data,status FROM savedata WHERE length(data)>0");
    if (rows.empty()) return {};
    const std::string bytes = rows.at(0)["data"].text();
    const auto body = saves::record_body(bytes);
    if (!body) return {"damaged", rows[0]["status"].as_int()};
    nlohmann::json record = nlohmann::json::from_cbor(*body);
    for (const char* key : {"hash", "hash2", "trans_err_cnt"}) record.erase(key);
    return {record.dump(), rows[0]["status"].as_int()};
}

constexpr const char* quit_button = "win_dialog.btn_decide";

// Through the new-game wizard until it sends its request.
void begin_new_run(playtest::Driver& game) {
    game.tap("win_title.mc_title.btn_start");
    for (int taps = 0; taps < 50 && !sent(game, Verb::init); ++taps) {
        game.settle();
        if (game.can_tap("win_title.mc_difficulty.mc_01.btn_tapable_b"))
            game.tap("win_title.mc_difficulty.mc_01.btn_tapable_b");
        game.tap(game.can_tap("win_dialog.btn_decide") ? "win_dialog.btn_decide" : "win_title.btn_next");
    }
    game.settle();
}

struct Expected {
    const char* mode;       // of the dialog; empty where the game goes on without one
    const char* text_part;  // of its text
    bool quits;             // whether its only button ends the application
};

struct Request {
    Verb verb;
    bool has_save;                               // whether a run is saved when the request goes out
    std::function<void(playtest::Driver&)> ask;  // from the title
    Expected unanswered, garbled;
};

const Request requests[] = {
    {Verb::load,
     true,
     {},
     {"サーバ起動エラー", "サーバが停止しています", true},
     {"設定データロードエラー", "error_id=", true}},
    {Verb::init,
     false,
     begin_new_run,
     {"サーバ起動エラー", "サーバが停止しています", true},
     {"データ登録エラー", "err_id=", true}},
    {Verb::saikai, true, resume, {"", "", false}, {"", "", false}},
    {Verb::write,
     true,
     [](playtest::Driver& game) {
         resume(game);
         die(game);
     },
     {"結果データ送信エラー", "通信エラーが発生しました。", true},
     {"結果データ登録エラー", "err_id=", true}},
    {Verb::restart,
     true,
     [](playtest::Driver& game) {
         resume(game);
         game.g.g_playerdata.myrec.jkp = 5000;  // enough to pay for it
         die(game);
         settle_and_tap(game, "win_main.mc_gameover.btn_restart");
         settle_and_tap(game, "win_dialog.btn_decide");
     },
     {"再開エラー", "再開できませんでした。", false},
     {"再開エラー", "err_id=", false}},
    {Verb::move,
     false,
     [](playtest::Driver& game) {
         settle_and_tap(game, "win_title.mc_title.btn_delete");
         game.type("win_title.mc_move.mc_pass.tf_pass", "oldphone77");
         settle_and_tap(game, "win_title.mc_move.mc_pass.btn_decide");
     },
     {"移行エラー", "通信エラー(S001)", false},
     {"移行pass再入力", "通信エラー(S001)", false}},
    {Verb::voice,
     true,
     [](playtest::Driver& game) {
         settle_and_tap(game, "win_title.mc_title.btn_credit");
         settle_and_tap(game, "win_title.mc_credit.mc0_credit.btn_mail");
         game.type("win_title.mc_credit.mc0_tweet.tf_tweet", "たのしい");
         settle_and_tap(game, "win_title.mc_credit.mc0_tweet.btn_decide");
     },
     {"voiceメール送信エラー", "メッセージ送信エラー", false},
     {"voiceメール送信エラー", "err_id:", false}},
    {Verb::check_dat,
     true,
     [](playtest::Driver& game) {
         const std::string dialog = "win_critical_dialog.mc_cri_dialog.";
         game.key(stage::Key::back);
         game.wait(1000);
         for (const char* button : {"btn_tapable", "btn_decide", "btn_decide"}) game.tap(dialog + button);
         // Not to the end: a reply is shown for two seconds only.
         while (game.text(dialog + "tf_mes").starts_with("送信中です") && game.busy()) game.wait(100);
     },
     {"", "送信できませんでした", false},
     {"", "データが破損しています。", false}},
    {Verb::reward,
     true,
     [](playtest::Driver& game) {
         settle_and_tap(game, "win_title.mc_title.btn_reward_title");
         settle_and_tap(game, "win_dialog.btn_decide");
     },
     {"rewardエラー", "処理中にエラーが発生しました。", false},
     {"rewardエラー", "id:", false}},
};

std::string shown_dialog(playtest::Driver& game) {
    const std::string critical = "win_critical_dialog.mc_cri_dialog.tf_mes";
    if (game.g.stage.root().find(critical) && game.on_screen(critical)) return game.text(critical);
    return game.on_screen("win_dialog") ? game.text("win_dialog.tf_mes") : "";
}

TEST(ServerFailures, EveryRequestEndsInItsDialogAndKeepsTheSave) {
    for (const Request& request : requests) {
        for (const Failure failure : {Failure::down, Failure::slow, Failure::garbage}) {
            const std::string name =
                base::cat(protocol::verb_name(request.verb), " ",
                          std::array{"down", "slow", "garbage"}[static_cast<int>(failure)]);
            SCOPED_TRACE(name);
            Device device;
            playtest::Driver* game = request.has_save ? &with_saved_run(device) : &device.to_title();
            const StoredSave before = stored_save(*game);
            ASSERT_EQ(before.record.empty(), !request.has_save);

            if (request.verb == Verb::load) {
                game = &device.power_on();
                fail(*game, request.verb, failure);
                game->launch();
                game->settle();
            } else {
                fail(*game, request.verb, failure);
                request.ask(*game);
            }
            ASSERT_TRUE(sent(*game, request.verb));

            const Expected& expected = failure == Failure::garbage ? request.garbled : request.unanswered;
            EXPECT_THAT(shown_dialog(*game), testing::HasSubstr(expected.text_part));
            if (*expected.mode) {
                EXPECT_EQ(game->g.g_dialog_mode, expected.mode);
                EXPECT_TRUE(game->can_tap(quit_button) || game->can_tap("win_dialog.btn_cancel"))
                    << "the player is held behind a dialog without a button";
                if (expected.quits) {
                    EXPECT_FALSE(game->on_screen("win_dialog.btn_cancel"));
                    game->tap(quit_button);
                    EXPECT_TRUE(game->shell.has_quit);
                }
            } else if (request.verb == Verb::saikai) {
                EXPECT_TRUE(game->can_tap("win_main.mc_cmdbtn1.btn_1"))
                    << "the resume goes on without the ranking";
            }
            EXPECT_THAT(game->overflowing_texts(), testing::IsEmpty());

            StoredSave after = stored_save(*game);
            if (request.verb == Verb::saikai)
                after.status = before.status;  // a resume marks the save as played on
            if (request.verb == Verb::restart) {
                EXPECT_EQ(after.status, 2) << "the run stays ended, and the restart can be tried again";
                after.status = before.status;
            }
            EXPECT_EQ(after, before);

            if (request.has_save && request.verb != Verb::restart) {  // an ended run goes at the next launch
                playtest::Driver& next = device.to_title();
                EXPECT_TRUE(next.g.g_playerdata.savedataexist);
                EXPECT_EQ(next.g.日数, 6);
            }
        }
    }
}

}  // namespace
