// Writes and reads a database file the way the desktop does, for the web build's tests, which check that
// one file serves both.
//   desktop_file write FOLDER FILE KEY VALUE   makes the table t(v) and puts VALUE in it
//   desktop_file read FOLDER FILE KEY          prints the values of t, one a line
// KEY is in hexadecimal.
#include <iostream>
#include <string>

#include "desktop/database.h"
#include "platform/steps.h"

namespace {

std::string from_hex(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return 2;
    const std::string command = argv[1];
    platform::Steps timers;
    desktop::Database database(argv[2], timers);
    bool ok = true;
    const auto check = [&](const platform::SqlResult& result) {
        if (!result.ok) std::cerr << result.error << "\n";
        ok = ok && result.ok;
        for (const base::SqlRow& row : result.rows) std::cout << row["v"].text() << "\n";
    };
    database.open(argv[3], from_hex(argv[4]), check);
    if (command == "write" && argc == 6) {
        database.execute({"CREATE TABLE IF NOT EXISTS t(v)"}, check);
        database.transaction({{"INSERT INTO t VALUES(:v)", {{":v", argv[5]}}}}, check);
    } else if (command == "read") {
        database.execute({"SELECT v FROM t"}, check);
    } else {
        return 2;
    }
    timers.advance_to(timers.now() + 1000);
    return ok ? 0 : 1;
}
