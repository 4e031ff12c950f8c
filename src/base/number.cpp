#include "base/number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace base {
namespace {

template <class Number>
std::optional<Number> parse_whole(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

int to_int(double x) {
    if (!std::isfinite(x)) return 0;
    constexpr double range = 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(x, range)));
}

double round_half_up(double x) {
    return std::floor(x + 0.5);
}

int floor_int(double x) {
    return to_int(std::floor(x));
}

int ceil_int(double x) {
    return to_int(std::ceil(x));
}

int round_int(double x) {
    return to_int(round_half_up(x));
}

std::string number_text(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    if (x == 0) return "0";
    const bool plain = std::abs(x) >= 1e-6 && std::abs(x) < 1e21;
    const auto style = plain ? std::chars_format::fixed : std::chars_format::scientific;
    char digits[64];
    return {digits, std::to_chars(digits, digits + sizeof digits, x, style).ptr};
}

double to_number(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    return parse_number(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

int to_int(std::string_view text) {
    return to_int(to_number(text));
}

std::optional<double> parse_number(std::string_view text) {
    const auto value = parse_whole<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> parse_int(std::string_view text) {
    return parse_whole<int>(text);
}

}  // namespace base
