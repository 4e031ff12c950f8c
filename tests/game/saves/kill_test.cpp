// The game is killed again and again while it launches, resumes and saves, each time a real process on
// one data folder. Every launch must find either the last save that was confirmed or the one that was
// being written: never a third state, a refused record or no save at all.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "sqlite/connection.h"
#include "tools/playtest/doubles.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// CI kills it 24 times; KILL_ROUNDS=200 (or any number) kills it more often.
int rounds() {
    const char* asked = std::getenv("KILL_ROUNDS");
    return asked ? base::parse_int(asked).value_or(24) : 24;
}
constexpr int saves_a_round = 400;  // more than a round lives to make
constexpr int longest_life_ms = 700;

// What a launch finds: the save's number and the day that was saved with it.
struct Saved {
    int save_num = 0;
    int day = 0;
    bool operator==(const Saved&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Saved& saved) {
    return out << "save " << saved.save_num << " of day " << saved.day;
}

// Each save of a round stores its own day, so that a record tells which save it was.
int day_of(int round, int save) {
    return 2 + round * saves_a_round + save;
}

fs::path playtest_program() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
}

void write_script(const fs::path& file, int round) {
    std::ofstream script(file);
    script << "title\n";
    if (round == 0) {
        script << "start 3\n";
    } else {
        script << "tap win_title.mc_title.btn_start\nsettle\nread\nget save_num\nget 日数\n";
    }
    for (int save = 0; save < (round == 0 ? 1 : saves_a_round); ++save) {
        script << "set 日数 " << day_of(round, save) << "\n"
               << "tap win_main.mc_cmdbtn1.btn_save\nsettle\ntap win_dialog.btn_1\nsettle\n"
               << "tap win_dialog.btn_decide\nsettle\nget save_num\n";
    }
}

// Runs the game on the script and kills it after `life`, unless it has ended by then. Gives the
// numbers that it printed, each on a line of its own.
std::vector<int> play(const fs::path& folder, const fs::path& script, std::optional<int> life_ms,
                      bool from_first_line = false) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string program = playtest_program();
    const std::string folder_text = folder.string(), script_text = script.string();
    std::vector<char*> argv{const_cast<char*>(program.c_str()),     const_cast<char*>("--data-dir"),
                            const_cast<char*>(folder_text.c_str()), const_cast<char*>("script"),
                            const_cast<char*>(script_text.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);

    auto deadline =
        Clock::now() + std::chrono::milliseconds(from_first_line ? 60'000 : life_ms.value_or(60'000));
    std::string printed;
    bool killed = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{.fd = out[0], .events = POLLIN, .revents = 0};
        if (!killed && (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) == 0)) {
            ::kill(pid, SIGKILL);
            killed = true;
            continue;
        }
        char buffer[4096];
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        if (from_first_line && life_ms && printed.find('\n') == std::string::npos &&
            std::string_view(buffer, static_cast<std::size_t>(got)).find('\n') != std::string_view::npos) {
            deadline = Clock::now() + std::chrono::milliseconds(*life_ms);
        }
        printed.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!life_ms && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        throw std::runtime_error("the game stopped after printing: " + printed);
    }

    // A line cut short by the kill is no number the game confirmed.
    if (!printed.ends_with('\n')) printed.erase(printed.rfind('\n') + 1);
    std::vector<int> numbers;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (const auto number = base::parse_int(line)) numbers.push_back(*number);
    }
    return numbers;
}

TEST(Killed, TheGameComesBackWithTheOldSaveOrTheNew) {
    const playtest::ScratchFolder folder;
    const fs::path script = folder.path() / "script.txt";
    write_script(script, 0);
    ASSERT_EQ(play(folder.path() / "data", script, std::nullopt), std::vector<int>{1});

    // A launch may find the last confirmed save, or the one being written when the game was killed.
    std::vector<Saved> may_find{{1, day_of(0, 0)}};
    std::mt19937 dice(12345);
    int during_start = 0, new_one_found = 0;
    const int kills = rounds();
    for (int round = 1; round <= kills; ++round) {
        write_script(script, round);
        const int life_ms = std::uniform_int_distribution(0, longest_life_ms)(dice);
        const std::vector<int> printed = play(folder.path() / "data", script, life_ms);
        if (printed.size() < 2) {
            ++during_start;  // killed before it said what it found: the save is as it was
            continue;
        }
        const Saved found{printed[0], printed[1]};
        ASSERT_TRUE(std::ranges::find(may_find, found) != may_find.end())
            << "round " << round << " found " << found << ", killed after " << life_ms << " ms";
        if (found == may_find.back() && may_find.size() > 1) ++new_one_found;

        const int confirmed = base::count(printed) - 2;
        for (int save = 0; save < confirmed; ++save) ASSERT_EQ(printed[2 + save], found.save_num + save + 1);
        const Saved last = confirmed == 0 ? found : Saved{printed.back(), day_of(round, confirmed - 1)};
        may_find = {last, {last.save_num + 1, day_of(round, confirmed)}};
    }

    std::ofstream(script)
        << "title\ntap win_title.mc_title.btn_start\nsettle\nread\nget save_num\nget 日数\n";
    const std::vector<int> printed = play(folder.path() / "data", script, std::nullopt);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_TRUE(std::ranges::find(may_find, Saved{printed[0], printed[1]}) != may_find.end());
    std::cout << kills << " kills: " << during_start << " while starting or resuming, " << new_one_found
              << " found the save that was being written\n";
}

