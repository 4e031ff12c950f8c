/*
 * Builds a message script by appending lines, each builder returning the script so that calls can
 * be chained. Pages, commands and waits bring a break on both sides, and all breaks go through
 * page_break, which adds none after another.
 */
#include "game/core/script.h"

#include "base/text.h"

using Kind = ScriptLine::Kind;

std::string ScriptLine::notation() const {
    if (kind == Kind::page_break) return "@";
    if (kind == Kind::command) return base::cat("*", code, text);
    if (kind == Kind::wait) return base::cat("t", wait_ms);
    return text;
}

Script& Script::say(std::string text) {
    if (!text.empty()) lines.push_back({.kind = Kind::text, .text = std::move(text)});
    return *this;
}

Script& Script::say(std::initializer_list<std::string> texts) {
    for (const std::string& text : texts) say(text);
    return *this;
}

Script& Script::page_break() {
    // An empty script does get a leading break. Command "kb" on one gives "@", "*kb", "@", and a
    // wait of 500 then adds just "t500" and "@".
    if (lines.empty() || lines.back().kind != Kind::page_break) lines.push_back({.kind = Kind::page_break});
    return *this;
}

Script& Script::page(std::string text) {
    return page_break().say(std::move(text)).page_break();
}

Script& Script::page(std::initializer_list<std::string> texts) {
    return page_break().say(texts).page_break();
}

Script& Script::command(std::string_view code, std::string_view argument) {
    page_break();
    lines.push_back({.kind = Kind::command, .text = std::string(argument), .code = std::string(code)});
    return page_break();
}

Script& Script::command(std::string_view code, int argument) {
    return command(code, base::cat(argument));
}

Script& Script::wait(int milliseconds) {
    page_break();
    lines.push_back({.kind = Kind::wait, .wait_ms = milliseconds});
    return page_break();
}

Script& Script::append(const Script& other) {
    for (const ScriptLine& line : other.lines) {
        if (line.kind == Kind::page_break) {
            // A break at the seam merges with one that already ends this script.
            page_break();
        } else {
            lines.push_back(line);
        }
    }
    return *this;
}
