// The files of a web build, served at / beside the game's requests, so that a phone's browser needs one
// address. docs/SERVER.md describes what each file is sent with.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/host/answer.h"

namespace server {

// What of a GET or HEAD the files depend on.
struct FileRequest {
    std::string_view path;              // percent-decoded, without the query
    std::string_view accepted_codings;  // Accept-Encoding
    std::string_view if_none_match;
    std::string_view range;  // empty for the whole file
};

class WebFiles {
public:
    // Throws std::runtime_error when `folder` is not a folder.
    explicit WebFiles(const std::string& folder);

    // Answers a GET or HEAD with the file that the path names, or its precompressed copy, or "304 Not
    // Modified", or 404 for anything but a regular file inside the folder. Never writes to the folder.
    // An HTML page carries the policy of its own <meta http-equiv="Content-Security-Policy"> as a header,
    // with the one rule that a meta cannot hold: no other site may frame it.
    Answer answer(const FileRequest& request) const;

private:
    struct Gzipped;

    // Compressed once a version of a file, and kept until the file changes.
    std::shared_ptr<const std::string> gzipped(const std::string& path, const std::string& tag,
                                               const std::string& content) const;

    std::filesystem::path root_;  // absolute, with no link in it
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::shared_ptr<const Gzipped>> gzipped_;
};

}  // namespace server
