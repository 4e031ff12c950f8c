// A stand-in for the game: it writes requests field by field, as the game does, and posts them.
// The benchmark and the fuzzer use it too.
#pragma once

#include <functional>
#include <string>

#include "base/text.h"
#include "protocol/envelope.h"
#include "protocol/form.h"
#include "protocol/lists.h"
#include "server/request.h"

namespace server::testing {

using protocol::fields;
using protocol::Form;
using protocol::Verb;

inline std::string body_of(const protocol::Request& request) {
    static const settings::Salts salts = settings::defaults().salts;
    return Form().set("dat", protocol::seal(request, salts, [](int n) { return n; })).encode();
}

struct Start {
    std::string family = "浜野";
    std::string given = "なぎさ";
    int points = 0;
    std::string items;  // starting items, each id followed by a blank
    bool safety_mode = false;
    bool rival_mode = false;
    std::string version = "2.2";
};

struct Ending {
    int total = 1000;
    int heroine = 0;  // these two are parts of the total; the survival score is the rest
    int speed = 0;
    std::string end_code = "1800000";
    int days = 12;
    int points = 0;
    bool safety_mode = false;
    std::string diary = "d#1#a#bat_ba d#2#a#di";
    std::string collection;
    std::string left_behind;
    std::string victory;
    std::string history = "name=浜野 なぎさ,\n get=";
};

struct Player {
    // Returns the reply's body.
    std::function<std::string(const Post&)> transport;
    std::string user = "0";
    std::string device = "0";
    std::string run = "0";
    std::string girl = "0";  // the number of the girl at the altar of the run

    protocol::Request load_request(const std::string& version = "2.2") const {
        return {Verb::load, fields(device == "0" ? 1 : 0, device, version, 1)};
    }

    protocol::Request init_request(const Start& start = {}) const {
        return {Verb::init, fields(4, start.given, start.version, user, start.points, 7, start.safety_mode,
                                   start.items, 150, 30, 15, 5, 6, 0, 2, start.family, 1, start.rival_mode)};
    }

    protocol::Request write_request(const Ending& end = {}) const {
        const int survival = end.total - end.heroine - end.speed;
        return {Verb::write,
                fields(end.end_code, survival, end.heroine, end.speed, end.total, end.days, 3, "2.2", device,
                       // The lifetime block.
                       5000, 40, 55, 2, 9000, end.diary, end.collection, 1, 77, end.points, "id3 1 id8 1", 1,
                       4, 7, "2 5",
                       // The rest of the run.
                       user, run, 1, 21, 0, end.safety_mode, 210, 42, 39, 29, 18, 80, -1, 126,
                       end.left_behind, end.victory, 88, 99, 12.5, 6, 1, end.history, 0)};
    }

    std::string post(const protocol::Request& request) const {
        const std::string bearer = protocol::needs_bearer(request.verb) ? device : "";
        return transport({protocol::script_name(request.verb), body_of(request), bearer});
    }

    Form send(const protocol::Request& request) const { return Form::decode(post(request)); }

    Form load() {
        const Form reply = send(load_request());
        if (reply.has("device_id")) {
            user = reply["usr_id"];
            device = reply["device_id"];
        }
        return reply;
    }

    Form init(const Start& start = {}) {
        const Form reply = send(init_request(start));
        run = reply["magic_no"];
        girl = base::split(reply["jk"], ",").front();
        return reply;
    }

    Form write(const Ending& ending = {}) const { return send(write_request(ending)); }
    // The field of a victory over the girl at the altar, with the heroine's stamina, strength, agility
    // and equipment.
    std::string victory(int stamina, int strength, int agility, const std::string& equipment = "44 0") const {
        return base::join(fields(girl, "浜野 なぎさ", stamina, strength, agility, equipment), ",");
    }
    Form resume() const { return send({Verb::saikai, fields(user, 0, 0, "2.2")}); }
    Form restart() const { return send({Verb::restart, fields(user, device, "2.2", run, 0)}); }
    Form reward(int points) const { return send({Verb::reward, fields(device, user, points)}); }
    Form move(const std::string& password) const {
        return send({Verb::move, fields(user, password, 1, "2.2")});
    }
    Form mail(const std::string& text) const { return send({Verb::voice, fields(user, text, 1, "")}); }
    Form report(const std::string& text) const { return send({Verb::check_dat, fields(user, text)}); }

    // A whole run; returns the reply to its result.
    Form play(const Ending& ending = {}, const Start& start = {}) {
        init(start);
        return write(ending);
    }
};

}  // namespace server::testing
