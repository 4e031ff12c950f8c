/*
 * Reads and writes keys through asynchronous JavaScript calls, matching each answer to its caller
 * by a number. read() and write() file a Request in a map that the stores share and pass its
 * number to the script, which later calls back into the extern "C" functions. A key that is found
 * takes two calls: web_key_space() for the room, then web_key_read() once the bytes are in it.
 * take() ends a request and drops the callback if its store is gone.
 */
#include "web/storage/key_store.h"

#include <emscripten/emscripten.h>

#include <map>

namespace web::storage {
namespace {

// The functions of storage.js that the key store calls.
// clang-format off
EM_JS(void, read_entry, (int request, const char* entry), {
    webStorage.readKey(UTF8ToString(entry)).then(function(key) {
        if (!key) return _web_key_read(request, 0);
        // Made room for first: making it may grow the memory, which replaces HEAPU8.
        const at = _web_key_space(request, key.length);
        HEAPU8.set(key, at);
        _web_key_read(request, 1);
    });
});

// slice() copies the key before this returns, as the caller's string is gone by the time the
// promise settles.
EM_JS(void, write_entry, (int request, const char* entry, const void* key, int size), {
    webStorage.writeKey(UTF8ToString(entry), HEAPU8.slice(key, key + size))
        .then(function(ok) { _web_key_written(request, ok ? 1 : 0); });
});
// clang-format on

struct Request {
    // Expires with the store, whose self_ is the owner; the request itself stays filed until its
    // answer comes.
    std::weak_ptr<KeyStore*> store;
    std::function<void(std::optional<std::string>)> read;
    std::function<void(bool)> written;
    std::string key;
};

std::map<int, Request>& requests() {
    static std::map<int, Request> all;
    return all;
}

int add(Request request) {
    static int last = 0;
    requests()[++last] = std::move(request);
    return last;
}

// The request, unless its store is gone.
std::optional<Request> take(int id) {
    const auto found = requests().find(id);
    if (found == requests().end()) return std::nullopt;
    Request request = std::move(found->second);
    // Erased before the callback runs, so a second answer under the same number finds nothing.
    requests().erase(found);
    if (request.store.expired()) return std::nullopt;
    return request;
}

}  // namespace

KeyStore::KeyStore() : self_(std::make_shared<KeyStore*>(this)) {}

void KeyStore::read(std::string entry, std::function<void(std::optional<std::string>)> done) {
    read_entry(add({.store = self_, .read = std::move(done)}), entry.c_str());
}

void KeyStore::write(std::string entry, std::string key, std::function<void(bool)> done) {
    write_entry(add({.store = self_, .written = std::move(done)}), entry.c_str(), key.data(),
                static_cast<int>(key.size()));
}

}  // namespace web::storage

extern "C" {

EMSCRIPTEN_KEEPALIVE void* web_key_space(int id, int size) {
    auto& requests = web::storage::requests();
    const auto found = requests.find(id);
    if (found == requests.end()) return nullptr;
    // A map's nodes do not move, so this address holds until web_key_read() takes the request.
    found->second.key.assign(size, '\0');
    return found->second.key.data();
}

EMSCRIPTEN_KEEPALIVE void web_key_read(int id, int found) {
    auto request = web::storage::take(id);
    if (!request) return;
    if (request->read) request->read(found ? std::optional(std::move(request->key)) : std::nullopt);
}

EMSCRIPTEN_KEEPALIVE void web_key_written(int id, int ok) {
    auto request = web::storage::take(id);
    if (request && request->written) request->written(ok != 0);
}

}  // extern "C"
