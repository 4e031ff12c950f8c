/*
 * Sends the service requests that it must refuse, checking the error in the reply and, for a
 * player's own data, that the load reply reads the same before and after. Code 111 answers a
 * device or run that is not the player's, and 112 a malformed value or envelope. The last test
 * instead has a name accepted and checks how it is altered before others read it.
 */
#include "tests/server/server_test.h"

namespace server::testing {
namespace {

using Refusals = ServerTest;

TEST_F(Refusals, NobodyActsForAnotherPlayer) {
    Player victim = new_player();
    victim.play({.points = 9000});
    const Player attacker = new_player();
    const std::string before = victim.post(victim.load_request());

    for (const std::string& device : {attacker.device, std::string()}) {
        // The copy keeps the victim's user and run, so the device is the one thing wrong; the
        // empty device checks that leaving it out does not pass either.
        Player forged = victim;
        forged.device = device;
        for (const Form& reply :
             {forged.write(), forged.restart(), forged.reward(100), forged.resume(),
              forged.move(attacker.device), forged.mail("x"), forged.report("x"), forged.init()}) {
            EXPECT_EQ(reply["err"], "111");
        }
        EXPECT_EQ(forged.report("x")["OK_flag"], "0");
    }
    // The reverse case: a user and device that belong together, with another player's run.
    Player thief = attacker;
    thief.run = victim.run;
    EXPECT_EQ(thief.write()["err"], "111");
    EXPECT_EQ(thief.restart()["err"], "111");
    EXPECT_TRUE(victim.post(victim.load_request()) == before);
}

TEST_F(Refusals, AValueOutOfRangeChangesNothing) {
    Player player = new_player();
    player.init();
    const std::string before = player.post(player.load_request());
    const struct {
        Verb verb;
        int field;
        std::string value;
    } cases[] = {
        {Verb::init, 0, "0"},
        {Verb::init, 0, "11"},
        {Verb::init, 1, "a:b"},
        {Verb::init, 1, "\xff"},
        {Verb::init, 2, "2"},
        {Verb::init, 4, "-1"},
        {Verb::init, 6, "2"},
        {Verb::init, 8, "NaN"},
        {Verb::write, 0, "180000"},
        {Verb::write, 0, "1800002"},
        {Verb::write, 0, "18,0000"},
        {Verb::write, 4, "99999999999"},
        {Verb::write, 5, "0"},
        {Verb::write, 13, "1e300"},
        {Verb::write, 14, "d#1,9"},
        {Verb::write, 14, "d#1:9"},
        {Verb::write, 14, std::string(9000, 'x')},
        {Verb::write, 14, std::string("d#1#a\0b", 7)},
        {Verb::write, 19, "id1,1"},
        {Verb::write, 27, "38"},
        {Verb::write, 36, "-2"},
        {Verb::write, 38, "1 2 3"},
        {Verb::write, 39, "1,a,b,1,1,1,0 0"},
        {Verb::write, 46, "0:0"},
    };
    for (const auto& [verb, field, value] : cases) {
        // Each case starts from a request built afresh and spoils one field, so the refusal comes
        // from that value alone.
        protocol::Request request = verb == Verb::init ? player.init_request() : player.write_request();
        request.fields.at(field) = value;
        EXPECT_EQ(player.post(request), "err=112") << field << " " << value.substr(0, 20);
    }
    // The length is given because the literal alone would end at the NUL and leave just "a".
    const std::string nul("a\0b", 3);
    EXPECT_EQ(player.mail(nul)["err"], "112");
    EXPECT_EQ(player.report(nul)["OK_flag"], "0");
    EXPECT_TRUE(open_store().mails().empty());
    EXPECT_TRUE(open_store().reports(10).empty());
    EXPECT_TRUE(player.post(player.load_request()) == before);
}

TEST_F(Refusals, TheEnvelopeMustBeSoundAndAtItsOwnScript) {
    const std::string load = body_of(stranger().load_request());
    EXPECT_EQ(service->answer({"qor_move.php", load}).body(), "err=112");
    EXPECT_EQ(service->answer({"qor_base.php", ""}).body(), "err=112");
    EXPECT_EQ(service->answer({"qor_check_dat.php", "dat=%%"}).body(), "OK_flag=0&err=112");
    // The body in load was built under the earlier salt, so now it fails even at its own script.
    settings.salts.type = "another";
    reopen();
    EXPECT_EQ(service->answer({"qor_base.php", load}).body(), "err=112");
}

TEST_F(Refusals, ANameCannotShiftOtherPlayersLists) {
    new_player().play({.left_behind = "1 2"},
                      {.family = "a,b c", .given = "d\n&err=9" + std::string(999, 'e')});
    // A comma and a blank separate fields in the lists, so within a name they become their
    // full-width forms; the line break is dropped and the long tail cut.
    const std::string family = "a，b　c";
    const std::string given = "d&err=9eeeeeeeee";

    Player player = new_player();
    const Form reply = player.init({.rival_mode = true});
    EXPECT_EQ(reply["dam_dat"], family + " " + given + ",1000,");
    // A blank left in the family name would give this record a sixth field and shift those after
    // it.
    EXPECT_THAT(records(reply["drop_item"], 5, " ").front(), ElementsAre("1", family, given, "1", "2"));
}

}  // namespace
}  // namespace server::testing
