/*
 * Writes a run's input, random draws and end time as lines of text, reads them back with checks,
 * and wraps platform services so that a run can be recorded and replayed. Journal::text and
 * Journal::parse are two sides of one format and must change together. FollowedRandom hands out
 * replayed draws before it turns to the machine, and records what it handed out. The wrappers for
 * HTTP, the key store and the database pass questions on and keep count of those unanswered. All
 * of them share one Following, whose quiet flag lets a call through without trace.
 */
#include "game/saves/journal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "base/list.h"
#include "base/number.h"

namespace saves {
namespace {

using Kind = stage::Input::Kind;

// Each line is a letter, then figures apart by spaces: a step's letter and time, then its point, its key or
// its text; a draw's letter and value. Numbers that are not whole go as the bits of their double, and text
// as the hexadecimal of its bytes, so that every value comes back as it was.
constexpr std::string_view step_letters = "pmrkt";  // in the order of the kinds

// The result holds no space or line break, the two characters that separate values and lines, so
// any text can go through it.
void put_hex(std::string& out, std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    for (const char byte : bytes) {
        // A plain char may be signed, and a byte such as 0xE3 would then give a negative index.
        // Here it gives 14 and 3, written "e3".
        const auto value = static_cast<unsigned char>(byte);
        out += digits[value >> 4];
        out += digits[value & 15];
    }
}

// Brings its own leading space, which Reader expects before each value. 0.5 goes out as
// 4602678819172646912, with no rounding on the way.
void put_number(std::string& out, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    out += ' ';
    out += std::to_string(bits);
}

// A cursor over a line after its letter. Each read takes one space and then a value; a failed read
// may leave the cursor and the value half way, so the caller must drop the line.
class Reader {
public:
    explicit Reader(std::string_view line) : rest_(line) {}

