/*
 * Runs a small subset of SQL on tables held in memory, and keeps keys in memory beside them. A
 * statement's text goes through Reader, which takes words off its front while run_statement reads
 * or changes the tables it was given. MemoryDatabase gives it a copy of the open file's tables and
 * puts the copy in place only when the whole list has succeeded, so open has to come before any
 * statement. A malformed statement throws inside the parser and reaches the caller as a failed
 * result. Results are handed to the caller through the timer queue.
 */
#include "web/memory_database.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace web {
namespace {

using base::SqlValue;

// Reads a statement from left to right.
class Reader {
public:
    Reader(std::string_view sql, const base::SqlParameters& parameters)
        : sql_(sql), parameters_(parameters) {}

    // Takes `word` (any case) if it comes next.
    bool take(std::string_view word) {
        // The spaces go even when the word does not match, but nothing else does, so a caller can
        // try one word after another at the same place.
        skip_space();
        if (sql_.size() < word.size()) return false;
        for (std::size_t index = 0; index < word.size(); ++index) {
            // Only the statement's letter is raised, so callers must pass `word` in capitals:
            // "select" matches "SELECT".
            if (std::toupper(static_cast<unsigned char>(sql_[index])) != word[index]) return false;
        }
        sql_.remove_prefix(word.size());
        return true;
    }
    void expect(std::string_view word) {
        if (!take(word)) fail("expected " + std::string(word));
    }

    std::string name() {
        skip_space();
        std::size_t length = 0;
        while (length < sql_.size() &&
               (std::isalnum(static_cast<unsigned char>(sql_[length])) || sql_[length] == '_'))
            ++length;
        if (length == 0) fail("expected a name");
        std::string found(sql_.substr(0, length));
        sql_.remove_prefix(length);
        return found;
    }

    SqlValue value() {
        skip_space();
        if (sql_.empty()) fail("expected a value");
        if (sql_.front() == '@' || sql_.front() == ':') {
            const char sigil = sql_.front();
            sql_.remove_prefix(1);
            // The sigil is part of the key looked up, so @id finds a parameter listed as "@id" and
            // not one listed as ":id".
            const std::string parameter = sigil + name();
            const auto found = std::find_if(parameters_.begin(), parameters_.end(),
                                            [&](const auto& pair) { return pair.first == parameter; });
            if (found == parameters_.end()) fail("no value for " + parameter);
            return found->second;
        }
        if (sql_.front() == '\'') {
            const auto end = sql_.find('\'', 1);
            if (end == std::string_view::npos) fail("unterminated text");
            // For 'ab' the closing quote is at 3: two characters are kept from 1, and four are
            // removed. The text ends at the next quote, so text that holds a quote has to come as
            // a parameter.
            std::string text(sql_.substr(1, end - 1));
            sql_.remove_prefix(end + 1);
            return SqlValue(std::move(text));
        }
        std::size_t length = 0;
        while (length < sql_.size() &&
               (std::isdigit(static_cast<unsigned char>(sql_[length])) || sql_[length] == '-'))
            ++length;
        if (length == 0) fail("expected a value");
        const std::int64_t number = std::stoll(std::string(sql_.substr(0, length)));
        sql_.remove_prefix(length);
        return SqlValue(number);
    }

    void end() {
        skip_space();
        // One closing semicolon is accepted if nothing follows it. Any other remainder, such as a
        // second condition after WHERE, fails here instead of being ignored.
        if (!sql_.empty() && sql_ != ";") fail("unexpected " + std::string(sql_));
    }

    // Skips to just after the next `character`.
    void skip_past(char character) {
        const auto at = sql_.find(character);
        if (at == std::string_view::npos) fail(std::string("expected ") + character);
        sql_.remove_prefix(at + 1);
    }

    // Being noreturn, it can end a function that must return a value, as run_statement does. The
    // exception type matters: transaction catches std::invalid_argument and turns its text into
    // the result's error.
    [[noreturn]] static void fail(const std::string& what) { throw std::invalid_argument(what); }

private:
    void skip_space() {
        while (!sql_.empty() && std::isspace(static_cast<unsigned char>(sql_.front()))) sql_.remove_prefix(1);
    }

