// The one way to the game server: a request is signed, wrapped and posted with the account's
// credential, and its reply comes back decoded. Exactly one of the two handlers runs, later.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

struct GameRoot;

namespace persist {

enum class Verb { load, init, write, saikai, restart, move, voice, check_dat, reward };

// The verb decides the script and the salt. Neither list holds the verb itself.
struct Request {
    Verb verb;
    std::vector<std::string> payload;
    std::vector<std::string> check;  // the fields that are signed
};

// Makes a field list from texts, numbers and flags: fields(g.部活, g.名前, g.g_gameinfo.btr).
template <class... Values>
std::vector<std::string> fields(const Values&... values) {
    return {base::cat(values)...};
}

// The variables of a reply. One that cannot be decoded has none, so it is not `ok`.
class Reply {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    explicit Reply(Variables variables) : variables_(std::move(variables)) {}

    bool has(std::string_view key) const;
    std::string text(std::string_view key) const;  // empty when missing
    int integer(std::string_view key) const;       // 0 when missing or no number

    bool ok() const;                            // `err` is there and reads as 0
    int err() const { return integer("err"); }  // to tell failures apart; show text("err")
    bool inconsistent() const;                  // the server does not accept the sender's data

private:
    Variables variables_;
};

using ReplyHandler = std::function<void(GameRoot&, const Reply&)>;
using FailureHandler = std::function<void(GameRoot&)>;  // no reply came, or none in time

void send_request(GameRoot& g, const Request& request, ReplyHandler on_reply, FailureHandler on_failure);

// The dialogs, both of which quit, for a server that cannot be reached and for `Reply::inconsistent`.
void h_dataerror1(GameRoot& g);
void show_inconsistent_data(GameRoot& g);

}  // namespace persist
