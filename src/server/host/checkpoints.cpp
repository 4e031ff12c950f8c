#include "server/host/checkpoints.h"

#include <fmt/core.h>

#include <chrono>

#include "server/store/store.h"

namespace server {
namespace {

// Under load the log grows by megabytes a second. A copy every few seconds keeps it to tens of them,
// and leaves the disk to the commits in between: more often, and the commits wait for its flushes.
constexpr std::chrono::seconds pause(3);

}  // namespace

Checkpointer::Checkpointer(const std::string& data_dir, std::mutex& writers)
    : db_(Store::file_in(data_dir)),
      writers_(writers),
      thread_([this](const std::stop_token& stop) { copy_when_woken(stop); }) {}

void Checkpointer::wake() {
    {
        const std::lock_guard lock(mutex_);
        is_due_ = true;
    }
    woken_.notify_one();
}

void Checkpointer::copy_when_woken(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (woken_.wait(lock, stop, [this] { return is_due_; })) {
        is_due_ = false;
        lock.unlock();
        try {
            // The bulk, beside the requests: a passive copy makes no commit wait.
            db_.run("PRAGMA wal_checkpoint(PASSIVE)");
            // Then the few pages committed meanwhile, between two requests. With all of it copied,
            // the next commit starts the log afresh; otherwise it would grow for as long as the load lasts.
            const std::lock_guard quiet(writers_);
            db_.run("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const std::exception& error) {
            // The commits are safe in the log, and the next copy tries again.
            fmt::print(stderr, "shiokaze-server: checkpoint: {}\n", error.what());
        }
        lock.lock();
        woken_.wait_for(lock, stop, pause, [] { return false; });
    }
}

}  // namespace server
