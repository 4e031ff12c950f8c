// The files of a web build, served at / beside the game's requests, so that a phone's browser needs one
// address. docs/SERVER.md describes what each file is sent with.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class WebFiles {
public:
    // Throws std::runtime_error when `folder` is not a folder.
    explicit WebFiles(const std::string& folder);

    // Answers a GET or HEAD with the file that the path names, or its precompressed copy, or "304 Not
    // Modified", or 404 for anything but a regular file inside the folder. Never writes to the folder.
    void answer(const httplib::Request& request, httplib::Response& response) const;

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
