// The one shape in which every request travels: the verb and its fields joined by ":", then an excerpt
// of a salted digest of some of them, all wrapped in Base64 and posted as the form variable `dat`.
// The game seals a request and the server opens it, both by the same table, which is made from the
// requests' definitions (requests.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/signing.h"
#include "settings/settings.h"

namespace protocol {

enum class Verb { load, init, write, saikai, restart, move, voice, check_dat, reward };

struct Request {
    Verb verb = Verb::load;

    // The fields after the verb, in the order of the request's definition (requests.h). Nothing is
    // escaped, so ":" may stand only in a request's one free text.
    std::vector<std::string> fields;

    bool operator==(const Request&) const = default;
};

std::string_view verb_name(Verb verb);

// The script that takes the request, to be put after the server's address.
std::string_view script_name(Verb verb);

// Whether the payload lacks the device id, which then travels as a bearer token.
bool needs_bearer(Verb verb);

// The value of `dat`. Throws std::invalid_argument when the verb takes another number of fields.
std::string seal(const Request& request, const settings::Salts& salts, const Draw& draw);

// Nothing unless `dat` is UTF-8, has a known verb with the right number of fields, and is well signed.
std::optional<Request> open(std::string_view dat, const settings::Salts& salts);

}  // namespace protocol
