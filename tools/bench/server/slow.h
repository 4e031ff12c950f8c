// Connections that hold a server's attention without ever finishing a request, as an attacker's would:
// half of them send nothing, half a header line every few seconds. Any that a server closes is opened
// again, so that their number holds, until the time given. Loopback only.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace bench {

class SlowConnections {
public:
    // Throws std::runtime_error for an address beyond this machine.
    SlowConnections(const std::vector<std::string>& urls, int count,
                    std::chrono::steady_clock::time_point until);
    SlowConnections(const SlowConnections&) = delete;
    SlowConnections& operator=(const SlowConnections&) = delete;
    // Closes them all, at once.
    ~SlowConnections();

    int reopened() const { return reopened_; }

private:
    void hold(const std::vector<int>& ports, int count, std::chrono::steady_clock::time_point until);

    std::atomic<bool> stopping_ = false;
    std::atomic<int> reopened_ = 0;
    std::thread thread_;
};

}  // namespace bench
