// The values that go into SQL statements and come back in rows.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

class SqlValue {
public:
    enum class Type { null, integer, real, text, blob };

    SqlValue() = default;
    template <std::integral Integer>
    SqlValue(Integer value) : type_(Type::integer), integer_(static_cast<std::int64_t>(value)) {}
    SqlValue(double value) : type_(Type::real), real_(value) {}
    SqlValue(std::string text) : type_(Type::text), bytes_(std::move(text)) {}
    SqlValue(std::string_view text) : SqlValue(std::string(text)) {}
    SqlValue(const char* text) : SqlValue(std::string(text)) {}
    static SqlValue blob(std::string bytes);

    Type type() const { return type_; }
    bool is_null() const { return type_ == Type::null; }

    // Each converts from whatever is held; null reads as 0 or the empty text.
    std::int64_t integer() const;
    int as_int() const { return static_cast<int>(integer()); }
    double real() const;
    std::string text() const;                          // also the bytes of a blob
    std::string_view bytes() const { return bytes_; }  // of a text or a blob, without a copy

private:
    Type type_ = Type::null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string bytes_;
};

using SqlParameters = std::vector<std::pair<std::string, SqlValue>>;

// A statement with the values of its parameters, for running several in one go.
struct SqlStatement {
    std::string_view sql;
    SqlParameters parameters;
};

struct SqlRow {
    std::vector<std::pair<std::string, SqlValue>> columns;

    // Throws std::out_of_range for a column that the row lacks.
    const SqlValue& operator[](std::string_view column) const;
};

}  // namespace base
