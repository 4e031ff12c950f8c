// Keeps the database key in a file that only the user can read, or in the system's keyring.
#pragma once

#include <QObject>
#include <filesystem>

#include "platform/key_store.h"
#include "platform/steps.h"

namespace desktop {

using KeyRead = std::function<void(std::optional<std::string>)>;

class FileKeyStore : public platform::KeyStore {
public:
    FileKeyStore(std::filesystem::path folder, platform::Steps& steps);

    void read(std::string entry, KeyRead done) override;
    void write(std::string entry, std::string key, std::function<void(bool)> done) override;

protected:
    std::optional<std::string> read_file(const std::string& name) const;
    bool write_file(const std::string& name, const std::string& bytes) const;

    platform::Steps& steps_;

private:
    std::filesystem::path folder_;
};

// Uses the keyring where there is one, and the file otherwise. The data folder then holds only the name
// of its keyring entry, so every folder has a key of its own and can be moved.
class KeyringKeyStore : public FileKeyStore {
public:
    using FileKeyStore::FileKeyStore;

    void read(std::string entry, KeyRead done) override;
    void write(std::string entry, std::string key, std::function<void(bool)> done) override;

private:
    QObject jobs_;
};

}  // namespace desktop
