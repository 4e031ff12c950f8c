/*
 * Turns a plan into photographs and a list of what looks wrong in them. tours_of first expands the
 * whole plan into flat lists of lines, one for each tour. walk then plays a list on a Driver of
 * its own, handling photographs, show, hide and relaunch itself and passing the other lines to
 * run_command. One Photographer serves all the tours, so its memory of faults already reported
 * spans the whole run. Everything ends up in a single GalleryReport, including the photographs
 * that a failed tour did not get to.
 */
#include "tools/playtest/gallery.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "base/bundle.h"
#include "base/text.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

// The lines are ready to run: `do` and `each` have been replaced by what they stand for.
struct Tour {
    std::string name;
    std::vector<std::string> lines;
};

// "{}" in a pattern stands for the number as it is written, "{2}" for it in two digits.
std::string with_number(std::string pattern, const std::string& number) {
    // The number stays text, so "picture_{2}" with 7 gives picture_07, with 42 picture_42.
    for (const auto& [mark, text] :
         {std::pair<std::string, std::string>{"{2}", number.size() < 2 ? "0" + number : number},
          {"{}", number}}) {
        // The search goes on behind the inserted text, so a replacement is never itself searched
        // for marks.
        for (auto at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + text.size()))
            pattern.replace(at, mark.size(), text);
    }
    return pattern;
}

// `each PATH NAME N...`: show, photograph and hide again, for every N.
void add_each(std::vector<std::string>& lines, const std::string& line) {
    // Skips "each ". From `each a.mc{} bg_{} 0 1` come six lines: show a.mc0, = bg_0, hide a.mc0,
    // then the same for 1. Without numbers nothing is added.
    std::istringstream words(line.substr(5));
    std::string path, name;
    if (!(words >> path >> name)) throw std::runtime_error("each needs a path, a name and numbers: " + line);
    for (std::string number; words >> number;) {
        const std::string element = with_number(path, number);
        lines.push_back("show " + element);
        lines.push_back("= " + with_number(name, number));
        lines.push_back("hide " + element);
    }
}

std::vector<Tour> tours_of(std::string_view plan) {
    std::vector<Tour> tours;
    std::map<std::string, std::vector<std::string>> steps;
    std::vector<std::string>* adding_to = nullptr;
    // The shared steps are read first, so that a `do` in the plan finds them already defined.
    std::istringstream lines{base::cat(gallery_steps, "\n", plan)};
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] == '#') continue;
        line.erase(0, start);
        if (line.starts_with("tour ")) {
            // Growing tours can move the earlier ones, but adding_to is replaced in the same
            // statement. Pointers into the map of steps stay valid as it grows.
            adding_to = &tours.emplace_back(Tour{line.substr(5), {}}).lines;
        } else if (line.starts_with("steps ")) {
            adding_to = &steps[line.substr(6)];
        } else if (!adding_to) {
            throw std::runtime_error("a gallery plan starts with a tour or steps: " + line);
        } else if (line.starts_with("do ")) {
            const auto named = steps.find(line.substr(3));
            // The lines are copied as they are at this point, so steps must be complete above
            // their use. Steps may themselves use `do`: long_run ends with the lines of resume.
            if (named == steps.end())
                throw std::runtime_error("no steps named " + line.substr(3) + " before");
            adding_to->insert(adding_to->end(), named->second.begin(), named->second.end());
        } else if (line.starts_with("each ")) {
            add_each(*adding_to, line);
        } else {
            adding_to->push_back(line);
        }
    }
    return tours;
}

std::string photo_name(const std::string& line) {
    return line.starts_with("= ") ? line.substr(2) : std::string();
}

void visit_on_screen(stage::Element& element, const std::function<void(stage::Element&)>& visit) {
    if (!element.showing()) return;
    visit(element);
    for (const auto& child : element.children()) visit_on_screen(*child, visit);
}

// The pictures on screen that the game does not hold, each once.
std::vector<std::string> absent_pictures(Driver& driver) {
    std::set<std::string> absent;
    visit_on_screen(driver.g.stage.root(), [&](stage::Element& element) {
        if (element.kind() != stage::Element::Kind::picture || element.picture().empty()) return;
        if (!base::find_file(bundled::pictures(), element.picture() + ".svg"))
            absent.insert(element.picture());
    });
    return {absent.begin(), absent.end()};
}

// As for ordinary text on the web.
constexpr double least_contrast = 4.5;

// Small, faint and cramped fields and missing pictures are reported once, under the first
// photograph that shows them; overflowing texts are reported for every photograph. It keeps
// references to the options and the report, which must outlive it.
class Photographer {
public:
    Photographer(const GalleryOptions& options, GalleryReport& report) : options_(options), report_(report) {
        if (!options_.folder.empty()) std::filesystem::create_directories(options_.folder);
    }

