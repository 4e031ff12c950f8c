#include "base/number.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_map>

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

#ifdef __cpp_lib_to_chars
std::optional<double> parse_real(std::string_view text) {
    return parse_whole<double>(text);
}

std::string shortest_text(double x, bool plain) {
    char digits[64];
    const auto style = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return {digits, std::to_chars(digits, digits + sizeof digits, x, style).ptr};
}
#else
// The web build's library converts only whole numbers, so there the C library does the rest, in the
// "C" locale that a program starts in, to the same effect. Its long double is 128 bits wide, in
// software, which makes each of its conversions slow; most numbers are short decimals, though, which
// plain double arithmetic reads and prints exactly (below), and only the others are left to it.

// Ten to the powers that a double holds exactly.
constexpr std::array<double, 23> powers_of_ten = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Whole numbers below this are exact in a double, and so is the next one up.
constexpr double exact_wholes = 4503599627370496.0;  // 2^52

// A decimal of digits, a point and digits or none, without an exponent, is m / 10^k. When m and 10^k are
// both exact in a double, the one division rounds the quotient correctly, as strtod does.
std::optional<double> short_decimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    const bool all_digits =
        std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (whole.empty() || !all_digits || (point != std::string_view::npos && fraction.empty()) ||
        fraction.size() >= powers_of_ten.size())
        return std::nullopt;
    double m = 0;
    for (const std::string_view digits : {whole, fraction}) {
        for (const char c : digits) {
            m = m * 10 + (c - '0');
            if (m >= exact_wholes) return std::nullopt;
        }
    }
    const double value = m / powers_of_ten[fraction.size()];
    return negative ? -value : value;
}

// The decimal with the fewest digits after its point that reads back as x (not 0), in plain notation,
// when x · 10^k stays below 2^52 on the way: then at most one whole number near x · 10^k reads back as x,
// and the first k that has one gives the fewest significant digits, as the loop below finds them. (A power
// of two reads back from half as far below as above, where that loop could differ; for each of those in
// this range the tests show that it does not.)
std::optional<std::string> short_text(double x) {
    const double size = std::abs(x);
    for (std::size_t k = 0; k < powers_of_ten.size(); ++k) {
        const double scaled = size * powers_of_ten[k];
        if (scaled >= exact_wholes) break;
        const double nearest = std::floor(scaled + 0.5);
        for (const double m : {nearest, nearest - 1, nearest + 1}) {
            if (m < 0 || m / powers_of_ten[k] != size) continue;
            std::string digits = std::to_string(static_cast<std::uint64_t>(m));
            if (digits.size() <= k) digits.insert(0, k + 1 - digits.size(), '0');
            if (k > 0) digits.insert(digits.size() - k, ".");
            return x < 0 ? "-" + digits : digits;
        }
    }
    return std::nullopt;
}

// What the C library answered last, since the same few numbers come back again and again: the layouts'
// arithmetic gives 2.184 a thousand times over, for one. Each thread keeps its own, of a bounded size.
template <class Key, class Value>
class Answers {
public:
    const Value* find(const Key& key) const {
        const auto found = kept_.find(key);
        return found == kept_.end() ? nullptr : &found->second;
    }
    const Value& keep(Key key, Value value) {
        if (kept_.size() >= most) kept_.clear();
        return kept_.insert_or_assign(std::move(key), std::move(value)).first->second;
    }

private:
    static constexpr std::size_t most = 512;
    std::unordered_map<Key, Value> kept_;
};

// As std::from_chars reads: no blanks, no plus sign, no hexadecimal.
std::optional<double> read_real(std::string_view text) {
    if (text.empty() || text.find_first_of(" \t\n\v\f\r+xX") != std::string_view::npos) return std::nullopt;
    const std::string terminated(text);
    char* stop = nullptr;
    errno = 0;
    const double value = std::strtod(terminated.c_str(), &stop);
    if (stop != terminated.c_str() + terminated.size()) return std::nullopt;
    if (errno == ERANGE && value == 0) return std::nullopt;  // too small, where std::from_chars refuses
    return value;
}

std::optional<double> parse_real(std::string_view text) {
    if (const auto value = short_decimal(text)) return value;
    thread_local Answers<std::string, std::optional<double>> read;
    std::string key(text);
    if (const auto* const known = read.find(key)) return *known;
    return read.keep(std::move(key), read_real(text));
}

// The fewest significant digits that read back as `x`, in fixed or scientific notation.
std::string print_real(double x, bool plain) {
    int precision = 0;
    // No decimal of 15 significant digits or fewer reads back as x when short_text has none, and x is
    // below 2^52.
    if (plain && std::abs(x) < exact_wholes) precision = 15;
    char text[64];
    do {
        std::snprintf(text, sizeof text, "%.*e", precision, x);
    } while (std::strtod(text, nullptr) != x && ++precision < 17);

    const std::string scientific = text;
    if (!plain) return scientific;

    const auto e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string digits;
    for (const char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    const std::string sign = x < 0 ? "-" : "";
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) return sign + "0." + std::string(-point, '0') + digits;
    if (point >= static_cast<int>(digits.size()))
        return sign + digits + std::string(point - digits.size(), '0');
    return sign + digits.substr(0, point) + "." + digits.substr(point);
}

std::string shortest_text(double x, bool plain) {
    if (plain) {
        if (auto text = short_text(x)) return std::move(*text);
    }
    thread_local Answers<double, std::string> plain_texts;
    thread_local Answers<double, std::string> scientific_texts;
    Answers<double, std::string>& printed = plain ? plain_texts : scientific_texts;
    if (const std::string* const known = printed.find(x)) return *known;
    return printed.keep(x, print_real(x, plain));
}
#endif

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
    return shortest_text(x, std::abs(x) >= 1e-6 && std::abs(x) < 1e21);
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
    const auto value = parse_real(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> parse_int(std::string_view text) {
    return parse_whole<int>(text);
}

}  // namespace base
