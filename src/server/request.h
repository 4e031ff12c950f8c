// The nine requests, typed and checked. Nothing past this point sees a value out of range, or a text
// that could shift the fields of a list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "server/records.h"
#include "settings/settings.h"

namespace server {

// Who a request claims to come from.
struct Sender {
    int user = 0;
    std::string device_id;
};

struct LoadRequest {
    bool first_launch = false;
    std::string device_id;
    int version = 0;
    int platform = 0;
    std::string address;  // where it came from, as the Post says, for counting the accounts opened there
};

struct InitRequest {
    Sender sender;
    Run run;                          // its given name may be empty
    int points = 0;                   // the game's own reckoning; the server keeps the balance
    std::vector<int> starting_items;  // item ids, paid for from the balance
    int scored_started = 0;
    int safety_started = 0;
    bool live_ranking = false;
    bool rival_mode = false;
};

struct ResumeRequest {
    Sender sender;
    bool live_ranking = false;
};

struct WriteRequest {
    Sender sender;
    Result result;
    bool safety_mode = false;
    Lifetime lifetime;  // an empty collection means unchanged
    int points = 0;     // the game's own reckoning; the server keeps the balance
    int scored_started = 0;
    std::optional<StoryGirl> victor;  // the heroine as she defeated the story girl, without number or name
    int defeated = 0;                 // the number of the girl whom she defeated
};

struct RestartRequest {
    Sender sender;
    int run = 0;
};

struct MoveRequest {
    Sender sender;
    std::string password;
};

struct MailRequest {
    Sender sender;
    std::string text;
};

struct ReportRequest {
    Sender sender;
    std::string text;
};

struct RewardRequest {
    Sender sender;
    int points = 0;
};

using Request = std::variant<LoadRequest, InitRequest, ResumeRequest, WriteRequest, RestartRequest,
                             MoveRequest, MailRequest, ReportRequest, RewardRequest>;

// A POST as it arrives.
struct Post {
    std::string_view script;
    std::string_view body;
    std::string_view bearer;
    // Where the request came from, as the front end knows it: the peer's address, or the one that a proxy
    // that the operator trusts put in its header. Empty where there is no network, as in the page.
    std::string_view address;
};

// Throws a Refusal for anything but a well-formed, well-signed request to its own script.
Request parse_request(const Post& post, const settings::Salts& salts);

// "2.10" is 210. Nothing for a text of another form.
std::optional<int> version_number(std::string_view text);

}  // namespace server
