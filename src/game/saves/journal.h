// What has come into the game since the run last stood between commands, so that a page put away in the
// middle of a script, a fight, a journey or a dialog can come back to that very moment: the run as it stood
// then is kept as a save's record, and the steps since are the player's inputs, each at its time on the
// game's own clock, with every draw of chance that they led to. Nothing else moves the game, whose timers
// run on its own clock; but an answer of the machine (the database, the server, the key store) cannot be
// handed to it again, so the steps are whole only while none comes and none is awaited.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"
#include "platform/http.h"
#include "platform/key_store.h"
#include "platform/random.h"
#include "platform/services.h"
#include "stage/stage.h"

namespace saves {

struct Journal {
    struct Step {
        std::int64_t at = 0;  // on the game's clock, from the moment that the run stood still
        stage::Input input;

        bool operator==(const Step&) const = default;
    };

    std::string in_hand;  // what the run carried then beyond its record (save_record.h, `run_in_hand`)
    std::vector<Step> steps;
    std::vector<double> draws;              // of chance, in order
    std::vector<std::string> secure_draws;  // of the machine's unguessable bytes, in order
    std::int64_t until = 0;                 // when the page was put away

    // As text, a line a step or draw, and back: none from text that is not whole, or that holds what the
    // page could not have kept (a draw of chance outside 0 to 1, a point that is no number, a time that
    // runs back).
    std::string text() const;
    static std::optional<Journal> parse(std::string_view text);

    bool operator==(const Journal&) const = default;
};

// What the journal needs to know of the game's questions to the machine, and the draws that it hands the
// game again: shared by the services below and the code that keeps the run (snapshot.h).
struct Following {
    bool on = false;  // the front end follows the inputs (follow_inputs)
    bool recording = false;
    bool whole = false;  // no answer has come since the run stood still
    int unanswered = 0;  // questions asked and not yet answered
    bool quiet = false;  // what is being asked or drawn is the keeping's own, and does not count
    Journal journal;

    // Draws being handed to the game again, and how many of them it has had.
    std::vector<double> replayed_draws;
    std::vector<std::string> replayed_secure_draws;
    std::size_t next_draw = 0;
    std::size_t next_secure_draw = 0;

    void asked();
    void answered();
};

// The machine's services as the game sees them: they hand everything on, and tell `Following` of each
// question and its answer, and of each draw.
template <class Service>
class Followed : public Service {
public:
    Followed(Service& machine, Following& following) : machine_(machine), following_(following) {}

protected:
    Service& machine_;
    Following& following_;
};

class FollowedRandom : public Followed<platform::Random> {
public:
    using Followed::Followed;
    double uniform() override;
    std::string secure_bytes(int count) override;
};

class FollowedHttp : public Followed<platform::Http> {
public:
    using Followed::Followed;
    void post(platform::HttpRequest request, Completion done) override;
};

class FollowedKeyStore : public Followed<platform::KeyStore> {
public:
    using Followed::Followed;
    void read(std::string entry, std::function<void(std::optional<std::string> key)> done) override;
    void write(std::string entry, std::string key, std::function<void(bool ok)> done) override;
};

class FollowedDatabase : public Followed<platform::Database> {
public:
    using Followed::Followed;
    bool exists(std::string_view file) const override { return machine_.exists(file); }
    void open(std::string file, std::string key, Completion done) override;
    void execute(platform::Statement statement, Completion done) override;
    void transaction(std::vector<platform::Statement> statements, Completion done) override;
    bool storage_full() const override { return machine_.storage_full(); }
    bool holds_reserve() const override { return machine_.holds_reserve(); }
    void give_up_reserve(Completion done) override;
    void take_reserve(Completion done) override;
    void set_aside(std::string file, std::string key_entry, Completion done) override;
};

struct FollowedServices {
    FollowedServices(const platform::Services& machine, Following& following);

    FollowedRandom random;
    FollowedHttp http;
    FollowedKeyStore key_store;
    FollowedDatabase database;
    platform::Services services;
};

}  // namespace saves
