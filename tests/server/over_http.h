// Reaches a server through real HTTP, and runs the server program as a process of its own.
#pragma once

#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <utility>

#include "tests/server/player.h"

namespace server::testing {

inline httplib::Client client_for(const std::string& url) {
    httplib::Client client(url.substr(0, url.size() - 1));
    client.set_tcp_nodelay(true);
    return client;
}

// A failed request gives an empty reply.
inline Player player_at(const std::string& url) {
    return {[url](const Post& post) {
        httplib::Client client = client_for(url);
        if (!post.bearer.empty()) client.set_bearer_token_auth(std::string(post.bearer));
        auto response = client.Post(base::cat("/", post.script), std::string(post.body),
                                    "application/x-www-form-urlencoded");
        return response && response->status == 200 ? std::move(response->body) : std::string();
    }};
}

// The program `shiokaze-server`, which is built beside the running one.
class ServerProcess {
public:
    // With `errors`, what it writes to standard error comes to `read_line` too. The server program beside
    // this one, unless `program` names another.
    explicit ServerProcess(std::vector<std::string> arguments, bool errors = false,
                           std::string program = {}) {
        if (program.empty())
            program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("shiokaze-server");
        arguments.insert(arguments.begin(), std::move(program));
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (errors) posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output_ = ends[0];
        if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        if (pid_ != 0) stop(SIGKILL);
        close(output_);
    }

    std::string read_line() const {
        std::string line;
        for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    pid_t pid() const { return pid_; }

    std::string read_url() const { return base::replace_all(read_line(), "listening on ", ""); }

    // The exit code, or -1 when a signal ended it.
    int wait() {
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int stop(int signal) {
        kill(pid_, signal);
        return wait();
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
};

}  // namespace server::testing
