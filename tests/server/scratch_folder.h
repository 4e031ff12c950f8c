// An empty folder that goes away with its owner.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace server::testing {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : path_(parent / "shiokaze-server-XXXXXX") {
        // mkdtemp writes the name it chose over the X's in path_ itself, so path_ names the real
        // folder from here on.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    // A copy would remove the folder while the other owner still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code to fill, remove_all reports a failed removal there instead of
        // throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace server::testing
