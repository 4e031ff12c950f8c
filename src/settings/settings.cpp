/*
 * Builds the Settings from the bundled TOML text, with a deployment's file laid over it. load()
 * parses the defaults, lets override_with() replace values in that table, and has from_table()
 * check the merged result and turn it into plain structs. defaults() takes the same path without a
 * file. Because the merge keeps every key and type of the defaults, from_table() can read its
 * values without looking for them first.
 */
#include "settings/settings.h"

#include <toml++/toml.h>

#include <algorithm>

#include "base/bundle.h"
#include "base/list.h"
#include "base/text.h"
#include "settings/server_section.h"

namespace settings {
namespace {

toml::table default_table() {
    return toml::parse(bundled::settings().front().bytes);
}

// Gives "file:line: reason". Text that was not parsed from a file has no path, so "settings"
// stands in for it.
[[noreturn]] void refuse(const toml::source_region& where, std::string_view reason) {
    throw Error(base::cat(where.path ? *where.path : "settings", ":", where.begin.line, ": ", reason));
}

// The defaults double as the schema: a key must exist there, with the same type.
void override_with(toml::table& table, const toml::table& overrides) {
    for (const auto& [key, value] : overrides) {
        toml::node* const known = table.get(key);
        if (!known) refuse(value.source(), base::cat("unknown key '", key.str(), "'"));
        // TOML tells integers from floats, so 5.0 does not replace a default of 5.
        if (known->type() != value.type())
            refuse(value.source(), base::cat("'", key.str(), "' has the wrong type"));
        if (value.is_table()) {
            // Tables merge key by key, so a file may change one key of [server] and keep the rest.
            // Arrays fall to the branch below and are replaced whole.
            override_with(*known->as_table(), *value.as_table());
        } else {
            table.insert_or_assign(key, value);
        }
    }
}

void require_salt(bool holds, std::string_view key, std::string_view form) {
    if (!holds) throw Error(base::cat("in [salts], '", key, "' must be ", form));
}

bool is_spelt_with(std::string_view text, int length, char lowest, char highest) {
    return base::count(text) == length &&
           base::all_of(text, [=](char c) { return c >= lowest && c <= highest; });
}

// The server checks signatures made with the same values, and both sides rely on these forms.
Salts checked(Salts salts) {
    require_salt(is_spelt_with(salts.id, 4, '0', '9'), "id", "4 digits");
    require_salt(is_spelt_with(salts.str, 10, 'a', 'z'), "str", "10 lower-case letters");
    require_salt(is_spelt_with(salts.type, 7, 'a', 'z'), "type", "7 lower-case letters");
    // Decoded first, so that characters are counted and not bytes: five kana take 15 bytes in
    // UTF-8. The bound also shuts out ASCII and the wide space, U+3000 itself.
    const std::u32string color = base::decode_utf8(salts.color);
    require_salt(base::count(color) == 5 && base::none_of(color, [](char32_t c) { return c <= U'\u3000'; }),
                 "color", "5 Japanese characters");
    return salts;
}

// Checked while still 64 bits wide, before the cast could change the value.
int result_mark(std::int64_t mark) {
    if (mark < 0 || mark > 999'999) throw Error("in [game], 'result_mark' must be a number from 0 to 999999");
    return static_cast<int>(mark);
}

Settings from_table(const toml::table& table) {
    // ref() takes the node and its type for granted, so a path read here must also be in the
    // bundled defaults.
    const auto text = [&](std::string_view path) { return table.at_path(path).ref<std::string>(); };
    return {
        .server_url = text("game.server_url"),
        .reserved_name = text("game.reserved_name"),
        .result_mark = result_mark(table.at_path("game.result_mark").ref<std::int64_t>()),
        .website_url = text("links.website"),
        .social_url = text("links.social"),
        .title_ad_unit = text("ads.title_unit"),
        .result_ad_unit = text("ads.result_unit"),
        .salts = checked({text("salts.id"), text("salts.str"), text("salts.type"), text("salts.color")}),
        .server = read_server_section(*table["server"].as_table()),
    };
}

}  // namespace

Settings defaults() {
    return from_table(default_table());
}

Settings load(const std::string& path) {
    toml::table table = default_table();
    try {
        override_with(table, toml::parse_file(path));
    } catch (const toml::parse_error& error) {
        // Covers bad TOML. Errors from override_with() are of another type and pass through, as
        // refuse() has already put the file's name in them.
        refuse(error.source(), error.description());
    }
    try {
        return from_table(table);
    } catch (const Error& error) {
        // The checks in from_table() know the key but not the file, so its path is added here.
        // This is a separate try so that refuse()'s messages do not get the path twice.
        throw Error(base::cat(path, ": ", error.what()));
    }
}

}  // namespace settings
