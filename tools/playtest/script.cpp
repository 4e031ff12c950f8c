/*
 * Reads a script line by line, splits each into a command name, one argument and the remaining
 * text, and looks the name up in a table of small functions that act on the driver. Both ways of
 * running a script share one loop and differ in what `restart` does: one refuses it, the other
 * replaces the game. An error in a line ends the script, and the loop adds the line number to its
 * message.
 */
#include "tools/playtest/script.h"

#include <functional>
#include <istream>
#include <map>
#include <ostream>

#include "base/number.h"
#include "base/text.h"
#include "game/saves/save_record.h"
#include "tools/playtest/moves.h"

namespace playtest {
namespace {

// One line: "type win_title.mc_d1.tf_mei なぎ さ" has the argument "win_title…" and the rest "なぎ さ".
struct Line {
    Driver& driver;
    std::ostream& out;
    std::string argument;
    std::string rest;
};

std::string take_word(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    // The last word has no space after it, so the minimum keeps the cut within the text: "get x"
    // loses four characters, then one. Two spaces in a row give an empty word.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return std::string(word);
}

int whole_number(const std::string& text) {
    const auto number = base::parse_int(text);
    if (!number || *number < 0) throw std::runtime_error("'" + text + "' is not a whole number");
    return *number;
}

stage::Key key_named(const std::string& name) {
    if (name == "back") return stage::Key::back;
    if (name == "enter") return stage::Key::enter;
    throw std::runtime_error("the keys are back and enter");
}

void print_lines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out << line << "\n";
}

// The functions capture nothing, which lets them be stored as plain pointers; all they need comes
// in the Line.
const std::map<std::string, void (*)(const Line&)> commands = {
    {"tap", [](const Line& l) { l.driver.tap(l.argument); }},
    {"type", [](const Line& l) { l.driver.type(l.argument, l.rest); }},
    {"key", [](const Line& l) { l.driver.key(key_named(l.argument)); }},
    {"wait", [](const Line& l) { l.driver.wait(whole_number(l.argument)); }},
    {"settle", [](const Line& l) { l.driver.settle(); }},
    {"targets", [](const Line& l) { print_lines(l.out, l.driver.targets()); }},
    {"text", [](const Line& l) { l.out << l.driver.text(l.argument) << "\n"; }},
    {"get", [](const Line& l) { l.out << saves::field_as_json(l.driver.g, l.argument) << "\n"; }},
    {"set", [](const Line& l) { saves::set_field_from_json(l.driver.g, l.argument, l.rest); }},
    {"shot", [](const Line& l) { l.driver.shot(l.argument, l.rest.empty() ? 1 : whole_number(l.rest)); }},
    {"title", [](const Line& l) { reach_title(l.driver); }},
    {"start", [](const Line& l) { start_run(l.driver, l.argument.empty() ? 1 : whole_number(l.argument)); }},
    {"read", [](const Line& l) { l.out << read_messages(l.driver) << "\n"; }},
};

// `restart` gives the game on which the lines after it run, or throws when there can be no other.
void run_lines(Driver* driver, const std::function<Driver*()>& restart, std::istream& script,
               std::ostream& out) {
    driver->launch();
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the script as written.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        try {
            // Handled here and not in the table, because it changes which driver the loop uses.
            // The match is exact: with anything after the word, the line goes to the table and is
            // unknown there.
            if (line == "restart") {
                driver = restart();
                driver->launch();
            } else {
                run_command(*driver, line, out);
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(base::cat("line ", number, ": ", error.what()));
        }
        // Shows the output of each finished line even if a later one stops the script.
        out.flush();
    }
}

}  // namespace

void run_command(Driver& driver, std::string_view text, std::ostream& out) {
    const std::string name = take_word(text);
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("unknown command '" + name + "'");
    std::string argument = take_word(text);
    // By now the text holds only what follows the argument, with its inner spaces kept, as a typed
    // name may need.
    command->second({driver, out, std::move(argument), std::string(text)});
}

void run_script(Driver& driver, std::istream& script, std::ostream& out) {
    run_lines(
        &driver, []() -> Driver* { throw std::runtime_error("only a game of the script's own can restart"); },
        script, out);
}

void run_script(const Options& options, std::istream& script, std::ostream& out) {
    // Declared before the driver and so destroyed after it: the folder object outlives each game
    // that may use its path.
    ScratchFolder scratch;
    Options on_one_folder = options;
    // Filled in once, before the first game, so that a restarted game finds the same data.
    if (on_one_folder.data_dir.empty()) on_one_folder.data_dir = scratch.path().string();
    auto driver = std::make_unique<Driver>(on_one_folder);
    run_lines(
        driver.get(),
        [&] {
            // The old game must end before the new one is built; assignment alone would construct
            // the second while the first still existed on the same data.
            driver.reset();
            driver = std::make_unique<Driver>(on_one_folder);
            return driver.get();
        },
        script, out);
}

}  // namespace playtest
