#include "web/server/builtin_server.h"

#include <sys/random.h>

#include <stdexcept>

#include "server/service.h"
#include "server/store/store.h"
#include "server/stores.h"
#include "sql_library/files.h"
#include "web/storage/stored.h"

namespace web {
namespace {

constexpr int key_size = 32;

std::string random_key() {
    std::string key(key_size, '\0');
    if (getentropy(key.data(), key.size()) != 0) throw std::runtime_error("no secure random numbers");
    return key;
}

std::string database_file() {
    return server::Store::file_in(BuiltinServer::folder);
}

}  // namespace

BuiltinServer::BuiltinServer(platform::Timers& timers, platform::KeyStore& keys, settings::Settings settings)
    : timers_(timers),
      keys_(keys),
      settings_(std::move(settings)),
      self_(std::make_shared<BuiltinServer*>(this)) {}

BuiltinServer::~BuiltinServer() {
    timers_.stop(later_);
}

void BuiltinServer::post(std::string script, std::string body, std::string bearer, Done done) {
    posts_.push_back({std::move(script), std::move(body), std::move(bearer), std::move(done)});
    if (state_ == State::stopped) {
        start();
    } else if (state_ == State::ready) {
        answer_next();
    }
}

// As the game does with its own key: a database whose key is missing is never given a new one.
void BuiltinServer::start() {
    state_ = State::starting;
    keys_.read(key_entry, [self = std::weak_ptr(self_)](const std::optional<std::string>& key) {
        const auto alive = self.lock();
        if (!alive) return;
        BuiltinServer& server = **alive;
        if (key && !key->empty()) return server.open(*key);
        if (storage::is_stored(database_file())) return server.fail_all();
        std::string made;
        try {
            made = random_key();
        } catch (const std::exception&) {
            return server.fail_all();
        }
        server.keys_.write(key_entry, made, [self, made](bool ok) {
            const auto alive = self.lock();
            if (!alive) return;
            ok ? (*alive)->open(made) : (*alive)->fail_all();
        });
    });
}

// A new database gets its schema here, and that is stored before the first answer.
void BuiltinServer::open(const std::string& key) {
    const std::string file = database_file();
    try {
        storage::use_the_desktops_format();
        storage::load(file);
        // The commit of a request is the storage's transaction that follows it (answer_next), so the
        // database's journal is needed only to roll back.
        service_ = std::make_unique<server::Service>(
            server::Options{.settings = settings_},
            std::make_unique<server::OneFile>(folder, key, server::Journal::in_memory));
    } catch (const std::exception&) {
        if (sql_library::is_kept(file)) sql_library::settle(file, false);
        return fail_all();
    }
    if (!sql_library::changed(file)) {
        state_ = State::ready;
        return answer_next();
    }
    storage::store(file, [self = std::weak_ptr(self_)](bool ok, bool) {
        const auto alive = self.lock();
        if (!alive) return;
        BuiltinServer& server = **alive;
        if (!ok) return server.fail_all();
        server.state_ = State::ready;
        server.answer_next();
    });
}

void BuiltinServer::answer_next() {
    if (answering_ || posts_.empty()) return;
    answering_ = true;
    const Post& post = posts_.front();
    std::string body = service_->answer({post.script, post.body, post.bearer}).body();
    const std::string file = database_file();
    if (!sql_library::changed(file)) {
        later_ = timers_.after(0, [this, body = std::move(body)]() mutable { finish(std::move(body)); });
        return;
    }
    storage::store(file, [self = std::weak_ptr(self_), body = std::move(body)](bool ok, bool) mutable {
        const auto alive = self.lock();
        if (!alive) return;
        BuiltinServer& server = **alive;
        if (ok) return server.finish(std::move(body));
        // What the service had read of the file was put back: it starts afresh at the next post.
        server.service_.reset();
        server.state_ = State::stopped;
        server.finish(std::nullopt);
    });
}

void BuiltinServer::finish(std::optional<std::string> body) {
    answering_ = false;
    const Done done = std::move(posts_.front().done);
    posts_.pop_front();
    done(std::move(body));
    if (posts_.empty()) return;
    if (state_ == State::ready) {
        answer_next();
    } else if (state_ == State::stopped) {
        start();
    }
}

// The posts that were waiting get no reply, a moment later as from a network, and the next one tries to
// start again.
void BuiltinServer::fail_all() {
    service_.reset();
    state_ = State::stopped;
    auto failed = std::make_shared<std::deque<Post>>(std::move(posts_));
    posts_.clear();
    timers_.after(0, [failed] {
        for (Post& post : *failed) post.done(std::nullopt);
    });
}

}  // namespace web
