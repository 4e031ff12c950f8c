// A stand-in for the game: it writes requests field by field, as the game does, and posts them.
// The benchmark and the fuzzer use it too.
#pragma once

#include <functional>
#include <string>

#include "base/text.h"
#include "protocol/envelope.h"
#include "protocol/form.h"
#include "protocol/lists.h"
#include "protocol/requests.h"
#include "server/request.h"

namespace server::testing {

using protocol::fields;
using protocol::Form;
using protocol::Verb;

// Seals the request into one string, which travels as the form's `dat` field. The salts are those
// of the default settings, read once per program, so the server under test has to use the same
// ones. The function handed to seal returns its argument unchanged.
inline std::string body_of(const protocol::Request& request) {
    static const settings::Salts salts = settings::defaults().salts;
    return Form().set("dat", protocol::seal(request, salts, [](int n) { return n; })).encode();
}

// What a run is begun with. Each member has a default, so a test names just what it is about, as
// in {.safety_mode = true}. `points` is the balance the game claims to hold and need not agree
// with the one the server keeps.
struct Start {
    std::string family = "浜野";
    std::string given = "なぎさ";
    int points = 0;
    std::string items;  // starting items, each id followed by a blank
    bool safety_mode = false;
    bool rival_mode = false;
    std::string version = "2.2";
};

// The result of a run. Nothing here checks that the parts fit in the total: with total 100 and
// heroine 300, the survival score sent is -200. `points` is a claimed balance and no part of the
// score.
struct Ending {
    int total = 1000;
    int heroine = 0;  // these two are parts of the total; the survival score is the rest
    int speed = 0;
    std::string end_code = "1800000";
    int days = 12;
    int points = 0;
    // What the result says of the mode. play() does not copy it from Start::safety_mode, so a test
    // can have the two disagree.
    bool safety_mode = false;
    std::string diary = "d#1#a#bat_ba d#2#a#di";
    std::string collection;
    std::string left_behind;
    // Made by Player::victory() and sent as the rival record.
    std::string victory;
    std::string history = "name=浜野 なぎさ,\n get=";
};

// Holds what the game keeps between requests. load() fills `user` and `device`, init() fills `run`
// and `girl`, and the requests send them as they stand, so a launch comes before a run and a run
// before its result. A test may also put an old value back, such as an earlier `run` to end that
// run again. `transport` has to stay the first member, because player_at initialises the struct
// from a single function in braces.
struct Player {
    // Returns the reply's body.
    std::function<std::string(const Post&)> transport;
    std::string user = "0";
    std::string device = "0";
    std::string run = "0";
    std::string girl = "0";  // the number of the girl at the altar of the run

    // Goes by the device id alone, so the requests stop claiming a first launch once load() has
    // stored one.
    protocol::Request load_request(const std::string& version = "2.2") const {
        return protocol::to_request(protocol::Load{
            .first_launch = device == "0", .device_id = device, .app_ver = version, .platform = 1});
    }

    protocol::Request init_request(const Start& start = {}) const {
        return protocol::to_request(protocol::Init{.部活 = 4,
                                                   .決定名前 = start.given,
                                                   .app_ver = start.version,
                                                   .usr_id = user,
                                                   .jkp = start.points,
                                                   .プレイ回数 = 7,
                                                   .op_nonscore = start.safety_mode,
                                                   .starting_items = start.items,
                                                   .初期hp = 150,
                                                   .初期st = 30,
                                                   .初期ag = 15,
                                                   .初期de = 5,
                                                   .初期co = 6,
                                                   .op_norealtimeranking = 0,
                                                   .プレイ回数0 = 2,
                                                   .決定姓 = start.family,
                                                   .lan = 1,
                                                   .btr = start.rival_mode});
    }

