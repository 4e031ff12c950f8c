// The game's arithmetic: how a real becomes an integer, how it rounds, prints and is read.
// The rules compute in double and depend on these exact meanings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// A store into an integer: cuts toward zero, wraps at 32 bits, and takes not-a-number as 0.
int to_int(double x);

// Halves go towards positive infinity: -0.5 becomes 0.
double round_half_up(double x);

int floor_int(double x);
int ceil_int(double x);
int round_int(double x);

// The shortest text that reads back as the same number: "3", "0.1", never "3.0" or "-0".
std::string number_text(double x);

// Reads a decimal number. Blanks around it are ignored, an empty text is 0 and anything else is
// not-a-number.
double to_number(std::string_view text);
int to_int(std::string_view text);

// Strict reading, for input that must be refused unless the whole text is one finite number.
std::optional<double> parse_number(std::string_view text);
std::optional<int> parse_int(std::string_view text);

// The number behind an enumerator, for tables, frames and stored texts.
template <class Enum>
constexpr int code(Enum value) {
    return static_cast<int>(value);
}

}  // namespace base
