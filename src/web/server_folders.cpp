#include "web/server_folders.h"

#include <cctype>

#include "platform/server_folder.h"

namespace web {
namespace {

// Earlier builds took what came between the scheme and the path, letters, digits, "." and "-" only, so
// that a port ran into its host; the digest was the rule's.
std::string earlier_name(const std::string& server_url, const std::string& named) {
    const std::size_t start = server_url.find("://");
    const std::size_t from = start == std::string::npos ? 0 : start + 3;
    std::string host;
    for (const char c : server_url.substr(from, server_url.find('/', from) - from)) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') host += c;
    }
    return host + named.substr(named.rfind('-')) + "/";
}

}  // namespace

ServerFolders server_folders(const std::string& server_url) {
    const std::string named = platform::server_folder(server_url);
    return {named + "/", earlier_name(server_url, named)};
}

}  // namespace web