    // What is still unread; it shrinks from the front as words are taken. It and the parameters
    // are only referred to, so the statement must outlive the reader.
    std::string_view sql_;
    const base::SqlParameters& parameters_;
};

// Two integers are compared as numbers; any other pair is compared by its text.
bool same(const SqlValue& a, const SqlValue& b) {
    if (a.type() == SqlValue::Type::integer && b.type() == SqlValue::Type::integer)
        return a.integer() == b.integer();
    return a.text() == b.text();
}

MemoryDatabase::Table& table_named(MemoryDatabase::Tables& tables, const std::string& name) {
    const auto found = tables.find(name);
    if (found == tables.end()) Reader::fail("no such table: " + name);
    return found->second;
}

std::size_t column_of(const MemoryDatabase::Table& table, const std::string& name) {
    const auto found = std::find(table.columns.begin(), table.columns.end(), name);
    if (found == table.columns.end()) Reader::fail("no such column: " + name);
    return static_cast<std::size_t>(found - table.columns.begin());
}

// `WHERE column=value`, or every row when there is no condition.
std::function<bool(const std::vector<SqlValue>&)> condition(Reader& reader,
                                                            const MemoryDatabase::Table& table) {
    if (!reader.take("WHERE")) return [](const auto&) { return true; };
    const std::size_t column = column_of(table, reader.name());
    reader.expect("=");
    SqlValue wanted = reader.value();
    // The position and value are captured by copy, so the test depends on neither the reader nor
    // the table once it is returned.
    return [column, wanted](const std::vector<SqlValue>& row) { return same(row[column], wanted); };
}

}  // namespace

// Works directly on `tables`, and throws std::invalid_argument for what it cannot read. INSERT,
// UPDATE and DELETE read to the end of the statement before they touch a row.
platform::SqlResult run_statement(MemoryDatabase::Tables& tables, const platform::Statement& statement) {
    Reader reader(statement.sql, statement.parameters);
    platform::SqlResult result{.ok = true};
    if (reader.take("CREATE")) {
        reader.expect("TABLE");
        reader.expect("IF");
        reader.expect("NOT");
        reader.expect("EXISTS");
        const std::string name = reader.name();
        reader.expect("(");
        MemoryDatabase::Table table;
        // Each column is its name and then words of its type, up to a comma or the closing parenthesis.
        for (bool more = true; more;) {
            // With (id INTEGER PRIMARY KEY, body TEXT), id is kept, the three words after it are
            // read and dropped, the comma leads to body, and the parenthesis after TEXT ends both
            // loops.
            table.columns.push_back(reader.name());
            while (!reader.take(",")) {
                if (reader.take(")")) {
                    more = false;
                    break;
                }
                reader.name();
            }
        }
        // A table that already has this name keeps its columns and rows, so the same CREATE can be
        // run again over existing data.
        tables.try_emplace(name, std::move(table));
        return result;
    }
    if (reader.take("SELECT")) {
        reader.expect("*");
        reader.expect("FROM");
        const MemoryDatabase::Table& table = table_named(tables, reader.name());
        reader.end();
        for (const auto& row : table.rows) {
            base::SqlRow out;
            // Names and cells are paired by position, which relies on each row being as long as
            // the column list; INSERT checks that.
            for (std::size_t column = 0; column < table.columns.size(); ++column)
                out.columns.emplace_back(table.columns[column], row[column]);
            result.rows.push_back(std::move(out));
        }
        return result;
    }
    if (reader.take("INSERT")) {
        reader.expect("INTO");
        MemoryDatabase::Table& table = table_named(tables, reader.name());
        reader.expect("VALUES");
        reader.expect("(");
        std::vector<SqlValue> row;
        do row.push_back(reader.value());
        while (reader.take(","));
        reader.expect(")");
        reader.end();
        if (row.size() != table.columns.size()) Reader::fail("wrong number of values");
        // The first column is the primary key.
        const bool taken = std::any_of(table.rows.begin(), table.rows.end(),
                                       [&](const auto& other) { return same(other[0], row[0]); });
        if (taken) return {.error = "UNIQUE constraint failed"};
        table.rows.push_back(std::move(row));
        return result;
    }
    if (reader.take("UPDATE")) {
        MemoryDatabase::Table& table = table_named(tables, reader.name());
        reader.expect("SET");
        std::vector<std::pair<std::size_t, SqlValue>> changes;
        do {
            // Columns are looked up while parsing, so an unknown name fails before any row has
            // changed.
            const std::size_t column = column_of(table, reader.name());
            reader.expect("=");
            changes.emplace_back(column, reader.value());
        } while (reader.take(","));
        const auto matches = condition(reader, table);
        reader.end();
        for (auto& row : table.rows) {
            if (!matches(row)) continue;
            // The row was tested before this, so setting the very column that WHERE names still
            // applies all the changes to it.
            for (const auto& [column, value] : changes) row[column] = value;
        }
        return result;
    }
    if (reader.take("DELETE")) {
        reader.expect("FROM");
        MemoryDatabase::Table& table = table_named(tables, reader.name());
        const auto matches = condition(reader, table);
        reader.end();
        std::erase_if(table.rows, matches);
        return result;
    }
    Reader::fail("unknown statement: " + statement.sql);
}

