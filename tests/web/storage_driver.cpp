// The storage layer with a handle for the tests in storage.test.mjs, which run it under Node: each call
// answers through Module.answer(id, ok, error, rows), rows being JSON lists of the columns as text. Keys
// are in hexadecimal.
#include <emscripten/emscripten.h>

#include <sstream>

#include <stdexcept>

#include "platform/steps.h"
#include "web/storage/database.h"
#include "web/storage/key_store.h"

namespace {

// clang-format off
EM_JS(void, answer, (int id, int ok, const char* error, const char* rows),
      { Module.answer(id, ok != 0, UTF8ToString(error), JSON.parse(UTF8ToString(rows))); });
// clang-format on

// The game's steps on a clock that stands still: each pump is the page's alarm, and a fault answers the
// call whose completion it escaped, where the page would show its fault page.
int faulting_call = 0;

void fault(const std::string& error) {
    answer(faulting_call, 0, ("fault: " + error).c_str(), "[]");
}

struct PumpedSteps : platform::Steps {
    PumpedSteps() { on_fault = fault; }
};

PumpedSteps steps;
web::storage::Database database(steps);
web::storage::KeyStore keys;

std::string quoted(const std::string& text) {
    std::ostringstream out;
    out << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out << "\\u00"
                << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
        } else {
            out << c;
        }
    }
    out << '"';
    return out.str();
}

platform::Database::Completion answering(int id) {
    return [id](const platform::SqlResult& result) {
        std::string rows = "[";
        for (const base::SqlRow& row : result.rows) {
            rows += rows.size() > 1 ? ",[" : "[";
            for (std::size_t i = 0; i < row.columns.size(); ++i) {
                rows += (i ? "," : "") + quoted(row.columns[i].second.text());
            }
            rows += "]";
        }
        answer(id, result.ok, result.error.c_str(), (rows + "]").c_str());
    };
}

// Keys go to and fro in hexadecimal, since they are bytes.
std::string from_hex(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

std::string to_hex(const std::string& bytes) {
    std::string hex;
    for (const char byte : bytes) {
        hex += "0123456789abcdef"[static_cast<unsigned char>(byte) >> 4];
        hex += "0123456789abcdef"[byte & 15];
    }
    return hex;
}

// A statement binds the value to :v when it names it.
platform::Statement statement(const std::string& sql, const char* value) {
    platform::Statement made{sql};
    if (value && sql.find(":v") != std::string::npos) made.parameters.emplace_back(":v", value);
    return made;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void driver_pump() {
    steps.dispatch([] {});
}

EMSCRIPTEN_KEEPALIVE int driver_exists(const char* file) {
    return database.exists(file);
}

EMSCRIPTEN_KEEPALIVE void driver_open(int id, const char* file, const char* key) {
    database.open(file, from_hex(key), answering(id));
}

EMSCRIPTEN_KEEPALIVE void driver_execute(int id, const char* sql, const char* value) {
    database.execute(statement(sql, value), answering(id));
}

// A statement whose completion fails as a fault of the game would.
EMSCRIPTEN_KEEPALIVE void driver_execute_faulting(int id, const char* sql, const char* value) {
    faulting_call = id;
    database.execute(statement(sql, value),
                     [](const platform::SqlResult&) { throw std::runtime_error("the game failed"); });
}

// The statements are one a line.
EMSCRIPTEN_KEEPALIVE void driver_transaction(int id, const char* sql, const char* value) {
    std::vector<platform::Statement> statements;
    std::istringstream lines(sql);
    for (std::string line; std::getline(lines, line);) statements.push_back(statement(line, value));
    database.transaction(std::move(statements), answering(id));
}

EMSCRIPTEN_KEEPALIVE void driver_set_aside(int id, const char* file, const char* key_entry) {
    database.set_aside(file, key_entry, answering(id));
}

EMSCRIPTEN_KEEPALIVE int driver_storage_full() {
    return database.storage_full();
}

EMSCRIPTEN_KEEPALIVE void driver_read_key(int id, const char* entry) {
    keys.read(entry, [id](std::optional<std::string> key) {
        answer(id, key.has_value(), "", ("[[\"" + to_hex(key.value_or("")) + "\"]]").c_str());
    });
}

EMSCRIPTEN_KEEPALIVE void driver_write_key(int id, const char* entry, const char* key) {
    keys.write(entry, from_hex(key), [id](bool ok) { answer(id, ok, "", "[]"); });
}

}  // extern "C"
