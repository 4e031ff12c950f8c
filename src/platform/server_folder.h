// A front end keeps what it stores for a server (the game's database, its key and whatever goes with them)
// in a folder of that server's own, so that trying another server cannot cost an account or a save. This
// is the one rule that names those folders, for every front end.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// For a server's address, as the settings give it (ending in "/"): its host, lower-cased and with what is
// not a letter, a digit or one of "-._~" percent-encoded, for the reader; a "-"; and the first twelve hex
// digits of the address's SHA-256, which keep ports, paths and schemes apart. "local" for no address, the
// built-in server.
std::string server_folder(std::string_view server_url);

// The folder in which a server's files are to be found: `named`, or, while that holds nothing, the first of
// the names that an earlier version gave the same server that does hold something. `holds` answers true
// when in doubt, so that nothing already kept is passed over for an empty folder.
std::string found_folder(const std::string& named, const std::vector<std::string>& earlier,
                         const std::function<bool(const std::string& folder)>& holds);

}  // namespace platform
