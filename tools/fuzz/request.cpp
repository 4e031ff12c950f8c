// A libFuzzer target for the server's request parser; docs/SERVER.md says how to run it.
// Random bytes would never pass the signature, so the first byte chooses how the rest is used: as a
// whole body, as the text inside the wrapping, or as edits to a good request that is then signed.
#include <cstdint>
#include <cstdlib>

#include "base/list.h"
#include "server/refusal.h"
#include "tests/server/player.h"

namespace {

using namespace server;
using namespace server::testing;

const std::vector<protocol::Request>& good_requests() {
    static const Player player{.user = "1", .device = "abcdefghjkmnpq", .run = "1"};
    static const std::vector<protocol::Request> requests = {
        player.load_request(),
        player.init_request(),
        player.write_request({.left_behind = "12 0", .victory = "1,a b,2,3,4,5 6"}),
        player.resume_request(),
        player.restart_request(),
        player.move_request(player.device),
        player.mail_request("text"),
        player.report_request("text"),
        player.reward_request(100),
    };
    return requests;
}

// Edits are separated by a byte that UTF-8 never uses. Each is a field's position, then its new text.
std::string edited_body(protocol::Request request, std::string_view edits) {
    for (const std::string& edit : base::split(edits, "\xff")) {
        if (!edit.empty())
            request.fields[static_cast<unsigned char>(edit[0]) % request.fields.size()] = edit.substr(1);
    }
    return body_of(request);
}

void check_free_of(std::string_view separators, const std::string& text) {
    if (text.find_first_of(separators) != std::string::npos || !base::is_valid_utf8(text)) std::abort();
}

// Whatever is accepted and relayed to other players must be unable to shift a list.
void check_relayed_texts(const Request& request) {
    if (const auto* init = std::get_if<InitRequest>(&request)) {
        check_free_of(":, \n", init->run.family_name + init->run.given_name);
    }
    if (const auto* write = std::get_if<WriteRequest>(&request)) {
        check_free_of(":,", write->result.diary + write->result.end_code + write->lifetime.stickers +
                                write->lifetime.starting_items + write->lifetime.collection);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const settings::Salts salts = settings::defaults().salts;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const protocol::Request& good = good_requests()[data[0] / 4 % good_requests().size()];

    std::string body(input);
    if (data[0] % 4 == 1) body = Form().set("dat", protocol::base(input, [](int) { return 1; })).encode();
    if (data[0] % 4 > 1) body = edited_body(good, input);
    try {
        check_relayed_texts(parse_request({protocol::script_name(good.verb), body, "bearer"}, salts));
    } catch (const Refusal&) {
        // The one way in which the parser may fail.
    }
    return 0;
}
