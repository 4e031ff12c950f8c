// Plays the game without a window, for tests and screenshots.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/monkey_command.h"
#include "playtest/script.h"

namespace {

void run_script_file(const playtest::Options& options, const std::string& path) {
    std::ifstream file;
    if (path != "-") file.open(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    playtest::run_script(options, path == "-" ? std::cin : file, std::cout);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App cli("Plays しおかぜ日記 without a window, on a virtual clock.", "playtest");
    playtest::Options options;
    cli.add_option("--seed", options.seed, "One seed gives one game");
    cli.add_option("--data-dir", options.data_dir, "Keep the data here, not in a scratch folder");
    cli.add_option("--server", options.settings.server_url, "Use this server, not the built-in one");
    cli.require_subcommand(1);

    std::string script_file;
    cli.add_subcommand("script", "Run one command a line")
        ->callback([&] { run_script_file(options, script_file); })
        ->add_option("file", script_file, "The script, or - for standard input")
        ->required();
    playtest::add_monkey_command(cli);
    CLI11_PARSE(cli, argc, argv);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << "\n";
    return 1;
}
