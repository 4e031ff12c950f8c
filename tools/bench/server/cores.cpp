/*
 * Moves threads and processes between cores through Linux's affinity calls, finding them by
 * listing /proc. Affinity belongs to a thread and is inherited by what it starts, so moving a
 * process means visiting each of its tasks. The two classes save a mask on construction and put it
 * back on destruction, one for the calling thread and one for a PostgreSQL postmaster with its
 * children.
 */
#include "tools/bench/server/cores.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/number.h"
#include "postgres/connection.h"

namespace bench {
namespace {

cpu_set_t mask_of(const Cores& cores) {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    for (const int core : cores) CPU_SET(core, &mask);
    return mask;
}

// A `thread` of 0 means the calling one. An empty mask is refused by the kernel and so throws.
void set_mask(pid_t thread, const cpu_set_t& mask) {
    // One that has ended meanwhile needs nothing.
    if (sched_setaffinity(thread, sizeof mask, &mask) != 0 && errno != ESRCH) {
        throw std::runtime_error(
            fmt::format("cannot move thread {} to other cores: {}", thread, std::strerror(errno)));
    }
}

void set_mask_of_process(pid_t pid, const cpu_set_t& mask) {
    std::error_code error;
    // With `error` given, a process that is already gone yields an empty listing instead of an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", pid), error)) {
        if (const std::optional<int> thread = base::parse_int(task.path().filename().string()))
            set_mask(*thread, mask);
    }
}

// The parent of a process, from /proc: the field after its state, which follows its name in parentheses.
pid_t parent_of(pid_t pid) {
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The last parenthesis, because the name may hold some itself: "812 (a) b) S 640" still gives
    // 640.
    const std::size_t name_end = text.rfind(')');
    if (name_end == std::string::npos) return 0;
    char state = 0;
    pid_t parent = 0;
    if (std::sscanf(text.c_str() + name_end + 1, " %c %d", &state, &parent) != 2) return 0;
    return parent;
}

}  // namespace

Cores usable_cores() {
    cpu_set_t mask;
    if (sched_getaffinity(0, sizeof mask, &mask) != 0)
        throw std::runtime_error("cannot tell the usable cores");
    Cores cores;
    // Goes upwards, and describe() needs that order to find its ranges.
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &mask)) cores.push_back(core);
    }
    return cores;
}

std::string describe(const Cores& cores) {
    std::string text;
    // Each turn takes one run of consecutive cores: 0, 1, 2, 3, 8 gives "0-3" and then, from index
    // 4, ", 8".
    for (std::size_t first = 0; first < cores.size();) {
        std::size_t last = first;
        while (last + 1 < cores.size() && cores[last + 1] == cores[last] + 1) ++last;
        text += fmt::format("{}{}", text.empty() ? "" : ", ", cores[first]);
        if (last > first) text += fmt::format("-{}", cores[last]);
        first = last + 1;
    }
    return text;
}

void run_on(pid_t pid, const Cores& cores) {
    set_mask_of_process(pid, mask_of(cores));
}

OnCores::OnCores(const Cores& cores) {
    if (sched_getaffinity(0, sizeof before_, &before_) != 0)
        throw std::runtime_error("cannot tell the usable cores");
    const cpu_set_t mask = mask_of(cores);
    set_mask(0, mask);
}

OnCores::~OnCores() {
    // Acts on the thread that runs the destructor, so it must be the one that constructed this.
    // Threads and processes started meanwhile keep the cores they inherited.
    sched_setaffinity(0, sizeof before_, &before_);
}

DatabaseOnCores::DatabaseOnCores(const std::string& parameters, const Cores& cores) {
    // The connection's own process, whose parent is the cluster's first, lives while it is open.
    postgres::Connection connection(parameters);
    postmaster_ = parent_of(connection.run("SELECT pg_backend_pid() AS pid").front()["pid"].as_int());
    // A parent of 0 means that no such process was found here, and 1 is the system's first
    // process, which must not be taken for a postmaster. The mask saved is the postmaster's, and
    // its children are given the same one at the end.
    if (postmaster_ <= 1 || sched_getaffinity(postmaster_, sizeof before_, &before_) != 0) {
        throw std::runtime_error("the database's processes are not on this machine, or cannot be moved");
    }
    move_all(mask_of(cores));
}

DatabaseOnCores::~DatabaseOnCores() {
    // An exception leaving a destructor would end the program, so a failure is only printed.
    try {
        move_all(before_);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
}

// The postmaster first, so that what it starts from now on inherits the mask, then what it started before.
void DatabaseOnCores::move_all(const cpu_set_t& mask) {
    set_mask_of_process(postmaster_, mask);
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::optional<int> pid = base::parse_int(entry.path().filename().string());
        // A process that ended since the listing has parent 0, which never matches, as the
        // constructor accepts only a postmaster above 1.
        if (pid && parent_of(*pid) == postmaster_) set_mask_of_process(*pid, mask);
    }
}

}  // namespace bench
