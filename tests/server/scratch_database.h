// The database of a test's server: an SQLite file in the test's folder, or, when the environment names
// the connection file of a PostgreSQL cluster in SHIOKAZE_TEST_POSTGRES, a database of its own there that
// goes away with its owner.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/text.h"
#include "postgres/connection.h"
#include "tests/server/scratch_folder.h"

namespace server::testing {

class ScratchDatabase {
public:
    // `cluster` names the file that holds the parameters of a role that may create databases.
    explicit ScratchDatabase(const char* cluster = std::getenv("SHIOKAZE_TEST_POSTGRES")) {
        if (!cluster || !*cluster) return;
        std::stringstream text;
        text << std::ifstream(cluster).rdbuf();
        cluster_ = text.str();
        while (!cluster_.empty() && std::isspace(static_cast<unsigned char>(cluster_.back())))
            cluster_.pop_back();
        if (cluster_.empty()) throw std::runtime_error(base::cat("no connection parameters in ", cluster));
        static std::atomic<int> made = 0;
        name_ = base::cat("test_", getpid(), "_", ++made);
        postgres::Connection(cluster_).run_script(base::cat("CREATE DATABASE ", name_));
        // Of a parameter given twice, the last holds.
        parameters_ = base::cat(cluster_, " dbname=", name_);
        file_ = files_.path() + "/database";
        std::ofstream(file_) << parameters_ << "\n";
        std::filesystem::permissions(
            file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;
    ~ScratchDatabase() {
        if (name_.empty()) return;
        try {
            postgres::Connection(cluster_).run_script(base::cat("DROP DATABASE ", name_, " WITH (FORCE)"));
        } catch (const std::exception&) {
            // The cluster goes at the end of the tests anyway.
        }
    }

    bool is_postgres() const { return !parameters_.empty(); }
    const std::string& file() const { return file_; }              // that holds the parameters
    const std::string& parameters() const { return parameters_; }  // empty for SQLite

    // The server program's arguments that name this database, none for SQLite.
    std::vector<std::string> arguments() const {
        if (file_.empty()) return {};
        return {"--database", file_};
    }

private:
    std::string cluster_;
    std::string name_;
    std::string parameters_;
    ScratchFolder files_;
    std::string file_;
};

}  // namespace server::testing
