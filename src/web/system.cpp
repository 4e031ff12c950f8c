/*
 * Carries out the page's small services by calling short JavaScript functions, and hands random
 * bytes straight into a C++ string. Shell reports back through the timers or the callback it was
 * built with.
 */
#include "web/system.h"

#include <emscripten/emscripten.h>

namespace web {
namespace {

EM_JS(void, fill_random, (char* bytes, int count), {
    // The browser gives at most 64 KiB a call.
    for (let at = 0; at < count; at += 65536) {
        // subarray() is a view, so the bytes land in the C++ memory itself. For 100000 bytes the
        // calls fill 65536 and then 34464.
        crypto.getRandomValues(HEAPU8.subarray(bytes + at, bytes + Math.min(count, at + 65536)));
    }
});

EM_JS(void, ask_for_persistent_storage, (), { Module.storage.persist(); });
// The size bounds the read, as a string_view need not end in a zero byte.
EM_JS(void, open_tab, (const char* url, int size), { Shiokaze.open(UTF8ToString(url, size)); });
EM_JS(void, show_closed, (), { Shiokaze.closed(); });

}  // namespace

std::string secure_random_bytes(int count) {
    std::string bytes(static_cast<std::size_t>(std::max(count, 0)), '\0');
    fill_random(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

void Shell::request_storage_permission(std::function<void(bool)> done) {
    ask_for_persistent_storage();
    // The answer is yes without waiting for the browser's, and comes from a timer, after this call
    // has returned.
    timers_.after(0, [done = std::move(done)] { done(true); });
}

void Shell::open_web_page(std::string_view url) {
    open_tab(url.data(), static_cast<int>(url.size()));
}

void Shell::quit() {
    if (on_quit_) on_quit_();
    show_closed();
}

void Shell::between_runs() {
    let_go_of_kept();
}

// Emscripten's own library is the C and C++ library under the rest.
std::string_view Shell::libraries() const {
    return "SQLCipher、SQLite\ntoml++\npugixml\nnlohmann/json\nfmt\nEmscripten";
}

}  // namespace web
