/*
 * Passes small requests on to Linux and Qt, with quitting left to the event loop, whether it is
 * asked for by the program or by a signal.
 */
#include "desktop/system.h"

#include <malloc.h>
#include <sys/eventfd.h>
#include <sys/random.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSocketNotifier>
#include <QUrl>
#include <csignal>

namespace desktop {

std::string SeededRandom::secure_bytes(int count) {
    std::string bytes(count, '\0');
    // A short read throws as well, so no caller gets a string whose tail is still zeros.
    if (::getrandom(bytes.data(), bytes.size(), 0) != count)
        throw std::runtime_error("no source of random bytes");
    return bytes;
}

void Shell::request_storage_permission(std::function<void(bool)> done) {
    // The folder is checked when the timer fires, not when the request is made.
    timers_.after(0, [this, done = std::move(done)] { done(folder_.usable()); });
}

void Shell::open_web_page(std::string_view url) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(url)));
}

void Shell::quit() {
    QCoreApplication::exit();
}

void Shell::between_runs() {
    let_go_of_kept();
    // Memory that the allocator holds free goes back to the system, rather than waiting for the next run.
    ::malloc_trim(0);
}

std::string_view Shell::libraries() const {
    return "Qt\nQtKeychain\nSDL2、SDL2_mixer\nSQLCipher、SQLite\nlibpq\nBoost\nOpenSSL\nzlib\ntoml++\npugixml\n"
           "nlohmann/json\nfmt\nCLI11";
}

void quit_on_signals() {
    // Static, so that the signal handler, a lambda without captures, can reach it.
    static const int wake_up = ::eventfd(0, EFD_CLOEXEC);
    auto* const notifier = new QSocketNotifier(wake_up, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    // Little is allowed inside a signal handler, so it only writes to the descriptor; the notifier
    // then calls exit from the event loop.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { ::eventfd_write(wake_up, 1); });
}

}  // namespace desktop
