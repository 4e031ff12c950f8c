// Which of the machine's cores the benchmark's processes run on. On one machine the server processes
// share its cores with each other, with the database and with the clients, so that more processes cannot
// answer more once the machine is busy. Giving each server process cores of its own, and the database and
// the clients the others, measures them as if each were a machine of its own.
#pragma once

#include <sys/types.h>

#include <sched.h>

#include <string>
#include <vector>

namespace bench {

using Cores = std::vector<int>;

// The cores that this process may run on.
Cores usable_cores();

// "0-3, 8" for reading.
std::string describe(const Cores& cores);

// Every thread of a process.
void run_on(pid_t pid, const Cores& cores);

// The calling thread runs on `cores` until this ends, and so do the threads and processes that it starts
// meanwhile.
class OnCores {
public:
    explicit OnCores(const Cores& cores);
    OnCores(const OnCores&) = delete;
    OnCores& operator=(const OnCores&) = delete;
    ~OnCores();

private:
    cpu_set_t before_;
};

// A PostgreSQL cluster on this machine, whose processes, and those that it starts meanwhile, run on `cores`
// until this ends. Throws when its processes cannot be found here or moved.
class DatabaseOnCores {
public:
    // `parameters` reach one of its databases.
    DatabaseOnCores(const std::string& parameters, const Cores& cores);
    DatabaseOnCores(const DatabaseOnCores&) = delete;
    DatabaseOnCores& operator=(const DatabaseOnCores&) = delete;
    ~DatabaseOnCores();

private:
    void move_all(const cpu_set_t& mask);

    pid_t postmaster_ = 0;
    cpu_set_t before_;
};

}  // namespace bench
