/*
 * Turns a raw POST into one of the typed requests, or throws a Refusal. parse_request opens the
 * signed form, compares its verb with the script and hands the form to the reader for that verb.
 * The readers build their request from small checks, each of which takes one field's text and
 * returns a value in range. The checks share no state, and one failure ends the whole parse, so a
 * half-read request never gets out. Many of them move the text out of the form, so such a field
 * can be read only once.
 */
#include "server/request.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "protocol/envelope.h"
#include "protocol/form.h"
#include "protocol/lists.h"
#include "protocol/names.h"
#include "protocol/requests.h"
#include "protocol/result_texts.h"
#include "server/refusal.h"

namespace server {
namespace {

// Far beyond what play can reach, and far enough from the end of an int to add to.
constexpr int most_points = 1'000'000'000;
constexpr int most_score = 1'000'000;
constexpr int most_count = 10'000'000;
constexpr int most_ability = 100'000;
constexpr int most_days = 100'000;
constexpr int most_item_id = 9999;
constexpr int most_girl = 9999;  // an end code has four digits for her number
// Below 2^53, so a double holds every whole number up to here exactly, and the cast to 64 bits
// cannot overflow.
constexpr double most_total_score = 1e15;

constexpr int clubs = 10;
constexpr int titles = 37;
// Accepted only for the favourite weapon; item() starts at 0, which stands for no item.
constexpr int bare_hands = -1;
constexpr int longest_name = 16;
constexpr int longest_mail = 100;
constexpr int longest_list = 8000;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Each check takes one field's text and refuses it when it is out of range.

// No field of the game's holds a NUL, and PostgreSQL could not keep one.
const std::string& checked(const std::string& text) {
    require(text.find('\0') == std::string::npos);
    return text;
}

// Leaves the field moved from, so the check comes first and the caller must not read the field
// again.
std::string text(std::string& field) {
    checked(field);
    return std::move(field);
}

// Both bounds are allowed values. The test for a value comes first, as a text that does not parse
// has nothing to compare.
int number(const std::string& field, int low, int high) {
    const std::optional<int> value = base::parse_int(checked(field));
    require(value && *value >= low && *value <= high);
    return *value;
}

// Only 0 and 1 pass: a 2 is refused, not taken for true.
bool flag(const std::string& field) {
    return number(field, 0, 1) == 1;
}
int id(const std::string& field) {
    return number(field, 0, std::numeric_limits<int>::max());
}
int count(const std::string& field) {
    return number(field, 0, most_count);
}
int points(const std::string& field) {
    return number(field, 0, most_points);
}
// Scores may be negative, unlike counts and points.
int score(const std::string& field) {
    return number(field, -most_score, most_score);
}
int ability(const std::string& field) {
    return number(field, 0, most_ability);
}
int item(const std::string& field) {
    return number(field, 0, most_item_id);
}

// Read as a double, since the value may pass the range of an int. A NaN fails the comparison and
// is refused too. The cast drops any fraction towards zero: 12.7 becomes 12.
std::int64_t total_score(const std::string& field) {
    const std::optional<double> value = base::parse_number(checked(field));
    require(value && std::abs(*value) <= most_total_score);
    return static_cast<std::int64_t>(*value);
}

int version(const std::string& field) {
    const std::optional<int> value = version_number(checked(field));
    require(value.has_value());
    return *value;
}

// Empty when it holds nothing but blanks.
std::string name(const std::string& field) {
    const std::string clean = protocol::clean_name(checked(field));
    // The stripped copy serves only this test: a name of nothing but full-width blanks counts as
    // empty, while one with such a blank inside keeps it.
    if (base::replace_all(clean, "　", "").empty()) return "";
    // A name that is too long is cut to 16 UTF-16 units, not refused, unlike a mail. The cut is
    // copied into a string of its own, because `clean` ends with this function.
    return std::string(base::utf16_prefix(clean, longest_name));
}

// A text that goes back out as one element of a comma-separated list.
std::string list_element(std::string& field) {
    std::string value = text(field);
    // The unsigned type matters: where char is signed, the bytes of UTF-8 Japanese are negative,
    // would count as below a blank, and every such text would be refused.
    const auto breaks_list = [](unsigned char c) { return c == ',' || c < ' '; };
    require(base::count(value) <= longest_list && base::none_of(value, breaks_list));
    return value;
}

std::string end_code(std::string& field) {
    std::string code = text(field);
    // The length is tested first, because back() needs a character and all_of holds for an empty
    // text. "0012341" passes as an escape and "0012340" as none; "0012342" is refused.
    require(code.size() == 7 && base::all_of(code, is_digit) && code.back() <= '1');
    return code;
}

// Item ids, each followed by a blank.
std::vector<int> items(const std::string& field) {
    std::vector<int> ids;
    for (const std::string& piece : protocol::split_open(checked(field), " ")) {
        // Empty pieces are skipped, so "12 7 " gives 12 and 7 however the last blank is split.
        // Order and duplicates are kept.
        if (!piece.empty()) ids.push_back(item(piece));
    }
    return ids;
}

Equipment equipment(const std::string& field) {
    const protocol::Fields ids = protocol::split_open(checked(field), " ");
    // No ids at all means neither weapon nor armour, both 0. Otherwise there must be exactly two,
    // the weapon first; a single id is refused, as it would not say which of the two it is.
    if (ids.empty()) return {};
    require(ids.size() == 2);
    return {item(ids[0]), item(ids[1])};
}

// The arguments follow the order of Abilities. All five are plain strings, so the compiler would
// not notice two of them swapped.
Abilities abilities(const std::string& stamina, const std::string& strength, const std::string& agility,
                    const std::string& dexterity, const std::string& cooking) {
    return {ability(stamina), ability(strength), ability(agility), ability(dexterity), ability(cooking)};
}

// The address comes from the Post, not from the form: the client has no say in it here.
LoadRequest read_load(protocol::Load in, std::string_view address) {
    return {.first_launch = flag(in.first_launch.text),
            .device_id = text(in.device_id.text),
            .version = version(in.app_ver.text),
            .platform = count(in.platform.text),
            .address = std::string(address)};
}

InitRequest read_init(protocol::Init in, std::string bearer) {
    InitRequest request;
    request.run.club = number(in.部活.text, 1, clubs);
    request.run.given_name = name(in.決定名前.text);
    request.run.version = version(in.app_ver.text);
    // This form has no device id to read; the bearer from the Post takes its place in the Sender.
    // Writes, restarts and rewards read the device id from the form instead.
    request.sender = {id(in.usr_id.text), std::move(bearer)};
    request.points = points(in.jkp.text);
    request.scored_started = count(in.プレイ回数.text);
    request.run.safety_mode = flag(in.op_nonscore.text);
    request.starting_items = items(in.starting_items.text);
    request.run.abilities =
        abilities(in.初期hp.text, in.初期st.text, in.初期ag.text, in.初期de.text, in.初期co.text);
    // The form sends the opposite switch: 1 there means no live ranking, so it is turned round
    // here.
    request.live_ranking = !flag(in.op_norealtimeranking.text);
    request.safety_started = count(in.プレイ回数0.text);
    request.run.family_name = name(in.決定姓.text);
    request.rival_mode = flag(in.btr.text);
    return request;
}

// Takes the form by reference, as no text is moved out of it.
ResumeRequest read_resume(const protocol::Saikai& in, std::string bearer) {
    return {.sender = {id(in.usr_id.text), std::move(bearer)},
            .live_ranking = !flag(in.op_norealtimeranking.text)};
}

// The game's copies of its ranks are stale: the server has the true ones.
void read_lifetime_block(protocol::LifetimeBlock& in, WriteRequest& request) {
    Lifetime& lifetime = request.lifetime;
    lifetime.best_score = score(in.最高スコア.text);
    lifetime.fewest_days = number(in.最短日数.text, 0, most_days);
    lifetime.longest_stay = number(in.最長滞在日数.text, 0, most_days);
    lifetime.escapes = count(in.脱出成功回数.text);
    lifetime.total_score = total_score(in.累計スコア.text);
    // The diary travels in this block but belongs to the result. Here it is only kept free of
    // commas and control characters; read_write then holds it against the days of the run.
    request.result.diary = list_element(in.保存用日記.text);
    lifetime.collection = list_element(in.ic.text);
    lifetime.best_score_period = count(in.最高スコア時期.text);
    request.points = points(in.jkp.text);
    lifetime.stickers = list_element(in.stickers.text);
    lifetime.hunts = count(in.hunt数.text);
    request.scored_started = count(in.プレイ回数.text);
    lifetime.starting_items = list_element(in.additem.text);
}

// The heroine as she defeated the girl, with the girl's number. Her name is the run's.
void read_victor(const std::string& field, WriteRequest& request) {
    // An empty field means that no girl was defeated: `victor` stays without a value and
    // `defeated` stays 0.
    if (checked(field).empty()) return;
    // Counted before the record is taken apart, so that each value is known to have its own field.
    require(base::count(protocol::split_open(field, ",")) ==
            protocol::field_count<protocol::StoryGirlRecord>());
    const auto victor = protocol::record_of<protocol::StoryGirlRecord>(field);
    // The number is that of the girl who lost, so it goes into `defeated`, and the victor's own
    // number stays 0.
    request.defeated = number(victor.jk_no.text, 0, most_girl);
    request.victor = StoryGirl{.stamina = ability(victor.hp.text),
                               .strength = ability(victor.st.text),
                               .agility = ability(victor.ag.text),
                               .equipment = equipment(victor.equip.text)};
}

// The saves made and the version are not read: it is the starting version that counts.
WriteRequest read_write(protocol::Write in) {
    WriteRequest request;
    Result& result = request.result;
    result.end_code = end_code(in.endcode.text);
    result.scores.survival = score(in.ss.text);
    // In this form `jkp` is the heroine's part of the score. The field of the same name in the
    // lifetime block is the point balance, which read_lifetime_block reads.
    result.scores.heroine = score(in.jkp.text);
    result.scores.speed = score(in.cl.text);
    result.scores.total = score(in.all.text);
    // At least 1, because population_averages divides by the days of stored results.
    result.days = number(in.日数.text, 1, most_days);
    request.sender.device_id = text(in.device_id.text);
    read_lifetime_block(in.lifetime, request);
    request.sender.user = id(in.usr_id.text);
    result.run = id(in.magic_no.text);
    result.title = number(in.称号.text, 1, titles);
    request.safety_mode = flag(in.op_nonscore.text);
    result.abilities = abilities(in.最大体力.text, in.最大腕力.text, in.最大敏捷性.text, in.最大器用さ.text,
                                 in.最大料理の腕.text);
    // Read as two separate fields, since the weapon may be -1 here. What was left behind comes as
    // one text and goes through equipment(), which refuses a -1.
    result.favourite = {number(in.favourite_weapon.text, bare_hands, most_item_id),
                        item(in.favourite_armour.text)};
    result.left_behind = equipment(in.left_behind.text);
    read_victor(in.rival_record.text, request);
    request.lifetime.scored_finished = count(in.プレイ回数2.text);
    request.lifetime.safety_finished = count(in.プレイ回数3.text);
    result.diagnostics = text(in.his_dat.text);
    // Kept, and the diary sent to every player who looks at the rankings: no longer than a game writes.
    require(protocol::is_diary(result.diary, result.days) &&
            result.diagnostics.size() <= protocol::longest_history(result.days));
    return request;
}

// The points that the run earned follow; the server reckons them itself.
RestartRequest read_restart(protocol::Restart in) {
    return {.sender = {id(in.usr_id.text), text(in.device_id.text)}, .run = id(in.magic_no.text)};
}

MoveRequest read_move(protocol::Move in, std::string bearer) {
    return {{id(in.usr_id.text), std::move(bearer)}, text(in.password.text)};
}

ReportRequest read_report(protocol::CheckDat in, std::string bearer) {
    ReportRequest request{{id(in.usr_id.text), std::move(bearer)}, text(in.dump.text)};
    // This limit counts bytes, where that of a mail counts UTF-16 units.
    require(request.text.size() <= protocol::longest_report);
    return request;
}

MailRequest read_mail(protocol::Voice in, std::string bearer) {
    MailRequest request{{id(in.usr_id.text), std::move(bearer)}, text(in.message.text)};
    // A hundred kana pass although they take 300 bytes in UTF-8; a character outside the basic
    // plane, such as most emoji, counts as two.
    require(base::utf16_length(request.text) <= longest_mail);
    return request;
}

RewardRequest read_reward(protocol::Reward in) {
    return {.sender = {id(in.usr_id.text), text(in.device_id.text)}, .points = points(in.points.text)};
}

}  // namespace

Request parse_request(const Post& post, const settings::Salts& salts) {
    std::optional<protocol::Request> opened = protocol::open(protocol::Form::decode(post.body)["dat"], salts);
    // The verb inside the form must belong to the script that was posted to. A form that opens
    // correctly is still refused at another script.
    if (!opened || protocol::script_name(opened->verb) != post.script) throw Refusal{Err::malformed};

    // The Post holds only views, so the bearer is copied into a string that the request can own.
    // At most one case moves it on.
    std::string bearer(post.bearer);
    protocol::Request& in = *opened;
    // Each case returns, so neither the form nor the bearer is used again after it has been moved
    // from.
    switch (in.verb) {
        using enum protocol::Verb;
        case load:
            return read_load(protocol::from_request<protocol::Load>(std::move(in)), post.address);
        case init:
            return read_init(protocol::from_request<protocol::Init>(std::move(in)), std::move(bearer));
        case saikai:
            return read_resume(protocol::from_request<protocol::Saikai>(std::move(in)), std::move(bearer));
        case write:
            return read_write(protocol::from_request<protocol::Write>(std::move(in)));
        case restart:
            return read_restart(protocol::from_request<protocol::Restart>(std::move(in)));
        case move:
            return read_move(protocol::from_request<protocol::Move>(std::move(in)), std::move(bearer));
        case voice:
            return read_mail(protocol::from_request<protocol::Voice>(std::move(in)), std::move(bearer));
        case check_dat:
            return read_report(protocol::from_request<protocol::CheckDat>(std::move(in)), std::move(bearer));
        case reward:
            return read_reward(protocol::from_request<protocol::Reward>(std::move(in)));
    }
    // Reached only by a verb that has no case above.
    throw Refusal{Err::malformed};
}

// The minor part is a number, not a decimal fraction: "2.1" is 201, while "2.10" is 210. Four
// digits a part keep stoi within range, as "9999.9999" gives 1009899. "2", "2.1.0" and "2." give
// nothing.
std::optional<int> version_number(std::string_view text) {
    const auto is_part = [](const std::string& part) {
        return !part.empty() && part.size() <= 4 && base::all_of(part, is_digit);
    };
    const protocol::Fields parts = base::split(text, ".");
    if (parts.size() != 2 || !base::all_of(parts, is_part)) return std::nullopt;
    return std::stoi(parts[0]) * 100 + std::stoi(parts[1]);
}

}  // namespace server
