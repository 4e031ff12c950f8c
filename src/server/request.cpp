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
constexpr double most_total_score = 1e15;

constexpr int clubs = 10;
constexpr int titles = 37;
constexpr int bare_hands = -1;
constexpr int longest_name = 16;
constexpr int longest_mail = 100;
constexpr int longest_list = 8000;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Takes a request's fields one after another and refuses the first that is out of range.
class Reader {
public:
    explicit Reader(protocol::Fields fields) : fields_(std::move(fields)) {}

    // No field of the game's holds a NUL, and PostgreSQL could not keep one.
    std::string text() {
        require(base::has_index(fields_, next_) && fields_[next_].find('\0') == std::string::npos);
        return std::move(fields_[next_++]);
    }

    void skip(int count = 1) { next_ += count; }
    bool at_end() const { return next_ == base::count(fields_); }

    int number(int low, int high) {
        const std::optional<int> value = base::parse_int(text());
        require(value && *value >= low && *value <= high);
        return *value;
    }

    bool flag() { return number(0, 1) == 1; }
    int id() { return number(0, std::numeric_limits<int>::max()); }
    int count() { return number(0, most_count); }
    int points() { return number(0, most_points); }
    int score() { return number(-most_score, most_score); }
    int ability() { return number(0, most_ability); }
    int item() { return number(0, most_item_id); }
    Abilities abilities() { return {ability(), ability(), ability(), ability(), ability()}; }

    std::int64_t total_score() {
        const std::optional<double> value = base::parse_number(text());
        require(value && std::abs(*value) <= most_total_score);
        return static_cast<std::int64_t>(*value);
    }

    int version() {
        const std::optional<int> value = version_number(text());
        require(value.has_value());
        return *value;
    }

    // Empty when it holds nothing but blanks.
    std::string name() {
        const std::string clean = protocol::clean_name(text());
        if (base::replace_all(clean, "　", "").empty()) return "";
        return std::string(base::utf16_prefix(clean, longest_name));
    }

    // A text that goes back out as one element of a comma-separated list.
    std::string list_element() {
        std::string value = text();
        const auto breaks_list = [](unsigned char c) { return c == ',' || c < ' '; };
        require(base::count(value) <= longest_list && base::none_of(value, breaks_list));
        return value;
    }

    std::string end_code() {
        std::string code = text();
        require(code.size() == 7 && base::all_of(code, is_digit) && code.back() <= '1');
        return code;
    }

    // The next field, as a list of its own.
    Reader list(std::string_view separator) { return Reader(protocol::split_open(text(), separator)); }
    // Item ids, each followed by a blank.
    std::vector<int> items() {
        std::vector<int> ids;
        for (const std::string& id : protocol::split_open(text(), " ")) {
            if (!id.empty()) ids.push_back(Reader({id}).item());
        }
        return ids;
    }

    Equipment equipment() {
        Reader ids = list(" ");
        if (ids.at_end()) return {};
        const Equipment equipment{ids.item(), ids.item()};
        require(ids.at_end());
        return equipment;
    }

private:
    protocol::Fields fields_;
    int next_ = 0;
};

LoadRequest read_load(Reader& in, std::string_view address) {
    return {.first_launch = in.flag(),
            .device_id = in.text(),
            .version = in.version(),
            .platform = in.count(),
            .address = std::string(address)};
}

InitRequest read_init(Reader& in, std::string bearer) {
    InitRequest request;
    request.run.club = in.number(1, clubs);
    request.run.given_name = in.name();
    request.run.version = in.version();
    request.sender = {in.id(), std::move(bearer)};
    request.points = in.points();
    request.scored_started = in.count();
    request.run.safety_mode = in.flag();
    request.starting_items = in.items();
    request.run.abilities = in.abilities();
    request.live_ranking = !in.flag();
    request.safety_started = in.count();
    request.run.family_name = in.name();
    in.skip();  // the language
    request.rival_mode = in.flag();
    return request;
}

ResumeRequest read_resume(Reader& in, std::string bearer) {
    return {.sender = {in.id(), std::move(bearer)}, .live_ranking = !in.flag()};
}

