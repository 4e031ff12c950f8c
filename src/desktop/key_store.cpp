/*
 * Keeps an entry's key either in a file or in the keyring, where a second small file holds the
 * name it is kept under. The keyring store falls back on the file store it derives from: a key
 * file that exists is used for reading and writing alike, and a failed keyring write becomes a
 * file write. Results go out through steps_.
 */
#include "desktop/key_store.h"

#include <fcntl.h>
#include <qt6keychain/keychain.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace desktop {
namespace {

constexpr const char* keyring_service = "Shiokaze";

std::string key_file(const std::string& entry) {
    return entry + ".key";
}

std::string keyring_name_file(const std::string& entry) {
    return entry + ".keyring";
}

// A new file's name is only durable once its folder has been flushed.
bool flush_folder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

}  // namespace

FileKeyStore::FileKeyStore(std::filesystem::path folder, platform::Steps& steps)
    : steps_(steps), folder_(std::move(folder)) {}

void FileKeyStore::read(std::string entry, KeyRead done) {
    steps_.answer(std::move(done), read_file(key_file(entry)));
}

void FileKeyStore::write(std::string entry, std::string key, std::function<void(bool)> done) {
    steps_.answer(std::move(done), write_file(key_file(entry), key));
}

std::optional<std::string> FileKeyStore::read_file(const std::string& name) const {
    QFile file(folder_ / name);
    if (!file.open(QFile::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

bool FileKeyStore::write_file(const std::string& name, const std::string& bytes) const {
    QSaveFile file(QString::fromStdString(folder_ / name));
    // The permissions are narrowed before any of the key is written, and the old file is replaced
    // only by commit, so a failure before that leaves it whole. Should only the folder's flush
    // fail, the answer is false with the new file in place.
    return file.open(QFile::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.commit() &&
           flush_folder(folder_);
}

void KeyringKeyStore::read(std::string entry, KeyRead done) {
    const auto name = read_file(keyring_name_file(entry));
    if (!name || read_file(key_file(entry))) return FileKeyStore::read(std::move(entry), std::move(done));

    auto* const job = new QKeychain::ReadPasswordJob(keyring_service, &jobs_);
    job->setKey(QString::fromStdString(*name));
    // jobs_ is both parent and context, so a job still running goes with the store and its handler
    // cannot reach a destroyed one.
    QObject::connect(job, &QKeychain::Job::finished, &jobs_, [this, job, done] {
        const auto key = job->error() ? std::nullopt : std::optional(job->binaryData().toStdString());
        steps_.answer(done, key);
    });
    job->start();
}

void KeyringKeyStore::write(std::string entry, std::string key, std::function<void(bool)> done) {
    // A key put in the keyring beside an existing key file would not be found, as read prefers the
    // file.
    if (read_file(key_file(entry)) || !QDBusConnection::sessionBus().isConnected()) {
        return FileKeyStore::write(std::move(entry), std::move(key), std::move(done));
    }

    // A fresh name for every write, so that the keyring entry in use is not overwritten before the
    // new one is known to be stored.
    const std::string name = entry + "-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    auto* const job = new QKeychain::WritePasswordJob(keyring_service, &jobs_);
    job->setKey(QString::fromStdString(name));
    job->setBinaryData(QByteArray::fromStdString(key));
    QObject::connect(job, &QKeychain::Job::finished, &jobs_, [this, job, name, entry, key, done] {
        if (job->error()) return FileKeyStore::write(entry, key, done);
        // Written only after the keyring has the key, so that the file does not name an entry that
        // was not stored.
        steps_.answer(done, write_file(keyring_name_file(entry), name));
    });
    job->start();
}

}  // namespace desktop
