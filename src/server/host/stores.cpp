#include "server/host/stores.h"

#include <vector>

#include "server/host/checkpoints.h"
#include "server/refusal.h"
#include "server/store/postgres_store.h"

namespace server {
namespace {

// PostgreSQL's connections, one for each request under way, kept for the next ones. The database's own
// transactions keep concurrent requests apart.
class Pool final : public Stores {
public:
    // `shared`: whether other processes write to the database too, as the settings say.
    Pool(std::string parameters, bool shared) : parameters_(std::move(parameters)), shared_(shared) {
        // Opening the first connection now brings the schema up to date, or refuses it, at once.
        give_back(take());
    }

    bool is_shared() const override { return shared_; }

    void use(const std::function<void(Store&)>& work) override {
        std::unique_ptr<Store> store = take();
        try {
            work(*store);
        } catch (const Refusal&) {
            // Rolled back on a sound connection, which the next request may use: a new one would cost the
            // database a password exchange for every request turned away.
            give_back(std::move(store));
            throw;
        }
        // Work that fails otherwise takes its store with it: the connection may be what failed.
        give_back(std::move(store));
    }

private:
    std::unique_ptr<Store> take() {
        {
            const std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                std::unique_ptr<Store> store = std::move(idle_.back());
                idle_.pop_back();
                return store;
            }
        }
        return std::make_unique<Store>(postgres_database(parameters_));
    }

    void give_back(std::unique_ptr<Store> store) {
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(store));
    }

    const std::string parameters_;
    const bool shared_;
    std::mutex mutex_;  // guards the idle stores
    std::vector<std::unique_ptr<Store>> idle_;
};

// The SQLite file, whose log a Checkpointer copies in after the commits rather than a commit itself.
class CheckpointedFile final : public OneFile {
public:
    CheckpointedFile(const std::string& data_dir, std::string_view key)
        : OneFile(data_dir, key, Journal::log_by_another), checkpointer_(data_dir, writers()) {}

private:
    void after_use() override { checkpointer_.wake(); }

    Checkpointer checkpointer_;
};

}  // namespace

std::unique_ptr<Stores> open_stores(const Options& options) {
    if (!options.database.empty())
        return std::make_unique<Pool>(options.database, options.settings.server.database_shared);
    return std::make_unique<CheckpointedFile>(options.data_dir, options.key);
}

}  // namespace server
