/*
 * Lends one SQLite store to one caller at a time.
 */
#include "server/stores.h"

namespace server {

OneFile::OneFile(const std::string& data_dir, std::string_view key, Journal journal)
    : store_(sqlite_file(data_dir, key, journal)) {}

void OneFile::use(const std::function<void(Store&)>& work) {
    // The mutex is not recursive, so `work` must not call use().
    const std::lock_guard lock(writers_);
    work(store_);
    after_use();
}

}  // namespace server
