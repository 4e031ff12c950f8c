#include "postgres/connection.h"

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>
#include <thread>
#include <unordered_map>
#include <utility>

#include "base/list.h"
#include "base/text.h"

namespace postgres {
namespace {

using Type = base::SqlValue::Type;

constexpr int tries = 12;

// The types of the server's catalogue that come back as numbers or bytes.
constexpr Oid bool_type = 16;
constexpr Oid bytea_type = 17;
constexpr Oid int8_type = 20;
constexpr Oid int2_type = 21;
constexpr Oid int4_type = 23;
constexpr Oid oid_type = 26;
constexpr Oid float4_type = 700;
constexpr Oid float8_type = 701;
constexpr Oid numeric_type = 1700;

using Result = Connection::Result;

constexpr const char* begin = "BEGIN ISOLATION LEVEL READ COMMITTED";

bool is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

int hex_value(char c) {
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

// In text form a bytea is "\x" and two hexadecimal digits a byte.
std::string bytes_of(std::string_view text) {
    if (!text.starts_with("\\x")) throw Error("a byte string that is not in hexadecimal");
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
        if (!is_hex(text[i]) || !is_hex(text[i + 1])) throw Error("a byte string that is not in hexadecimal");
        bytes += static_cast<char>(hex_value(text[i]) * 16 + hex_value(text[i + 1]));
    }
    return bytes;
}

base::SqlValue value_of(const PGresult* result, int row, int column) {
    if (PQgetisnull(result, row, column)) return {};
    const std::string_view text(PQgetvalue(result, row, column), PQgetlength(result, row, column));
    switch (PQftype(result, column)) {
        case int2_type:
        case int4_type:
        case int8_type:
        case oid_type:
            return std::stoll(std::string(text));
        case numeric_type:
            if (text.find_first_of(".eE") == std::string_view::npos) return std::stoll(std::string(text));
            return std::stod(std::string(text));
        case float4_type:
        case float8_type:
            return std::stod(std::string(text));
        case bool_type:
            return text == "t" ? 1 : 0;
        case bytea_type:
            return base::SqlValue::blob(bytes_of(text));
        default:
            return base::SqlValue(text);
    }
}

std::vector<base::SqlRow> rows_of(const PGresult* result) {
    std::vector<base::SqlRow> rows(PQntuples(result));
    const int columns = PQnfields(result);
    for (int row = 0; row < base::count(rows); ++row) {
        rows[row].columns.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            rows[row].columns.emplace_back(PQfname(result, column), value_of(result, row, column));
        }
    }
    return rows;
}

std::string first_line(const char* message) {
    const std::string text = message ? message : "";
    return text.substr(0, text.find('\n'));
}

Result checked(pg_conn* handle, PGresult* raw) {
    Result result(raw, PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    if (!result) throw Error(first_line(PQerrorMessage(handle)));
    const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
    throw Error(first_line(PQresultErrorMessage(result.get())), state ? state : "");
}

// One statement's reply in a pipeline, which ends with a null. None when the connection failed.
Result reply_in_pipeline(pg_conn* handle) {
    Result result(PQgetResult(handle), PQclear);
    if (result) {
        while (PGresult* more = PQgetResult(handle)) PQclear(more);
    }
    return result;
}

bool is_name_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Turns each `@name` into `$n`, the same number for the same name. Quoted texts are left alone.
std::string numbered(std::string_view sql, std::vector<std::string>& names) {
    std::string out;
    out.reserve(sql.size());
    std::unordered_map<std::string, std::size_t> numbers;  // a statement that copies rows has thousands
    char quote = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
            out += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (c == '@' && i + 1 < sql.size() && is_name_character(sql[i + 1])) {
            std::size_t end = i + 1;
            while (end < sql.size() && is_name_character(sql[end])) ++end;
            const std::string name(sql.substr(i, end - i));
            const auto [known, is_new] = numbers.try_emplace(name, names.size() + 1);
            if (is_new) names.push_back(name);
            out += base::cat("$", known->second);
            i = end - 1;
        } else {
            out += c;
        }
    }
    return out;
}

// Spreads out the transactions that collided, so that they do not collide again.
void pause_before_try(int attempt) {
    thread_local std::minstd_rand random(std::random_device{}());
    const int most = std::min(50, 1 << attempt);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, most)(random)));
}

