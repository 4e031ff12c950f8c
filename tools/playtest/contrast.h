// How well each text on the stage stands out from what is painted behind it, measured on the pixels
// of a photograph the way a reader meets them: a text hidden under a dialog or clipped away is not read.
#pragma once

#include <string>
#include <vector>

#include "desktop/painter.h"

namespace playtest {

struct TextContrast {
    const stage::Element* element = nullptr;
    // The contrast ratio from 1 to 21 that nine in ten of its glyphs' pixels reach, against the pixels
    // under them, or against its outline where it has one.
    double ratio = 21;
    bool translucent = false;  // drawn at less than full opacity
};

std::vector<TextContrast> measure_contrast(desktop::Painter& painter, stage::Stage& stage, double scale = 2);

}  // namespace playtest