// A run ends, and the game is killed at a moment of its end: before its result has gone, on its way, once
// the server in the same process has taken it, or after the reply. However it falls, once a run has been
// marked as ended the server holds its result, or the game keeps it to send at its next launch; at the end
// the server has ranked and counted every ended run once, and the own best results hold each once.
struct Device {
    int status = -1;  // of the save row; -1 for none
    int run = 0;      // the latest run that the server started, which an ended save row holds
    int kept = 0;     // results left to send
    int results = 0;  // that the server holds
    int finished = 0;
    int own = 0;  // rows of the own best results
};

Device look_at(const fs::path& data) {
    const fs::path local = data / "local";
    std::ifstream key_file(local / "molvar2localDB.key", std::ios::binary);
    const std::string key((std::istreambuf_iterator<char>(key_file)), std::istreambuf_iterator<char>());
    sqlite::Connection game((local / "jk.db").string(), key);
    sqlite::Connection server((local / "server.db").string());
    const auto save = game.run("SELECT status FROM savedata WHERE length(data)>0");
    const auto count = [](sqlite::Connection& db, std::string_view sql) {
        return db.run(sql).at(0)["n"].as_int();
    };
    return {.status = save.empty() ? -1 : save.at(0)["status"].as_int(),
            .run = count(server, "SELECT max(id) AS n FROM runs"),
            .kept = count(game, "SELECT count(*) AS n FROM sqlite_master WHERE name='t_unsent'") == 0
                        ? 0
                        : count(game, "SELECT count(*) AS n FROM t_unsent"),
            .results = count(server, "SELECT count(*) AS n FROM results"),
            .finished = server.run("SELECT scored_finished FROM accounts").at(0)["scored_finished"].as_int(),
            .own = count(game, "SELECT count(*) AS n FROM t_rankdata")};
}

// Time enough for her death, the end of the run and its reply, so that the kills fall all over it: the
// sanitizers' unoptimised, instrumented build takes many times as long over it.
#ifdef __SANITIZE_ADDRESS__
constexpr int longest_end_ms = 400;
#else
constexpr int longest_end_ms = 25;
#endif

constexpr const char* save_and_go_on =
    "tap win_main.mc_cmdbtn1.btn_save\nsettle\ntap win_dialog.btn_1\nsettle\ntap win_dialog.btn_decide\nsettle\n";
// The first line printed comes just before she dies.
constexpr const char* to_her_end =
    "get 日数\nset 体力 0\ntap win_main.mc_cmdbtn1.btn_1\nsettle\nread\nsettle\nget 日数\n";

TEST(Killed, AtTheEndOfARunTheRunCountsOnce) {
    const playtest::ScratchFolder folder;
    const fs::path script = folder.path() / "script.txt";
    const fs::path data = folder.path() / "data";
    std::ofstream(script) << "title\nstart 3\nset 日数 5\n" << save_and_go_on;
    ASSERT_TRUE(play(data, script, std::nullopt).empty());

    std::mt19937 dice(4242);
    std::set<int> ended;  // the runs seen marked as ended
    int before_end = 0, kept = 0;
    const int kills = std::max(4, rounds() / 2);
    for (int round = 0; round < kills; ++round) {
        const Device before = look_at(data);
        const bool resumes = before.status == 0 || before.status == 1;
        std::ofstream(script) << "title\n"
                              << (resumes ? "tap win_title.mc_title.btn_start\nsettle\nread\n"
                                          : base::cat("start 3\nset 日数 5\n", save_and_go_on))
                              << to_her_end;
        const int life_ms = std::uniform_int_distribution(0, longest_end_ms)(dice);
        play(data, script, life_ms, true);

        const Device after = look_at(data);
        if (after.status == 2) ended.insert(after.run);
        if (after.status == 0 || after.status == 1) ++before_end;
        if (after.kept == 1) ++kept;
        const int count = base::count(ended);
        SCOPED_TRACE(base::cat("round ", round, ", killed ", life_ms, " ms before her end; save ",
                               after.status, ", kept ", after.kept, ", results ", after.results));
        ASSERT_LE(after.kept, 1);
        if (after.kept == 0) {
            ASSERT_EQ(after.results, count) << "an ended run is neither on the server nor kept";
        } else {
            ASSERT_EQ(after.status, 2) << "a kept result's run can be played on";
            ASSERT_TRUE(after.results == count || after.results == count - 1);
        }
    }

    std::ofstream(script) << "title\n";
    play(data, script, std::nullopt);
    const Device last = look_at(data);
    EXPECT_EQ(last.kept, 0);
    const int count = base::count(ended);
    EXPECT_EQ(last.results, count);
    EXPECT_EQ(last.finished, count);
    EXPECT_EQ(last.own, std::min(count, 10));
    EXPECT_GT(count, 0);
    std::cout << kills << " kills at the end of a run: " << before_end << " before it, " << kept
              << " with the result unanswered, " << count << " runs ended\n";
}

}  // namespace
