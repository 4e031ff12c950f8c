// The failures that several requests have in common. Each dialog's only button quits.
#pragma once

struct GameRoot;

namespace protocol {
class Form;
}

namespace server_client {

// Codes of a reply's `err`.
namespace server_error {
constexpr int maintenance = 99;
constexpr int short_maintenance = 998;
constexpr int update_required = 999;
}  // namespace server_error

int error_code(const protocol::Form& reply);

// Whether the server found that the request does not fit the account or the run.
bool is_inconsistent(const protocol::Form& reply);

void show_inconsistent_data(GameRoot& g);
void show_server_unreachable(GameRoot& g);

}  // namespace server_client
