/*
 * Keeps an SQL value under a type tag and converts it only when it is read, by the rules of
 * base/number.h.
 */
#include "base/sql_value.h"

#include <stdexcept>

#include "base/number.h"
#include "base/text.h"

namespace base {

SqlValue SqlValue::blob(std::string bytes) {
    SqlValue value(std::move(bytes));
    value.type_ = Type::blob;
    return value;
}

std::int64_t SqlValue::integer() const {
    // A real or a text wraps at 32 bits, where a held integer keeps all 64: the text "4294967297"
    // reads as 1.
    return type_ == Type::integer ? integer_ : to_int(real());
}

double SqlValue::real() const {
    if (type_ == Type::integer) return static_cast<double>(integer_);
    // Null lands here too, its empty bytes_ reading as 0.
    return type_ == Type::real ? real_ : to_number(bytes_);
}

std::string SqlValue::text() const {
    if (type_ == Type::integer) return std::to_string(integer_);
    return type_ == Type::real ? number_text(real_) : bytes_;
}

const SqlValue& SqlRow::operator[](std::string_view column) const {
    for (const auto& [name, value] : columns) {
        if (name == column) return value;
    }
    throw std::out_of_range(cat("no column named ", column));
}

}  // namespace base