    template <class Integer>
    bool integer(Integer& value) {
        if (!take_space()) return false;
        // Stops at the first character that is no figure: "12x" gives 12 and leaves "x", which the
        // next read or done() then refuses. A number too large for the type is an error.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) return false;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return true;
    }
    bool number(double& value) {
        std::uint64_t bits = 0;
        if (!integer(bits)) return false;
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }
    bool bytes(std::string& value) {
        if (!take_space()) return false;
        // The text runs to the next space or the end of the line. A length of zero is valid: "h "
        // is how an empty in_hand is written.
        const std::size_t length = rest_.find(' ') == std::string_view::npos ? rest_.size() : rest_.find(' ');
        if (length % 2 != 0) return false;
        for (std::size_t at = 0; at < length; at += 2) {
            unsigned byte = 0;
            const auto [end, error] = std::from_chars(rest_.data() + at, rest_.data() + at + 2, byte, 16);
            // Both characters must be used up, since from_chars would accept "4g" as 4.
            if (error != std::errc() || end != rest_.data() + at + 2) return false;
            value += static_cast<char>(byte);
        }
        rest_.remove_prefix(length);
        return true;
    }
    bool done() const { return rest_.empty(); }

private:
    bool take_space() {
        if (!rest_.starts_with(' ')) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view rest_;
};

bool read_step(char letter, Reader& line, Journal::Step& step) {
    // The letter's place is the number of its kind: 'r' is at 2, so it becomes the kind numbered
    // 2. A reordering of the kinds needs the same change in step_letters.
    const std::size_t kind = step_letters.find(letter);
    if (kind == std::string_view::npos || !line.integer(step.at)) return false;
    step.input.kind = static_cast<Kind>(kind);
    switch (step.input.kind) {
        case Kind::press:
        case Kind::move:
        case Kind::release:
            return line.number(step.input.at.x) && line.number(step.input.at.y);
        case Kind::key: {
            int key = 0;
            // Checked while still an int, so that no number outside the known keys is cast to one.
            // The code of `other` is itself accepted.
            if (!line.integer(key) || key < 0 || key > base::code(stage::Key::other)) return false;
            step.input.key = static_cast<stage::Key>(key);
            return true;
        }
        case Kind::type:
            return line.bytes(step.input.text);
    }
    return false;
}

// What the page itself could have kept: points that are numbers, draws of chance as the machine gives them,
// from 0 to below 1, and times that run forward from the moment that the run stood still, within reach of
// the clock. A row of the device's storage is outside input, which must not hand the game what legal play
// cannot.
bool could_have_come(const Journal& journal) {
    constexpr std::int64_t longest_ms = std::int64_t{1} << 40;  // some 35 years, far from the clock's end
    std::int64_t last = 0;
    for (const Journal::Step& step : journal.steps) {
        // Equal times are allowed and negative ones are not, as `last` starts at 0: steps at 5, 5
        // and 9 pass, 5 and then 4 do not.
        if (step.at < last || !std::isfinite(step.input.at.x) || !std::isfinite(step.input.at.y))
            return false;
        last = step.at;
    }
    // Not-a-number fails both comparisons and is refused too.
    const auto is_chance = [](double draw) { return draw >= 0 && draw < 1; };
    return journal.until >= last && journal.until <= longest_ms &&
           std::all_of(journal.draws.begin(), journal.draws.end(), is_chance);
}

}  // namespace

// Steps and draws go in separate groups, so only the order within each group is kept, not which
// step caused which draw. The "u" line must stay last, as parse accepts nothing after it.
std::string Journal::text() const {
    std::string out = "h ";
    put_hex(out, in_hand);
    out += '\n';
    for (const Step& step : steps) {
        out += step_letters[static_cast<std::size_t>(step.input.kind)];
        out += ' ';
        out += std::to_string(step.at);
        switch (step.input.kind) {
            case Kind::press:
            case Kind::move:
            case Kind::release:
                put_number(out, step.input.at.x);
                put_number(out, step.input.at.y);
                break;
            case Kind::key:
                out += ' ' + std::to_string(base::code(step.input.key));
                break;
            case Kind::type:
                out += ' ';
                put_hex(out, step.input.text);
                break;
        }
        out += '\n';
    }
    for (const double draw : draws) {
        out += 'd';
        put_number(out, draw);
        out += '\n';
    }
    for (const std::string& bytes : secure_draws) {
        out += "s ";
        put_hex(out, bytes);
        out += '\n';
    }
    out += "u " + std::to_string(until) + '\n';
    return out;
}

std::optional<Journal> Journal::parse(std::string_view text) {
    Journal journal;
    bool ended = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // A line without its line break, or anything after the "u" line, refuses the whole text.
        // Together with the check of `ended` below, this turns away a text that was cut short, and
        // an empty one.
        if (end == std::string_view::npos || ended) return std::nullopt;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line.empty()) return std::nullopt;
        Reader rest(line.substr(1));
        bool read = false;
        switch (line[0]) {
            case 'h':
                read = rest.bytes(journal.in_hand);
                break;
            case 'd':
                // The element is added before it is read. A failed read leaves a half-filled one,
                // but the journal is then given up as a whole.
                read = rest.number(journal.draws.emplace_back());
                break;
            case 's':
                read = rest.bytes(journal.secure_draws.emplace_back());
                break;
            case 'u':
                read = rest.integer(journal.until);
                ended = true;
                break;
            default:
                read = read_step(line[0], rest, journal.steps.emplace_back());
                break;
        }
        // Values left over on a line count as an error, just as missing ones do.
        if (!read || !rest.done()) return std::nullopt;
    }
    if (!ended || !could_have_come(journal)) return std::nullopt;
    return journal;
}

void Following::asked() {
    ++unanswered;
}

void Following::answered() {
    --unanswered;
    // Steps and draws are all that a journal can hold, not answers from outside, so one answer is
    // enough to clear this.
    whole = false;
}

