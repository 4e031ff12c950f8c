/*
 * Turns the [server] table into a Server, or throws an Error at the first value that breaks its
 * rule. The small readers each fetch one key, test it through require() and return the value, so
 * that no rule is checked again later. Readers for lists walk their array and apply the same
 * readers to every entry. read_server_section() calls them in the order of Server's fields, and a
 * failure leaves no partly filled result behind.
 */
#include "settings/server_section.h"

#include <arpa/inet.h>

#include <algorithm>

#include "base/list.h"
#include "base/text.h"

namespace settings {
namespace {

// Bounds counts and ids well inside an int, so number() can narrow what it has checked.
constexpr int largest = 1'000'000;

void require(bool holds, std::string_view key, std::string_view rule) {
    if (!holds) throw Error(base::cat("in [server], '", key, "' must be ", rule));
}

// An empty text is refused here, so callers need no check of their own. Signs, spaces and points
// are refused too.
bool all_digits(std::string_view text) {
    return !text.empty() && base::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A missing key, or a value that is not a TOML integer, gives an empty optional and fails like one
// out of range. The range is tested on 64 bits, before the cast, so a huge number cannot wrap into
// it. Both ends are allowed.
int number(const toml::table& table, std::string_view key, int low, int high) {
    const auto value = table[key].value_exact<std::int64_t>();
    require(value && *value >= low && *value <= high, key, base::cat("a number from ", low, " to ", high));
    return static_cast<int>(*value);
}

// A missing key and a value that is not a string both read as an empty text; callers that need one
// must check for that.
std::string text(const toml::table& table, std::string_view key) {
    return table[key].value_or(std::string());
}

// For texts that end up in comma-separated replies: a comma inside one would shift every field
// after it.
std::string list_text(const toml::table& table, std::string_view key) {
    const std::string value = text(table, key);
    require(!value.empty() && value.find(',') == std::string::npos, key, "a text without \",\"");
    return value;
}

// The length of `form` is the rule as well as the hint in the message: "yyyymmdd" asks for exactly
// 8 digits, "yyyymmddhhmm" for 12.
std::string date(const toml::table& table, std::string_view key, std::string_view form) {
    const std::string value = text(table, key);
    require(value.size() == form.size() && all_digits(value), key, base::cat("a text of the form ", form));
    return value;
}

// Empty means that no date is set. Anything else must pass date() in full.
std::string optional_date(const toml::table& table, std::string_view key, std::string_view form) {
    return text(table, key).empty() ? "" : date(table, key, form);
}

// "2.2" splits into two parts of digits. "2" has one part, "2.2.1" has three and "2.x" has a part
// that is no number, so all three are refused.
std::string version(const toml::table& table, std::string_view key) {
    const std::string value = text(table, key);
    const auto parts = base::split(value, ".");
    require(parts.size() == 2 && all_digits(parts[0]) && all_digits(parts[1]), key, "like \"2.2\"");
    return value;
}

// The reference points into the parsed table and is valid only as long as that is.
const toml::table& entry_of(const toml::node& node, std::string_view list) {
    require(node.is_table(), list, "a list of tables");
    return *node.as_table();
}

std::vector<RankingPeriod> periods(const toml::array& list) {
    std::vector<RankingPeriod> result;
    for (const toml::node& node : list) {
        const toml::table& entry = entry_of(node, "periods");
        RankingPeriod period{date(entry, "start", "yyyymmddhhmm"), list_text(entry, "name")};
        // Fixed-width digits sort as text in the order of time: "202401312359" comes before
        // "202402010000". Two periods with the same start are refused as well. The check has to
        // come before the move below, which empties `period`.
        require(result.empty() || result.back().start < period.start, "periods", "in order of their start");
        result.push_back(std::move(period));
    }
    require(!result.empty(), "periods", "a list of at least one");
    return result;
}

// Only "platform" and "showings" may be left out; they then count as 0 and 1. An empty list is
// fine here, unlike in periods().
std::vector<Notice> notices(const toml::array& list) {
    std::vector<Notice> result;
    for (const toml::node& node : list) {
        const toml::table& entry = entry_of(node, "notices");
        result.push_back({
            .id = number(entry, "id", 1, largest),
            .text = list_text(entry, "text"),
            .platform = entry.contains("platform") ? number(entry, "platform", 0, 2) : 0,
            .showings = entry.contains("showings") ? number(entry, "showings", 1, largest) : 1,
        });
    }
    return result;
}

// "https://example.org" or "http://127.0.0.1:8000", as a browser names the origin of a page: a scheme and a
// host with its port, no path. Lower case, without a final "/".
std::vector<std::string> origins(const toml::table& table, std::string_view key) {
    std::vector<std::string> result;
    const toml::array* list = table[key].as_array();
    require(list != nullptr, key, "a list of origins");
    for (const toml::node& node : *list) {
        // An entry that is not a string becomes empty and fails the scheme check below.
        std::string origin = node.value_or(std::string());
        for (char& c : origin) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        if (origin.ends_with('/')) origin.pop_back();
        const std::size_t host = origin.find("://") + 3;
        const bool has_scheme = origin.starts_with("http://") || origin.starts_with("https://");
        require(has_scheme && host < origin.size() &&
                    base::all_of(std::string_view(origin).substr(host),
                                 [](char c) {
                                     // Bytes of non-ASCII letters fail whether char is signed or
                                     // not: they are either negative or above 0x7F.
                                     return c > ' ' && c < 0x7F && c != '/' && c != '?' && c != '#' &&
                                            c != ',';
                                 }),
                key, "a list of origins such as \"https://example.org\", without a path");
        result.push_back(std::move(origin));
    }
    return result;
}

std::string address(const toml::table& table, std::string_view key) {
    const std::string value = text(table, key);
    // Only there to give inet_pton somewhere to write. The 16 bytes of an IPv6 address also have
    // room for the 4 of an IPv4 one.
    in6_addr bytes{};
    require(value.empty() || inet_pton(AF_INET, value.c_str(), &bytes) == 1 ||
                inet_pton(AF_INET6, value.c_str(), &bytes) == 1,
            key, "an IP address, such as \"127.0.0.1\", or empty");
    return value;
}

}  // namespace

// `section` must hold "periods" and "notices" as arrays, since both are dereferenced without a
// check.
Server read_server_section(const toml::table& section) {
    return {
        .web = text(section, "web"),
        .utc_offset_hours = number(section, "utc_offset_hours", -12, 14),
        .maintenance = section["maintenance"].value_or(false),
        .maintenance_until = optional_date(section, "maintenance_until", "yyyymmddhhmm"),
        .required_version = version(section, "required_version"),
        .latest_version = version(section, "latest_version"),
        .ranked_version = version(section, "ranked_version"),
        .ranked_since = optional_date(section, "ranked_since", "yyyymmdd"),
        .mails_per_day = number(section, "mails_per_day", 0, largest),
        .rewards_per_day = number(section, "rewards_per_day", 0, largest),
        .reports_per_day = number(section, "reports_per_day", 0, largest),
        .accounts_per_address_an_hour = number(section, "accounts_per_address_an_hour", 0, largest),
        .periods = periods(*section["periods"].as_array()),
        .notices = notices(*section["notices"].as_array()),
        .database = text(section, "database"),
        .database_shared = section["database_shared"].value_or(true),
        .web_origins = origins(section, "web_origins"),
        .trusted_proxy = address(section, "trusted_proxy"),
    };
}

}  // namespace settings
