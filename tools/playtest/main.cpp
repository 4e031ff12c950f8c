// Plays the game without a window, for tests and screenshots.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "protocol/points.h"
#include "tools/playtest/gallery.h"
#include "tools/playtest/monkey_command.h"
#include "tools/playtest/script.h"
#include "tools/playtest/survive.h"

namespace {

// Reads the command line and hands each subcommand to the playtest or protocol code, printing what
// comes back. The variables in main are bound to the command line by reference, so a callback sees
// their parsed values when it runs inside the parse. Only the gallery callback sets the exit
// status. Other failures travel as exceptions to the handler around main.
void run_script_file(const playtest::Options& options, const std::string& path) {
    std::ifstream file;
    if (path != "-") file.open(path);
    // A stream that was never opened carries no failure flag, so - passes this check and only a
    // real path that did not open throws.
    if (!file) throw std::runtime_error("cannot read " + path);
    playtest::run_script(options, path == "-" ? std::cin : file, std::cout);
}

void print_list(const char* heading, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::cout << heading << " (" << lines.size() << "):\n";
    for (const std::string& line : lines) std::cout << "  " << line << "\n";
}

int run_gallery(const playtest::Options& options, const playtest::GalleryOptions& gallery,
                const std::string& plan_file) {
    // The built-in plan is the default; a plan file replaces it whole and is never merged with it.
    std::string plan(playtest::gallery_plan);
    if (!plan_file.empty()) {
        std::ifstream file(plan_file);
        if (!file) throw std::runtime_error("cannot read " + plan_file);
        plan.assign(std::istreambuf_iterator<char>(file), {});
    }
    // The qualifier matters: a bare run_gallery would call this function again and take the plan's
    // text for a file name.
    const playtest::GalleryReport report = playtest::run_gallery(options, gallery, plan);
    std::cout << report.written.size() << " screens photographed in " << gallery.folder << "\n";
    print_list("not reached", report.unreached);
    print_list("text that does not fit", report.overflowing);
    print_list("text smaller than 12 units", report.small);
    print_list("text with a contrast below 4.5:1", report.low_contrast);
    print_list("tap targets smaller than 44 units", report.cramped);
    if (!report.lowest_contrast.empty()) std::cout << "lowest contrast: " << report.lowest_contrast << "\n";
    print_list("pictures not drawn yet", report.missing_pictures);
    // Missing pictures are printed but left out of the verdict: a report with 3 missing pictures
    // and nothing else gives 0, while one text that is too small gives 2.
    const bool passes = report.unreached.empty() && report.overflowing.empty() && report.small.empty() &&
                        report.low_contrast.empty() && report.cramped.empty();
    return passes ? 0 : 2;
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
    // The callback hangs on the subcommand, while required applies to the file option that
    // add_option returns.
    cli.add_subcommand("script", "Run one command a line")
        ->callback([&] { run_script_file(options, script_file); })
        ->add_option("file", script_file, "The script, or - for standard input")
        ->required();

    playtest::GalleryOptions gallery;
    std::string plan_file;
    int status = 0;
    bool single_size = false;
    auto* const gallery_command = cli.add_subcommand(
        "gallery",
        "Photograph every screen, window, dialog and picture, each as NAME.png at 1x and NAME@2x.png at 2x, "
        "and list what could not be reached, text that does not fit, is drawn below 12 units or has a contrast below 4.5:1 "
        "with what lies behind it, tap targets under 44 units, and pictures not drawn yet. Exits with 2 on any of "
        "these but the pictures");
    gallery_command->add_option("dir", gallery.folder, "The folder for the photographs")->required();
    gallery_command->add_option("--tour", gallery.tours, "Only these tours of the plan");
    gallery_command->add_option("--plan", plan_file, "A plan of tours in place of the game's own");
    gallery_command->add_flag("--single", single_size, "Leave out the photographs at 2x");
    gallery_command->callback([&] {
        // The flag is worded the other way round from the field, and is known only once parsing is
        // done, so it is turned over here.
        gallery.double_size = !single_size;
        status = run_gallery(options, gallery, plan_file);
    });
    int total_score = 0;
    int days = 0;
    bool escaped = false;
    auto* const points_command =
        cli.add_subcommand("points", "Print the JK points that a finished run earns on the server");
    points_command->add_option("total", total_score, "Its total score")->required();
    points_command->add_option("days", days, "The days that it lasted")->required();
    points_command->add_flag("--escaped", escaped, "It ended in an escape");
    points_command->callback(
        [&] { std::cout << protocol::points_for_run(total_score, escaped, days) << "\n"; });
    // These two are given neither options nor status, so status stays 0 for them.
    playtest::add_survive_command(cli);
    playtest::add_monkey_command(cli);
    // The callbacks run in here, so status must be read afterwards. The macro itself returns from
    // main on help or a usage error; other exceptions reach the handler below and give 1.
    CLI11_PARSE(cli, argc, argv);
    return status;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << "\n";
    return 1;
}