// libpq's own account of parameters that it cannot read quotes them, and they hold the password.
const std::string& readable(const std::string& parameters) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(parameters.c_str(), &error);
    PQfreemem(error);
    if (!options)
        throw Error("the connection parameters are neither keyword=value pairs nor a postgresql:// URI");
    PQconninfoFree(options);
    return parameters;
}

}  // namespace

bool Error::is_conflict() const {
    // A serialization failure, or a deadlock that the server broke by ending one of them.
    return state == serialization_failure || state == "40P01";
}

Connection::Connection(const std::string& parameters)
    : handle_(PQconnectdb(readable(parameters).c_str()), PQfinish) {
    if (!handle_) throw Error("out of memory");
    if (PQstatus(handle_.get()) != CONNECTION_OK) throw Error(first_line(PQerrorMessage(handle_.get())));
    // Errors come back in the reply; the notices of a script would only go to standard error.
    PQsetNoticeProcessor(
        handle_.get(), [](void*, const char*) {}, nullptr);
}

Connection::~Connection() = default;

// The values of a statement's parameters, as libpq takes them: pointers into the texts kept here and into
// the blobs of the parameters given.
class Connection::Bound {
public:
    Bound(const Prepared& statement, std::string_view sql, const base::SqlParameters& parameters) {
        for (const auto& [name, value] : parameters) {
            if (std::find(statement.parameters.begin(), statement.parameters.end(), name) ==
                statement.parameters.end()) {
                throw Error(base::cat("no parameter ", name, " in: ", sql));
            }
        }
        const int count = base::count(statement.parameters);
        texts_.resize(count);
        values_.assign(count, nullptr);
        lengths_.assign(count, 0);
        formats_.assign(count, 0);
        for (int i = 0; i < count; ++i) {
            // Mostly they are given in the order that they first appear.
            const bool in_order =
                i < base::count(parameters) && parameters[i].first == statement.parameters[i];
            const auto given =
                in_order ? parameters.begin() + i
                         : std::find_if(parameters.begin(), parameters.end(), [&](const auto& parameter) {
                               return parameter.first == statement.parameters[i];
                           });
            if (given == parameters.end() || given->second.is_null()) continue;
            const base::SqlValue& value = given->second;
            if (value.type() == Type::blob) {
                formats_[i] = 1;
                values_[i] = value.bytes().data();
                lengths_[i] = base::count(value.bytes());
                continue;
            }
            texts_[i] = value.text();
            // A text goes as far as its first NUL, and PostgreSQL keeps none: refused, never cut short.
            if (texts_[i].find('\0') != std::string::npos)
                throw Error("a text that holds a NUL character, which PostgreSQL cannot keep");
            values_[i] = texts_[i].c_str();
        }
    }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

