/*
 * Doubles for chance, network, disk, music and folders that a playtest can steer and inspect. Dice
 * hand out queued rolls first, and Network passes each answer on through a timer. Disk can act as
 * if full, with room for one transaction once a held reserve is given up.
 */
#include "tools/playtest/doubles.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdlib>

#include "sqlite/connection.h"

namespace playtest {

Dice& Dice::roll(int value, int sides) {
    // The middle of the value's slice of 0 to 1, clear of rounding at its edges: 3 of 6 sides
    // gives 2.5 / 6, about 0.417.
    queued_.push_back((value - 0.5) / sides);
    return *this;
}

double Dice::uniform() {
    ++draws;
    // Queued rolls come before `always`, and `always` before the seeded sequence, which does not
    // advance meanwhile.
    if (queued_.empty()) return always ? *always : SeededRandom::uniform();
    const double next = queued_.front();
    queued_.pop_front();
    return next;
}

std::optional<std::string> Network::fetch(const platform::HttpRequest& request) {
    QEventLoop loop;
    std::optional<std::string> reply;
    client_.post(request, [&](std::optional<std::string> body) {
        reply = std::move(body);
        loop.quit();
    });
    // Blocks until the completion quits the loop; the lambda writes to locals of this call, so it
    // must not return earlier.
    loop.exec();
    // The reply asked to be deleted from inside that loop, and its time-out timer asks once the reply is
    // gone; no outer loop runs here to do either.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return reply;
}

void Network::post(platform::HttpRequest request, Completion done) {
    sent.push_back(request);
    Answer answer = intercept ? intercept(request) : Answer{fetch(request)};
    // An answer at or past the time-out loses its body and arrives as a failure exactly at the
    // time-out.
    if (answer.delay_ms >= platform::http_timeout_ms) answer = {std::nullopt, platform::http_timeout_ms};
    timers_.after(answer.delay_ms, [done = std::move(done), body = std::move(answer.body)] { done(body); });
}

std::vector<base::SqlRow> Disk::run(const platform::Statement& statement) {
    // Whatever does not start with a capitalised SELECT counts as a change.
    const bool changes = !statement.sql.starts_with("SELECT");
    if ((refuses && refuses(statement)) || (full && changes && !room_))
        throw sqlite::Error("database or disk is full", SQLITE_FULL);
    return Database::run(statement);
}

void Disk::give_up_reserve(Completion done) {
    // Asked first, because giving up the reserve may change the answer.
    const bool held = holds_reserve();
    Database::give_up_reserve(std::move(done));
    room_ = full && held;
}

void Disk::transaction(std::vector<platform::Statement> statements, Completion done) {
    Database::transaction(std::move(statements), std::move(done));
    // Cleared only after the call, so the freed room serves one transaction and later changes are
    // refused again.
    room_ = false;
}

void Disk::write_reserve(const std::filesystem::path& file) {
    if (full) throw sqlite::Error("database or disk is full", SQLITE_FULL);
    Database::write_reserve(file);
}

void SilentMusic::play(std::string_view name, int position_ms, int times) {
    track = name;
    position = position_ms;
    plays = times;
    volume = 1;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "shiokaze-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace playtest
