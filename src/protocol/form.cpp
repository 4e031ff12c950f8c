/*
 * Keeps variables in a map sorted by name, so encode() writes them in that order whatever the
 * order of the set() calls. Escaping on the way out covers the separators too, and decode() splits
 * before it unescapes, so a "&" or "=" inside a value survives the round trip.
 */
#include "protocol/form.h"

#include <charconv>
#include <optional>

#include "base/number.h"
#include "base/text.h"

namespace protocol {
namespace {

bool needs_no_escape(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

void append_escaped(std::string& out, std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    for (const char c : text) {
        if (needs_no_escape(c)) {
            out += c;
            continue;
        }
        // Where char is signed, a byte above 127 would give a negative index. 0xE9 is 233: 233 /
        // 16 is 14 and the remainder 9, hence "%E9".
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += hex[byte / 16];
        out += hex[byte % 16];
    }
}

}  // namespace

// Shares its test with append_escaped(), so the two agree: "a b" counts 1 + 3 + 1 = 5, as "a%20b".
std::size_t Form::encoded_size(std::string_view text) {
    std::size_t size = 0;
    for (const char c : text) size += needs_no_escape(c) ? 1 : 3;
    return size;
}

namespace {

// The byte of the "%XX" that the text starts with.
std::optional<char> escaped_byte(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Parsing must reach `end`: "%4G" stops after the 4 and is refused, though a number was read.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto byte = escaped_byte(text);
        out += byte.value_or(text[0] == '+' ? ' ' : text[0]);
        // After a broken escape only the "%" is consumed, so what follows it is still examined.
        text.remove_prefix(byte ? 3 : 1);
    }
    return out;
}

}  // namespace

Form Form::decode(std::string_view body) {
    Form form;
    for (const std::string_view pair : base::split(body, "&")) {
        // Only the first "=" divides, so "a=b=c" gives `a` the value "b=c". A piece without one is
        // dropped.
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        form.set(unescape(pair.substr(0, equals)), unescape(pair.substr(equals + 1)));
    }
    return form;
}

std::string Form::encode() const {
    std::string body;
    for (const auto& [name, value] : variables_) {
        if (!body.empty()) body += '&';
        append_escaped(body, name);
        body += '=';
        append_escaped(body, value);
    }
    return body;
}

Form& Form::set(std::string name, std::string value) {
    variables_.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

Form& Form::set(std::string name, double number) {
    return set(std::move(name), base::number_text(number));
}

bool Form::has(std::string_view name) const {
    return variables_.contains(name);
}

const std::string& Form::operator[](std::string_view name) const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string absent;
    const auto found = variables_.find(name);
    return found == variables_.end() ? absent : found->second;
}

bool Form::succeeded() const {
    // has() comes first because an absent `err` would otherwise look the same as an empty one.
    return has("err") && base::to_number((*this)["err"]) == 0;
}

}  // namespace protocol