bool MemoryDatabase::exists(std::string_view file) const {
    // Looks without adding, unlike open, after which the file exists even if it has no tables.
    return files_.find(file) != files_.end();
}

void MemoryDatabase::open(std::string file, std::string, Completion done) {
    // A file opened for the first time starts empty, and one opened again has its tables as they
    // were left. Later statements go to the file opened last.
    open_ = &files_[file];
    complete(std::move(done), {.ok = true});
}

void MemoryDatabase::execute(platform::Statement statement, Completion done) {
    // A list of one, so a single statement gets the same check for an open database and the same
    // undoing on failure.
    transaction({std::move(statement)}, std::move(done));
}

void MemoryDatabase::transaction(std::vector<platform::Statement> statements, Completion done) {
    if (!open_) return complete(std::move(done), {.error = "the database is not open"});
    // All statements work on this copy. If the second of two INSERTs repeats a key, the early
    // return drops the copy and the first row goes with it.
    Tables changed = *open_;
    platform::SqlResult result{.ok = true};
    for (const platform::Statement& statement : statements) {
        try {
            result = run_statement(changed, statement);
        } catch (const std::invalid_argument& error) {
            result = {.error = error.what()};
        }
        if (!result.ok) return complete(std::move(done), std::move(result));
    }
    *open_ = std::move(changed);
    // The caller gets the last statement's result, so a SELECT's rows are seen only if it comes
    // last. An empty list succeeds.
    complete(std::move(done), std::move(result));
}

void MemoryDatabase::complete(Completion done, platform::SqlResult result) {
    // A caller that passes no completion is not told of a failure either.
    if (!done) return;
    timers_.after(0, [done = std::move(done), result = std::move(result)] { done(result); });
}

void MemoryKeyStore::read(std::string entry, std::function<void(std::optional<std::string>)> done) {
    // The key is looked up now, not when the answer is delivered, so a write made in between does
    // not alter the answer.
    const auto found = keys_.find(entry);
    std::optional<std::string> key = found == keys_.end() ? std::nullopt : std::optional(found->second);
    timers_.after(0, [done = std::move(done), key = std::move(key)] { done(key); });
}

void MemoryKeyStore::write(std::string entry, std::string key, std::function<void(bool)> done) {
    // Stored at once, replacing any earlier key, so a read asked for before this write is answered
    // already finds it.
    keys_[std::move(entry)] = std::move(key);
    timers_.after(0, [done = std::move(done)] { done(true); });
}

}  // namespace web
