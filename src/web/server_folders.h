// Where the page keeps a server's files in its storage (the folder's name, ending in "/"), by the rule that
// every front end keeps (platform/server_folder.h), and the name that the page gave the same folder before
// that rule was its own, under which what a player kept then is still found.
#pragma once

#include <string>

namespace web {

struct ServerFolders {
    std::string named;    // by the rule
    std::string earlier;  // as earlier builds named it
};

// For a server by its address, ending in "/". The server in the page keeps its files at the top of the
// storage, as it always has, and needs none of this.
ServerFolders server_folders(const std::string& server_url);

}  // namespace web
