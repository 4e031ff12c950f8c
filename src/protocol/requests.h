// The nine requests, each defined once: the script that takes it, the salt that signs it, its fields by
// name in the order in which they travel, the fields of its check string in theirs, and the one field of
// free text that may hold a ":". The game fills these and the server reads them; the envelope's table
// (envelope.cpp) is made from them, so a request cannot be written one way and read another.
//
// The server checks every field it reads (server/request.cpp); the fields that it has no use for are
// still listed here.
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/fields.h"
#include "base/text.h"
#include "protocol/envelope.h"
#include "protocol/lists.h"
#include "protocol/records.h"

namespace protocol {

// What a request's definition says besides its fields. `check` names the fields of the check string, in
// its order, "verb" for the verb itself.
struct Framing {
    std::string_view name;
    std::string_view script;
    std::string settings::Salts::*salt;
    std::string_view check;
    std::string_view free_text;  // the name of the field that may hold ":", or empty
    bool bearer = false;         // the device id travels as a bearer token, not in the payload
};

struct Load {
    static constexpr Verb verb = Verb::load;
    static constexpr Framing framing{"load", "qor_base.php", &settings::Salts::type,
                                     "verb, device_id, app_ver"};

    Field first_launch;  // 1 on a first launch
    Field device_id;     // "0" on a first launch
    Field app_ver;
    Field platform;
    FIELDS(first_launch, device_id, app_ver, platform)
};

struct Init {
    static constexpr Verb verb = Verb::init;
    static constexpr Framing framing{
        "init", "qor_base.php", &settings::Salts::str, "verb, 決定名前, usr_id, jkp", "", true};

    Field 部活;
    Field 決定名前;
    Field app_ver;
    Field usr_id;
    Field jkp;
    Field プレイ回数;
    Field op_nonscore;
    Field starting_items;  // item ids, each followed by a blank
    Field 初期hp;
    Field 初期st;
    Field 初期ag;
    Field 初期de;
    Field 初期co;
    Field op_norealtimeranking;
    Field プレイ回数0;
    Field 決定姓;
    Field lan;
    Field btr;
    FIELDS(部活, 決定名前, app_ver, usr_id, jkp, プレイ回数, op_nonscore, starting_items, 初期hp, 初期st,
           初期ag, 初期de, 初期co, op_norealtimeranking, プレイ回数0, 決定姓, lan, btr)
};

// The player's lifetime record as a run leaves it: fifteen fields of their own inside "write".
struct LifetimeBlock {
    Field 最高スコア;
    Field 最短日数;
    Field 最長滞在日数;
    Field 脱出成功回数;
    Field 累計スコア;
    Field 保存用日記;  // the run's diary
    Field ic;          // the collection, empty when the run did not change it
    Field 最高スコア時期;
    Field 暫定最高ランク;
    Field jkp;
    Field stickers;  // "id" and the sticker id, a blank and the copies, for each
    Field 暫定最高ランク時期;
    Field hunt数;
    Field プレイ回数;
    Field additem;
    FIELDS(最高スコア, 最短日数, 最長滞在日数, 脱出成功回数, 累計スコア, 保存用日記, ic, 最高スコア時期,
           暫定最高ランク, jkp, stickers, 暫定最高ランク時期, hunt数, プレイ回数, additem)
};

// The story girl of a run, an open list by ",": `jk` of the reply to "init", and the rival record of
// "write", with which a heroine who defeated her takes her place in other players' runs.
struct StoryGirlRecord {
    Field jk_no;
    Field name;
    Field hp;
    Field st;
    Field ag;
    Field equip;  // the weapon's and the armour's item ids, joined by a blank
    FIELDS(jk_no, name, hp, st, ag, equip)
};

// The result record of an ended run.
struct Write {
    static constexpr Verb verb = Verb::write;
    static constexpr Framing framing{
        "write", "qor_base.php", &settings::Salts::color,
        "endcode, all, 日数, device_id, lifetime.最高スコア, lifetime.累計スコア, "
        "lifetime.jkp, ss, usr_id, magic_no, 称号"};

    Field endcode;
    Field ss;   // the survival score
    Field jkp;  // the heroine score
    Field cl;   // the clear-speed score
    Field all;  // the total score
    Field 日数;
    Field save_num;
    Field app_ver;
    Field device_id;
    LifetimeBlock lifetime;
    Field usr_id;
    Field magic_no;
    Field ranking_period;  // how many periods the game has heard of
    Field 称号;
    Field fixed_number;
    Field op_nonscore;
    Field 最大体力;
    Field 最大腕力;
    Field 最大敏捷性;
    Field 最大器用さ;
    Field 最大料理の腕;
    Field jkp_per_day;
    Field favourite_weapon;  // -1 for bare hands
    Field favourite_armour;
    Field left_behind;   // the weapon's and the armour's ids, joined by a blank
    Field rival_record;  // a StoryGirlRecord: the girl's number, the heroine's name and her values
    Field 最高ランク;
    Field 暫定最高ランクスコア;
    Field icコンプ率;
    Field プレイ回数2;
    Field プレイ回数3;
    Field his_dat;  // the diagnostic history
    Field restart_num;
    FIELDS(endcode, ss, jkp, cl, all, 日数, save_num, app_ver, device_id, lifetime, usr_id, magic_no,
           ranking_period, 称号, fixed_number, op_nonscore, 最大体力, 最大腕力, 最大敏捷性, 最大器用さ,
           最大料理の腕, jkp_per_day, favourite_weapon, favourite_armour, left_behind, rival_record,
           最高ランク, 暫定最高ランクスコア, icコンプ率, プレイ回数2, プレイ回数3, his_dat, restart_num)
};

// A saved run resumed.
struct Saikai {
    static constexpr Verb verb = Verb::saikai;
    static constexpr Framing framing{"saikai",
                                     "qor_saikai.php",
                                     &settings::Salts::str,
                                     "verb, usr_id, op_norealtimeranking, rival_beaten",
                                     "",
                                     true};

