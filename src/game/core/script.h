// A message script: the text that a command shows, with the commands and waits that run between
// its pages. Every line knows its kind, so no name or other outside text can turn into a command.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

struct ScriptLine {
    enum class Kind { text, page_break, command, wait };

    Kind kind = Kind::text;
    std::string text;  // what is shown, or a command's argument
    std::string code;  // a command's two-character code
    int wait_ms = 0;

    // The line in script notation ("@", "*kb", "t500"), for traces and tests. It is never parsed.
    std::string notation() const;

    bool operator==(const ScriptLine&) const = default;
    FIELDS(kind, text, code, wait_ms)
};

struct Script {
    std::vector<ScriptLine> lines;

    // Lines of text share a page until it is full or broken. An empty text adds nothing.
    Script& say(std::string text);
    Script& say(std::initializer_list<std::string> texts);
    Script& page_break();

    // A page break, the texts, and another page break.
    Script& page(std::string text);
    Script& page(std::initializer_list<std::string> texts);

    // Commands and waits always stand on a page of their own: they bring their page breaks.
    Script& command(std::string_view code, std::string_view argument = {});
    Script& command(std::string_view code, int argument);
    Script& wait(int milliseconds);

    Script& append(const Script& other);

    bool empty() const { return lines.empty(); }
    void clear() { lines.clear(); }

    bool operator==(const Script&) const = default;
    FIELDS(lines)
};