    void take(Driver& driver, const std::string& name) {
        if (!options_.folder.empty()) {
            const std::filesystem::path folder(options_.folder);
            driver.shot((folder / (name + ".png")).string(), 1);
            if (options_.double_size) driver.shot((folder / (name + "@2x.png")).string(), 2);
        }
        // The name is listed even when there is no folder and no file was written.
        report_.written.push_back(name);
        for (const std::string& field : driver.overflowing_texts())
            report_.overflowing.push_back(base::cat(name, ": ", field));
        for (const std::string& field : driver.small_texts()) {
            if (seen_small_.insert(field).second) report_.small.push_back(base::cat(name, ": ", field));
        }
        for (const Driver::TextInSight& text : driver.text_contrasts()) {
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.2f", text.contrast);
            const std::string line = base::cat(name, ": ", text.path, ": ", text.text, ": ", ratio);
            if (text.contrast < lowest_contrast_) {
                lowest_contrast_ = text.contrast;
                report_.lowest_contrast = line;
            }
            // Keyed by path and text, so a field that turns faint with other words is reported
            // again.
            if (text.contrast < least_contrast && seen_low_.insert(text.path + text.text).second)
                report_.low_contrast.push_back(line);
        }
        for (const std::string& target : driver.small_targets()) {
            if (seen_cramped_.insert(target).second) report_.cramped.push_back(base::cat(name, ": ", target));
        }
        for (const std::string& picture : absent_pictures(driver)) {
            if (seen_missing_.insert(picture).second)
                report_.missing_pictures.push_back(base::cat(name, ": ", picture));
        }
    }

private:
    const GalleryOptions& options_;
    GalleryReport& report_;
    std::set<std::string> seen_missing_;
    std::set<std::string> seen_small_;
    std::set<std::string> seen_low_;  // path and text
    std::set<std::string> seen_cramped_;
    // Above 21, the ratio of black on white, so the first text measured always replaces it.
    double lowest_contrast_ = 22;
};

void walk(Options options, const Tour& tour, Photographer& photographer, GalleryReport& report) {
    // Each tour keeps its data in a folder of its own, so that it can quit and start again on its save.
    const ScratchFolder data;
    if (options.data_dir.empty()) options.data_dir = data.path().string();
    // Declared after data, so the game is gone before its folder is deleted.
    std::optional<Driver> driver;
    std::ostringstream ignored;
    for (std::size_t at = 0; at < tour.lines.size(); ++at) {
        const std::string& line = tour.lines[at];
        try {
            // The first launch happens inside the try, so a game that fails to start is reported
            // like any failed line. A relaunch destroys the old game before the new one opens the
            // same folder.
            if (at == 0 || line == "relaunch") {
                driver.reset();
                driver.emplace(options);
                driver->launch();
            }
            if (const std::string name = photo_name(line); !name.empty()) {
                photographer.take(*driver, name);
            } else if (line.starts_with("show ")) {
                driver->element(line.substr(5)).show();
            } else if (line.starts_with("hide ")) {
                driver->element(line.substr(5)).hide();
            } else if (line != "relaunch") {
                run_command(*driver, line, ignored);
            }
        } catch (const std::exception& error) {
            // What follows in this tour depended on this line, so none of it is reached.
            const std::string why = base::cat("tour ", tour.name, ", '", line, "': ", error.what());
            // Starts at the failed line itself, which may be a photograph too.
            for (std::size_t rest = at; rest < tour.lines.size(); ++rest) {
                const std::string name = photo_name(tour.lines[rest]);
                if (!name.empty()) report.unreached.push_back(base::cat(name, ": ", why));
            }
            return;
        }
    }
}

}  // namespace

GalleryReport run_gallery(const Options& options, const GalleryOptions& gallery, std::string_view plan) {
    GalleryReport report;
    Photographer photographer(gallery, report);
    const std::vector<Tour> tours = tours_of(plan);
    // Checked before any tour is played, so a misspelt name fails at once.
    for (const std::string& wanted : gallery.tours) {
        if (std::none_of(tours.begin(), tours.end(), [&](const Tour& tour) { return tour.name == wanted; }))
            throw std::runtime_error("the gallery has no tour named " + wanted);
    }
    for (const Tour& tour : tours) {
        // Chosen tours run in the order of the plan, not in the order they were asked for.
        const bool wanted = gallery.tours.empty() || std::find(gallery.tours.begin(), gallery.tours.end(),
                                                               tour.name) != gallery.tours.end();
        if (wanted) walk(options, tour, photographer, report);
    }
    return report;
}

}  // namespace playtest