// The game's copies of its ranks are stale: the server has the true ones.
void read_lifetime_block(Reader& in, WriteRequest& request) {
    Lifetime& lifetime = request.lifetime;
    lifetime.best_score = in.score();
    lifetime.fewest_days = in.number(0, most_days);
    lifetime.longest_stay = in.number(0, most_days);
    lifetime.escapes = in.count();
    lifetime.total_score = in.total_score();
    request.result.diary = in.list_element();
    lifetime.collection = in.list_element();
    lifetime.best_score_period = in.count();
    in.skip();  // the provisional rank
    request.points = in.points();
    lifetime.stickers = in.list_element();
    in.skip();  // the provisional rank's period
    lifetime.hunts = in.count();
    request.scored_started = in.count();
    lifetime.starting_items = in.list_element();
}

void read_victor(Reader in, WriteRequest& request) {
    if (in.at_end()) return;
    request.defeated = in.number(0, most_girl);
    in.skip();  // her name, which the run has
    request.victor = StoryGirl{.stamina = in.ability(),
                               .strength = in.ability(),
                               .agility = in.ability(),
                               .equipment = in.equipment()};
    require(in.at_end());
}

WriteRequest read_write(Reader& in) {
    WriteRequest request;
    Result& result = request.result;
    result.end_code = in.end_code();
    result.scores.survival = in.score();
    result.scores.heroine = in.score();
    result.scores.speed = in.score();
    result.scores.total = in.score();
    result.days = in.number(1, most_days);
    in.skip(2);  // the saves made, and the version: it is the starting version that counts
    request.sender.device_id = in.text();
    read_lifetime_block(in, request);
    request.sender.user = in.id();
    result.run = in.id();
    in.skip();  // the period as of the game's launch
    result.title = in.number(1, titles);
    in.skip();  // a constant
    request.safety_mode = in.flag();
    result.abilities = in.abilities();
    in.skip();  // the heroine score per day
    result.favourite = {in.number(bare_hands, most_item_id), in.item()};
    result.left_behind = in.equipment();
    read_victor(in.list(","), request);
    in.skip(3);  // two more ranks, and the collection rate
    request.lifetime.scored_finished = in.count();
    request.lifetime.safety_finished = in.count();
    result.diagnostics = in.text();
    // Kept, and the diary sent to every player who looks at the rankings: no longer than a game writes.
    require(protocol::is_diary(result.diary, result.days) &&
            result.diagnostics.size() <= protocol::longest_history(result.days));
    return request;
}

// The points that the run earned follow; the server reckons them itself.
RestartRequest read_restart(Reader& in) {
    RestartRequest request{.sender = {in.id(), in.text()}};
    in.skip();  // the version
    request.run = in.id();
    return request;
}

ReportRequest read_report(Reader& in, std::string bearer) {
    ReportRequest request{{in.id(), std::move(bearer)}, in.text()};
    require(request.text.size() <= protocol::longest_report);
    return request;
}

MailRequest read_mail(Reader& in, std::string bearer) {
    MailRequest request{{in.id(), std::move(bearer)}, in.text()};
    require(base::utf16_length(request.text) <= longest_mail);
    return request;
}

RewardRequest read_reward(Reader& in) {
    std::string device_id = in.text();
    return {.sender = {in.id(), std::move(device_id)}, .points = in.points()};
}

}  // namespace

Request parse_request(const Post& post, const settings::Salts& salts) {
    std::optional<protocol::Request> opened = protocol::open(protocol::Form::decode(post.body)["dat"], salts);
    if (!opened || protocol::script_name(opened->verb) != post.script) throw Refusal{Err::malformed};

    Reader in(std::move(opened->fields));
    const std::string bearer(post.bearer);
    switch (opened->verb) {
        using enum protocol::Verb;
        case load:
            return read_load(in, post.address);
        case init:
            return read_init(in, bearer);
        case saikai:
            return read_resume(in, bearer);
        case write:
            return read_write(in);
        case restart:
            return read_restart(in);
        case move:
            return MoveRequest{{in.id(), bearer}, in.text()};
        case voice:
            return read_mail(in, bearer);
        case check_dat:
            return read_report(in, bearer);
        case reward:
            return read_reward(in);
    }
    throw Refusal{Err::malformed};
}

std::optional<int> version_number(std::string_view text) {
    const auto is_part = [](const std::string& part) {
        return !part.empty() && part.size() <= 4 && base::all_of(part, is_digit);
    };
    const protocol::Fields parts = base::split(text, ".");
    if (parts.size() != 2 || !base::all_of(parts, is_part)) return std::nullopt;
    return std::stoi(parts[0]) * 100 + std::stoi(parts[1]);
}

}  // namespace server
