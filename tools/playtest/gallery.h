// A photograph of every screen, window, dialog and picture of the game, reached the way a script reaches
// them: by taps, keys and saved fields, from a new launch for each tour. What a tour cannot reach is listed,
// not fatal, so one missing element or picture costs only the photographs behind it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/playtest/driver.h"

namespace playtest {

// A plan is script lines with seven more of its own:
//   tour NAME       starts a new game, launched and nothing more
//   steps NAME      starts lines that tours below may take up with
//   do NAME         (the steps of `gallery_steps` serve every plan)
//   relaunch        quits the game and launches it again on the same data, as a player does after a save
//   = NAME          photographs the stage as NAME.png, and at twice the size as NAME@2x.png
//   show PATH       makes one element visible, for a picture that only a rare moment of play shows
//   hide PATH       and hides it again
//   each PATH NAME N...  shows, photographs and hides PATH as each N in turn: "{}" in PATH and NAME stands
//                   for N, and "{2}" for N in two digits
// Lines that start with # are comments.
extern const std::string_view gallery_steps;
extern const std::string_view gallery_plan;

struct GalleryReport {
    std::vector<std::string> written;           // the names of the photographs
    std::vector<std::string> unreached;         // "name: why"
    std::vector<std::string> overflowing;       // "name: path: text" of fields whose text does not fit
    std::vector<std::string> small;             // "name: path: text" of fields drawn below 12 units
    std::vector<std::string> low_contrast;      // "name: path: text: ratio" of texts below 4.5:1
    std::vector<std::string> cramped;           // "name: path: width×height" of tap targets under 44 units
    std::string lowest_contrast;                // "name: path: text: ratio" of the faintest text
    std::vector<std::string> missing_pictures;  // "name: picture" shown but not among the pictures
};

struct GalleryOptions {
    std::string folder;              // where the photographs go; none are written when empty
    std::vector<std::string> tours;  // only these; all when empty
    bool double_size = true;         // writes NAME@2x.png beside each
};

GalleryReport run_gallery(const Options& options, const GalleryOptions& gallery,
                          std::string_view plan = gallery_plan);

}  // namespace playtest
