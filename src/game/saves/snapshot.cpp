#include "game/saves/snapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/saves/save_record.h"
#include "game/ui/trace.h"
#include "platform/random.h"
#include "platform/steps.h"
#include "protocol/signing.h"
#include "settings/settings.h"

namespace saves {
namespace {

constexpr std::size_t digest_size = 32;  // in front of the steps kept

// The record's integrity field takes its excerpt at a place drawn from the machine's unguessable bytes, not
// from the game's dice: keeping the run must not change what the dice give it next.
protocol::Draw unguessable_draw(GameRoot& g) {
    return [&g](int n) {
        std::uint32_t value = 0;
        for (const char byte : g.platform.random.secure_bytes(4)) {
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return base::to_int(std::floor(value * 0x1p-32 * n + 1));
    };
}

// The keeping's own work, which is no step of the game's: its statements, and the bytes that its record
// draws, are neither followed nor handed again.
template <class Work>
auto quietly(GameRoot& g, Work work) {
    g.following.quiet = true;
    struct Loud {
        GameRoot& g;
        ~Loud() { g.following.quiet = false; }
    } loud{g};
    return work();
}

std::string record_of(GameRoot& g) {
    return quietly(g, [&g] { return セーブデータ生成(g, unguessable_draw(g)); });
}

std::string message_of(GameRoot& g) {
    return g.win_main["mc_msg.tf_msg"].text();
}

// What the run is, to tell whether the steps handed again came to the same: its record as a save would
// hold it, with a fixed excerpt, the message on screen and the page of the script being read.
std::string fingerprint(GameRoot& g) {
    const std::string record = quietly(g, [&g] { return セーブデータ生成(g, [](int) { return 1; }); });
    return protocol::natto(base::cat(record, "\n", run_in_hand(g), "\n", message_of(g), "\n", g.g_m_key), "");
}

// A run is under way, on the play screen and not yet over: what the stage takes now is a step to follow.
bool in_run(const GameRoot& g) {
    const bool run_over = g.win_main["mc_gameover"].on_screen() || g.win_main["mc_diary"].on_screen();
    return g.scene != Scene::none && g.win_main.on_screen() && !run_over;
}

void forget_the_still_run(GameRoot& g) {
    g.still_record.clear();
    g.still_message.clear();
    g.following.recording = false;
    g.following.journal = {};
}

// The run stands where it can be kept: the moment to come back to, from which the steps are followed.
void stand_still(GameRoot& g, std::string record, std::string message, std::string in_hand) {
    g.still_record = std::move(record);
    g.still_message = std::move(message);
    g.still_at = g.following_clock->now();
    g.following.journal = {.in_hand = std::move(in_hand)};
    g.following.recording = true;
    g.following.whole = true;
}

// Where a run restored from its record stands as it stood: at the first page of the command bar, nothing
// open over it, as a launch puts it.
bool stands_still(const GameRoot& g) {
    return can_keep_snapshot(g) && g.g_gamestatus == "cmdbtn1";
}

// A pointer that goes down, or a key, while the run stands where it can be kept and the game waits for no
// answer, marks the moment; every input is a step of the one marked last, until the run is over.
void took_input(GameRoot& g, const stage::Input& input) {
    const bool begins = input.kind != stage::Input::Kind::move && input.kind != stage::Input::Kind::release &&
                        !g.stage.pressing();
    if (begins && stands_still(g) && g.following.unanswered == 0) {
        // What was made ready holds if no step but this one has begun since.
        if (g.ready_record.empty() || g.ready_after + 1 != g.following_clock->steps_begun()) {
            ready_still_run(g);
        }
        stand_still(g, std::exchange(g.ready_record, {}), message_of(g), std::exchange(g.ready_in_hand, {}));
    } else if (!in_run(g)) {
        return forget_the_still_run(g);
    }
    if (!g.following.recording) return;
    g.following.journal.steps.push_back({.at = g.following_clock->now() - g.still_at, .input = input});
}

// The steps go behind a digest of them, the fingerprint and the record that they start from, salted as a
// save's integrity field is: a row that is damaged, or that was not kept with that record, is refused.
std::string steps_digest(const GameRoot& g, std::string_view record, std::string_view steps,
                         std::string_view left_at) {
    return protocol::natto(base::cat(record, "\n", steps, "\n", left_at), g.platform.settings.salts.str);
}

std::string sealed_steps(const GameRoot& g, std::string_view record, const std::string& steps,
                         std::string_view left_at) {
    return base::cat(steps_digest(g, record, steps, left_at), steps);
}

std::optional<Journal> unsealed_steps(const GameRoot& g, std::string_view record, std::string_view sealed,
                                      std::string_view left_at) {
    const std::string digest =
        steps_digest(g, record, sealed.substr(std::min(digest_size, sealed.size())), left_at);
    if (!sealed.starts_with(digest)) return std::nullopt;
    return Journal::parse(sealed.substr(digest_size));
}

platform::Statement kept_row(int row, std::string data, std::string message) {
    platform::Statement statement{"INSERT INTO t_snapshot VALUES(@no,@data,@message)"};
    statement.parameters.emplace_back("@no", row);
    statement.parameters.emplace_back("@data", base::SqlValue::blob(std::move(data)));
    statement.parameters.emplace_back("@message", std::move(message));
    return statement;
}

}  // namespace

// Row 1 is the run's record and the message that it showed; row 2, when the page was put away in the middle
// of a command, the steps since the run stood as row 1 has it, and the fingerprint of where they led.
const char* const snapshot_table =
    "CREATE TABLE IF NOT EXISTS t_snapshot(no INTEGER PRIMARY KEY,data BLOB,message TEXT)";

bool can_keep_snapshot(const GameRoot& g) {
    const bool command_bar = g.win_main["mc_cmdbtn1"].visible() || g.win_main["mc_cmdbtn2"].visible();
    const bool run_over = g.win_main["mc_gameover"].on_screen() || g.win_main["mc_diary"].on_screen();
    return g.scene == Scene::main && g.g_scene == Whereabouts::at_cell && g.g_表示mes.lines.empty() &&
           g.win_main.on_screen() && command_bar && !run_over && !g.win_dialog.on_screen();
}

void follow_inputs(GameRoot& g, platform::Steps& steps) {
    g.following.on = true;
    g.following_clock = &steps;
    g.stage.on_input = [&g](const stage::Input& input) { took_input(g, input); };
}

void ready_still_run(GameRoot& g) {
    if (!g.following.on || !stands_still(g) || g.following.unanswered != 0) return;
    g.ready_record = record_of(g);
    g.ready_in_hand = run_in_hand(g);
    g.ready_after = g.following_clock->steps_begun();
}

void keep_snapshot(GameRoot& g) {
    const Following& f = g.following;
    const bool steps_whole = f.recording && f.whole && f.unanswered == 0;
    std::vector<platform::Statement> statements{forget_snapshot()};
    if (stands_still(g) || (!steps_whole && can_keep_snapshot(g))) {
        statements.push_back(kept_row(1, record_of(g), message_of(g)));
    } else if (f.recording && in_run(g)) {
        statements.push_back(kept_row(1, g.still_record, g.still_message));
        if (steps_whole) {
            Journal steps = f.journal;
            steps.until = g.following_clock->now() - g.still_at;
            std::string left_at = fingerprint(g);
            std::string sealed = sealed_steps(g, g.still_record, steps.text(), left_at);
            statements.push_back(kept_row(2, std::move(sealed), std::move(left_at)));
        }
    } else {
        return;
    }
    g.snapshot_kept = true;
    quietly(g, [&] { run_statements(g, std::move(statements), {}); });
}

// Should the database refuse, the record stays marked as kept, and the next showing tries again.
void drop_snapshot(GameRoot& g) {
    if (!g.snapshot_kept) return;
    quietly(g, [&g] {
        run_statements(g, {forget_snapshot()}, [&g](bool ok) {
            if (ok) g.snapshot_kept = false;
        });
    });
}

void read_snapshot(GameRoot& g, Done done) {
    g.platform.database.execute({"SELECT * FROM t_snapshot ORDER BY no"},
                                [&g, done = std::move(done)](const platform::SqlResult& result) {
                                    if (result.ok && !result.rows.empty()) {
                                        g.snapshot_record = result.rows[0]["data"].text();
                                        g.snapshot_message = result.rows[0]["message"].text();
                                        g.snapshot_kept = true;
                                    }
                                    if (result.ok && result.rows.size() > 1) {
                                        const base::SqlRow& steps = result.rows[1];
                                        g.snapshot_fingerprint = steps["message"].text();
                                        g.snapshot_steps =
                                            unsealed_steps(g, g.snapshot_record, steps["data"].text(),
                                                           g.snapshot_fingerprint);
                                    }
                                    done(result.ok);
                                });
}

platform::Statement forget_snapshot() {
    return {"DELETE FROM t_snapshot"};
}

bool restore_snapshot(GameRoot& g) {
    const std::string record = std::exchange(g.snapshot_record, {});
    if (record.empty()) return false;
    if (read_savedata(g, record) == Restore::restored) {
        g.still_record = record;
        return true;
    }
    g.snapshot_steps.reset();
    drop_snapshot(g);
    return false;
}

bool replay_snapshot_steps(GameRoot& g) {
    const std::optional<Journal> steps = std::exchange(g.snapshot_steps, {});
    const std::string left_at = std::exchange(g.snapshot_fingerprint, {});
    if (!g.following.on) return !steps;
    if (steps && !read_run_in_hand(g, steps->in_hand)) {
        ui::tracehis(g, "the steps kept with the run came elsewhere");
        return false;
    }
    stand_still(g, std::exchange(g.still_record, {}), message_of(g), run_in_hand(g));
    if (!steps) return true;

    Following& f = g.following;
    f.replayed_draws = steps->draws;
    f.replayed_secure_draws = steps->secure_draws;
    f.next_draw = f.next_secure_draw = 0;
    platform::Steps& clock = *g.following_clock;
    const std::int64_t from = clock.now();
    for (const Journal::Step& step : steps->steps) {
        clock.fast_forward(from + step.at);
        g.stage.take(step.input);
        g.stage.collect_garbage();
    }
    clock.fast_forward(from + steps->until);
    const bool every_draw =
        f.next_draw == f.replayed_draws.size() && f.next_secure_draw == f.replayed_secure_draws.size();
    const bool same = every_draw && fingerprint(g) == left_at;
    if (!same) ui::tracehis(g, "the steps kept with the run came elsewhere");
    f.replayed_draws.clear();
    f.replayed_secure_draws.clear();
    return same;
}

}  // namespace saves
