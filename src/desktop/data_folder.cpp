#include "desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QUrl>

#include "platform/server_folder.h"

namespace desktop {
namespace {

// The name that earlier versions gave a server's folder, by Qt's reading of the address: the same as the
// rule's for every usual address, but not for one whose host Qt writes its own way (an international
// domain, an IPv6 address written out).
std::string earlier_name(const std::string& server_url) {
    if (server_url.empty()) return "local";
    const QByteArray address = QByteArray::fromStdString(server_url);
    const QByteArray digest = QCryptographicHash::hash(address, QCryptographicHash::Sha256).toHex().left(12);
    return (QUrl::toPercentEncoding(QUrl(address).host()) + "-" + digest).toStdString();
}

std::filesystem::path folder_for(const std::filesystem::path& root, const std::string& server_url) {
    return root / platform::found_folder(platform::server_folder(server_url), {earlier_name(server_url)},
                                         [&root](const std::string& name) {
                                             std::error_code error;
                                             return std::filesystem::exists(root / name, error) || error;
                                         });
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& root, const std::string& server_url)
    : path_(folder_for(root, server_url)) {
    namespace fs = std::filesystem;
    std::error_code ignored;  // shows as an unusable folder
    if (fs::create_directories(path_, ignored)) fs::permissions(path_, fs::perms::owner_all, ignored);

    lock_ = ::open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock_);
        throw std::runtime_error("another copy of the game is already using " + path_.string());
    }
}

DataFolder::~DataFolder() {
    if (lock_ >= 0) ::close(lock_);
}

bool DataFolder::usable() const {
    return lock_ >= 0 && ::access(path_.c_str(), W_OK) == 0;
}

}  // namespace desktop