    // Ends the run whose number is in `run`. Two fields are called jkp: the request's own carries
    // the heroine score, the one in its lifetime block the claimed balance. The version is 2.2
    // whatever Start::version was, and the period is 1 even after the server has moved to a later
    // one.
    protocol::Request write_request(const Ending& end = {}) const {
        // The survival score is what the other two leave: a total of 1500 with 700 and 600 sends
        // 200.
        const int survival = end.total - end.heroine - end.speed;
        // The rankings tests expect some of these back in `pro_rec`, which begins 40,55,9000,2, so
        // changing one means changing them too. The highest score of 5000 and the rank of 77 are
        // claims: the records expected there hold figures from the results sent.
        const protocol::LifetimeBlock lifetime{.最高スコア = 5000,
                                               .最短日数 = 40,
                                               .最長滞在日数 = 55,
                                               .脱出成功回数 = 2,
                                               .累計スコア = 9000,
                                               .保存用日記 = end.diary,
                                               .ic = end.collection,
                                               .最高スコア時期 = 1,
                                               .暫定最高ランク = 77,
                                               .jkp = end.points,
                                               .stickers = "id3 1 id8 1",
                                               .暫定最高ランク時期 = 1,
                                               .hunt数 = 4,
                                               .プレイ回数 = 7,
                                               .additem = "2 5"};
        return protocol::to_request(protocol::Write{.endcode = end.end_code,
                                                    .ss = survival,
                                                    .jkp = end.heroine,
                                                    .cl = end.speed,
                                                    .all = end.total,
                                                    .日数 = end.days,
                                                    .save_num = 3,
                                                    .app_ver = "2.2",
                                                    .device_id = device,
                                                    .lifetime = lifetime,
                                                    .usr_id = user,
                                                    .magic_no = run,
                                                    .ranking_period = 1,
                                                    .称号 = 21,
                                                    .fixed_number = 0,
                                                    .op_nonscore = end.safety_mode,
                                                    .最大体力 = 210,
                                                    .最大腕力 = 42,
                                                    .最大敏捷性 = 39,
                                                    .最大器用さ = 29,
                                                    .最大料理の腕 = 18,
                                                    .jkp_per_day = 80,
                                                    .favourite_weapon = -1,
                                                    .favourite_armour = 126,
                                                    .left_behind = end.left_behind,
                                                    .rival_record = end.victory,
                                                    .最高ランク = 88,
                                                    .暫定最高ランクスコア = 99,
                                                    .icコンプ率 = 12.5,
                                                    .プレイ回数2 = 6,
                                                    .プレイ回数3 = 1,
                                                    .his_dat = end.history,
                                                    .restart_num = 0});
    }

    protocol::Request resume_request() const {
        return protocol::to_request(
            protocol::Saikai{.usr_id = user, .op_norealtimeranking = 0, .rival_beaten = 0, .app_ver = "2.2"});
    }
    // Names the run as well as the player, unlike resume_request, so an init() has to come first.
    protocol::Request restart_request() const {
        return protocol::to_request(protocol::Restart{
            .usr_id = user, .device_id = device, .app_ver = "2.2", .magic_no = run, .入手jkp = 0});
    }
    protocol::Request reward_request(int points) const {
        return protocol::to_request(protocol::Reward{.device_id = device, .usr_id = user, .points = points});
    }
    protocol::Request move_request(const std::string& password) const {
        return protocol::to_request(
            protocol::Move{.usr_id = user, .password = password, .platform = 1, .app_ver = "2.2"});
    }
    protocol::Request mail_request(const std::string& text) const {
        return protocol::to_request(protocol::Voice{.usr_id = user, .message = text});
    }
    protocol::Request report_request(const std::string& text) const {
        return protocol::to_request(protocol::CheckDat{.usr_id = user, .dump = text});
    }

    // The device id is the bearer for verbs that need one; for the rest it is empty, and player_at
    // then sets no authorisation. `bearer` is a named local and the body a temporary of the whole
    // call, so both last until transport returns.
    std::string post(const protocol::Request& request) const {
        const std::string bearer = protocol::needs_bearer(request.verb) ? device : "";
        return transport({protocol::script_name(request.verb), body_of(request), bearer});
    }

    Form send(const protocol::Request& request) const { return Form::decode(post(request)); }

    Form load() {
        const Form reply = send(load_request());
        // Without a device id in the reply both ids stay as they were, so a failed request does
        // not turn a known player back into a new one.
        if (reply.has("device_id")) {
            user = reply["usr_id"];
            device = reply["device_id"];
        }
        return reply;
    }

    // Remembers the new run in place of the one before. A test that goes back to the earlier run
    // has to copy `run` first.
    Form init(const Start& start = {}) {
        const Form reply = send(init_request(start));
        run = reply["magic_no"];
        // The girl's number is the first field of a comma-separated list: "57,a,b" would give
        // "57".
        girl = base::split(reply["jk"], ",").front();
        return reply;
    }

    // Leaves `run` alone, so a second call sends another result for the same run, be it a resend
    // or a later ending.
    Form write(const Ending& ending = {}) const { return send(write_request(ending)); }
    // The field of a victory over the girl at the altar, with the heroine's stamina, strength, agility
    // and equipment.
    std::string victory(int stamina, int strength, int agility, const std::string& equipment = "44 0") const {
        // Call it after init(), which sets `girl`. The name is that of the default Start, whatever
        // name the run was begun with.
        return protocol::open_record(protocol::StoryGirlRecord{.jk_no = girl,
                                                               .name = "浜野 なぎさ",
                                                               .hp = stamina,
                                                               .st = strength,
                                                               .ag = agility,
                                                               .equip = equipment});
    }
    Form resume() const { return send(resume_request()); }
    Form restart() const { return send(restart_request()); }
    Form reward(int points) const { return send(reward_request(points)); }
    Form move(const std::string& password) const { return send(move_request(password)); }
    Form mail(const std::string& text) const { return send(mail_request(text)); }
    Form report(const std::string& text) const { return send(report_request(text)); }

    // A whole run; returns the reply to its result.
    Form play(const Ending& ending = {}, const Start& start = {}) {
        // Does not launch, but relies on the ids that load() stored. Each call is a run of its
        // own.
        init(start);
        return write(ending);
    }
};

}  // namespace server::testing