    int count() const { return base::count(values_); }
    const char* const* values() const { return values_.data(); }
    const int* lengths() const { return lengths_.data(); }
    const int* formats() const { return formats_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> values_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
};

std::vector<base::SqlRow> Connection::run(std::string_view sql, const base::SqlParameters& parameters) {
    if (begin_is_due_) return std::move(run_together({{sql, parameters}}).front());
    const Prepared& statement = prepared(sql);
    const Bound bound(statement, sql, parameters);
    return rows_of(checked(handle_.get(), PQexecPrepared(handle_.get(), statement.name.c_str(), bound.count(),
                                                         bound.values(), bound.lengths(), bound.formats(), 0))
                       .get());
}

std::vector<std::vector<base::SqlRow>> Connection::run_together(
    const std::vector<base::SqlStatement>& statements) {
    std::vector<Result> results;
    if (std::exchange(begin_is_due_, false)) {
        first_in_transaction([&] { results = pipelined(statements, true); });
    } else {
        results = pipelined(statements, false);
    }
    std::vector<std::vector<base::SqlRow>> rows;
    rows.reserve(results.size());
    for (const Result& result : results) rows.push_back(rows_of(result.get()));
    return rows;
}

void Connection::run_script(const std::string& sql) {
    if (std::exchange(begin_is_due_, false)) {
        first_in_transaction(
            [&] { checked(handle_.get(), PQexec(handle_.get(), base::cat(begin, "; ", sql).c_str())); });
        return;
    }
    checked(handle_.get(), PQexec(handle_.get(), sql.c_str()));
}

// The BEGIN is sent with the transaction's first statement, so that together they cost one wait for the
// server rather than two.
void Connection::transaction(const std::function<void()>& work) {
    for (int attempt = 1;; ++attempt) {
        begin_is_due_ = true;
        try {
            work();
            // A transaction that ran no statement never began.
            if (!std::exchange(begin_is_due_, false)) run_script("COMMIT");
            return;
        } catch (const Error& error) {
            roll_back();
            if (!error.is_conflict() || attempt == tries) throw;
        } catch (...) {
            roll_back();
            throw;
        }
        pause_before_try(attempt);
    }
}

void Connection::roll_back() {
    if (!std::exchange(begin_is_due_, false)) PQclear(PQexec(handle_.get(), "ROLLBACK"));
}

// The statements, after a BEGIN when `with_begin`, in one pipeline: all are sent, then all replies read.
// Their results, without the BEGIN's.
std::vector<Connection::Result> Connection::pipelined(const std::vector<base::SqlStatement>& statements,
                                                      bool with_begin) {
    // Preparing waits for the server, so it comes first. A deque never moves the values bound.
    std::vector<const Prepared*> kept;
    std::deque<Bound> bound;
    for (const base::SqlStatement& statement : statements) {
        kept.push_back(&prepared(statement.sql));
        bound.emplace_back(*kept.back(), statement.sql, statement.parameters);
    }
    pg_conn* const handle = handle_.get();
    if (PQenterPipelineMode(handle) != 1) throw Error(first_line(PQerrorMessage(handle)));
    bool is_sent =
        !with_begin || PQsendQueryParams(handle, begin, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    for (std::size_t i = 0; is_sent && i < kept.size(); ++i) {
        is_sent = PQsendQueryPrepared(handle, kept[i]->name.c_str(), bound[i].count(), bound[i].values(),
                                      bound[i].lengths(), bound[i].formats(), 0) == 1;
    }
    is_sent = is_sent && PQpipelineSync(handle) == 1;
    const std::size_t expected = statements.size() + (with_begin ? 1 : 0);
    std::vector<Result> replies;
    if (is_sent) {
        while (replies.size() < expected) {
            Result reply = reply_in_pipeline(handle);
            if (!reply) break;
            replies.push_back(std::move(reply));
        }
        // The end of the pipeline, unless the connection failed.
        if (replies.size() == expected) PQclear(PQgetResult(handle));
    }
    const bool has_ended = PQexitPipelineMode(handle) == 1;
    if (!is_sent || (!has_ended && PQstatus(handle) == CONNECTION_OK))
        throw Error(first_line(PQerrorMessage(handle)));
    // The first failure is the one to tell: the server skipped the statements after it.
    std::vector<Result> results;
    for (std::size_t i = 0; i < replies.size(); ++i) {
        Result result = checked(handle, replies[i].release());
        if (!with_begin || i > 0) results.push_back(std::move(result));
    }
    if (replies.size() < expected) throw Error(first_line(PQerrorMessage(handle)));
    return results;
}

const Connection::Prepared& Connection::prepared(std::string_view sql) {
    if (const auto kept = statements_.find(sql); kept != statements_.end()) return kept->second;
    Prepared statement{base::cat("s", statements_.size() + 1), {}};
    const std::string text = numbered(sql, statement.parameters);
    checked(handle_.get(), PQprepare(handle_.get(), statement.name.c_str(), text.c_str(), 0, nullptr));
    return statements_.emplace(sql, std::move(statement)).first->second;
}

void Connection::first_in_transaction(const std::function<void()>& send) {
    try {
        send();
    } catch (const Error&) {
        if (PQstatus(handle_.get()) == CONNECTION_OK) throw;
        reconnect();
        send();
    }
}

void Connection::reconnect() {
    statements_.clear();
    PQreset(handle_.get());
    if (PQpipelineStatus(handle_.get()) != PQ_PIPELINE_OFF) PQexitPipelineMode(handle_.get());
    if (PQstatus(handle_.get()) != CONNECTION_OK) throw Error(first_line(PQerrorMessage(handle_.get())));
}

}  // namespace postgres
