// Reads and checks the [server] section. Its texts travel inside comma-separated replies, so a slip
// must stop the server at start rather than garble what every player receives.
#pragma once

#include <toml++/toml.h>

#include "settings/settings.h"

namespace settings {

// Throws an Error that names the key at fault.
Server read_server_section(const toml::table& section);

}  // namespace settings