    Field usr_id;
    Field op_norealtimeranking;
    Field rival_beaten;  // the story girl of the altar has been defeated
    Field app_ver;
    FIELDS(usr_id, op_norealtimeranking, rival_beaten, app_ver)
};

struct Restart {
    static constexpr Verb verb = Verb::restart;
    static constexpr Framing framing{"restart", "qor_restart.php", &settings::Salts::str,
                                     "verb, usr_id, device_id, app_ver"};

    Field usr_id;
    Field device_id;
    Field app_ver;
    Field magic_no;
    Field 入手jkp;
    FIELDS(usr_id, device_id, app_ver, magic_no, 入手jkp)
};

// The account of another device, asked for by its password.
struct Move {
    static constexpr Verb verb = Verb::move;
    static constexpr Framing framing{
        "move", "qor_move.php", &settings::Salts::type, "verb, usr_id, password", "password", true};

    Field usr_id;
    Field password;
    Field platform;
    Field app_ver;
    FIELDS(usr_id, password, platform, app_ver)
};

// A mail to the makers.
struct Voice {
    static constexpr Verb verb = Verb::voice;
    static constexpr Framing framing{"voice",        "qor_voice.php", &settings::Salts::str,
                                     "verb, usr_id", "message",       true};

    Field usr_id;
    Field message;
    Field one = 1;
    Field empty;
    FIELDS(usr_id, message, one, empty)
};

// A problem report: the dump of the game's state.
struct CheckDat {
    static constexpr Verb verb = Verb::check_dat;
    static constexpr Framing framing{
        "check_dat", "qor_check_dat.php", &settings::Salts::str, "verb, usr_id", "dump", true};

    Field usr_id;
    Field dump;
    FIELDS(usr_id, dump)
};

// The points of a rewarded video.
struct Reward {
    static constexpr Verb verb = Verb::reward;
    static constexpr Framing framing{"reward", "qor_reward.php", &settings::Salts::id,
                                     "verb, device_id, points, usr_id"};

    Field device_id;
    Field usr_id;
    Field points;
    FIELDS(device_id, usr_id, points)
};

template <class Message>
concept IsRequest = base::HasFields<Message> && requires {
    { Message::verb } -> std::convertible_to<Verb>;
    { Message::framing } -> std::convertible_to<Framing>;
};

namespace detail {

// Visits every field with its name, those of a block inside as "block.field".
template <class Record, class Visit>
void visit_flat(Record& record, const Visit& visit, std::string_view prefix = "") {
    record.visit_fields([&](std::string_view name, auto& value) {
        if constexpr (base::HasFields<std::remove_cvref_t<decltype(value)>>) {
            visit_flat(value, visit, base::cat(prefix, name, "."));
        } else {
            visit(base::cat(prefix, name), value);
        }
    });
}

// The same without the names, for the requests as they come and go.
template <class Record, class Visit>
void visit_values(Record& record, const Visit& visit) {
    record.visit_fields([&](std::string_view, auto& value) {
        if constexpr (base::HasFields<std::remove_cvref_t<decltype(value)>>) {
            visit_values(value, visit);
        } else {
            visit(value);
        }
    });
}

}  // namespace detail

// The names of the fields in the order in which they travel.
template <IsRequest Message>
const std::vector<std::string>& field_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        Message message;
        detail::visit_flat(message, [&](std::string name, const Field&) { list.push_back(std::move(name)); });
        return list;
    }();
    return names;
}

template <IsRequest Message>
Request to_request(const Message& message) {
    Request request{Message::verb};
    request.fields.reserve(field_names<Message>().size());
    detail::visit_values(message, [&](const Field& field) { request.fields.push_back(field.text); });
    return request;
}

// The request must be of this verb, as `open` gives it.
template <IsRequest Message>
Message from_request(Request request) {
    if (request.verb != Message::verb || request.fields.size() != field_names<Message>().size()) {
        throw std::invalid_argument(base::cat("not a ", Message::framing.name, " request"));
    }
    Message message;
    std::size_t next = 0;
    detail::visit_values(message, [&](Field& field) { field.text = std::move(request.fields[next++]); });
    return message;
}

}  // namespace protocol