double FollowedRandom::uniform() {
    Following& f = following_;
    // A quiet call neither uses up a replayed draw nor records one, so the sequence stays in step
    // for the others.
    if (f.quiet) return machine_.uniform();
    // With 0.2 and 0.7 to replay, the first two calls return those and the third asks the machine.
    const double value =
        f.next_draw < f.replayed_draws.size() ? f.replayed_draws[f.next_draw++] : machine_.uniform();
    // Replayed draws are recorded as well, so the new journal also covers the part that was
    // replayed.
    if (f.recording) f.journal.draws.push_back(value);
    return value;
}

std::string FollowedRandom::secure_bytes(int count) {
    Following& f = following_;
    if (f.quiet) return machine_.secure_bytes(count);
    // A kept draw serves only a request for exactly its length. Otherwise the machine answers, and
    // the kept one stays next in line.
    const bool replayed = f.next_secure_draw < f.replayed_secure_draws.size() &&
                          base::count(f.replayed_secure_draws[f.next_secure_draw]) == count;
    std::string bytes =
        replayed ? f.replayed_secure_draws[f.next_secure_draw++] : machine_.secure_bytes(count);
    if (f.recording) f.journal.secure_draws.push_back(bytes);
    return bytes;
}

namespace {

// The completion, telling `following` of its answer first; or as it is, for the keeping's own question.
template <class Done>
Done followed_by(Following& following, Done done) {
    // Decided when the question is asked, not when it is answered, so each counted question is
    // matched by its own answer even if `quiet` changes in between.
    if (following.quiet) return done;
    following.asked();
    // Keeps a reference to `following`, which must therefore outlive every question still open.
    return [&following, done = std::move(done)](auto&&... answer) {
        // Comes before the completion, so that code run there finds this question already off the
        // count, and any it asks itself are added afterwards.
        following.answered();
        // An empty completion is allowed; its question is counted all the same.
        if (done) done(std::forward<decltype(answer)>(answer)...);
    };
}

}  // namespace

// The request goes on unchanged and only its completion is wrapped, as in the key store and
// database calls below.
void FollowedHttp::post(platform::HttpRequest request, Completion done) {
    machine_.post(std::move(request), followed_by(following_, std::move(done)));
}

void FollowedKeyStore::read(std::string entry, std::function<void(std::optional<std::string> key)> done) {
    machine_.read(std::move(entry), followed_by(following_, std::move(done)));
}

void FollowedKeyStore::write(std::string entry, std::string key, std::function<void(bool ok)> done) {
    machine_.write(std::move(entry), std::move(key), followed_by(following_, std::move(done)));
}

void FollowedDatabase::open(std::string file, std::string key, Completion done) {
    machine_.open(std::move(file), std::move(key), followed_by(following_, std::move(done)));
}

void FollowedDatabase::execute(platform::Statement statement, Completion done) {
    machine_.execute(std::move(statement), followed_by(following_, std::move(done)));
}

// Counts as one question, however many statements it carries.
void FollowedDatabase::transaction(std::vector<platform::Statement> statements, Completion done) {
    machine_.transaction(std::move(statements), followed_by(following_, std::move(done)));
}

void FollowedDatabase::give_up_reserve(Completion done) {
    machine_.give_up_reserve(followed_by(following_, std::move(done)));
}

void FollowedDatabase::take_reserve(Completion done) {
    machine_.take_reserve(followed_by(following_, std::move(done)));
}

void FollowedDatabase::set_aside(std::string file, std::string key_entry, Completion done) {
    machine_.set_aside(std::move(file), std::move(key_entry), followed_by(following_, std::move(done)));
}

// `services` offers the wrappers in place of the machine's own four services. Timers, music, ads,
// shell and settings are the machine's, so their use is neither recorded nor counted here.
FollowedServices::FollowedServices(const platform::Services& machine, Following& following)
    : random(machine.random, following),
      http(machine.http, following),
      key_store(machine.key_store, following),
      database(machine.database, following),
      services{machine.timers, random,      database,      key_store,       http,
               machine.music,  machine.ads, machine.shell, machine.settings} {}

}  // namespace saves
