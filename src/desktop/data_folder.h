// Where one installation keeps its data. Each server address has a subfolder of its own, named by the rule
// of platform/server_folder.h, so that trying another server cannot cost an account or a save.
#pragma once

#include <filesystem>
#include <string>

namespace desktop {

class DataFolder {
public:
    // Makes the folder and holds it until destruction; an empty address is the built-in server.
    // Throws std::runtime_error when another copy of the game holds it.
    DataFolder(const std::filesystem::path& root, const std::string& server_url);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }

    // Whether it could be made and can be written.
    bool usable() const;

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace desktop
