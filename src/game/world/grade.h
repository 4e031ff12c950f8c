// A one-word verdict in the status area, drawn in a colour that says how good it is.
#pragma once

#include <string>
#include <string_view>

#include "stage/element.h"

namespace world {

struct Grade {
    static constexpr stage::Color blue{0xB8D6FF};
    static constexpr stage::Color white{0xFFFFFF};
    static constexpr stage::Color yellow{0xFFFAB8};
    static constexpr stage::Color orange{0xFFD3B8};
    static constexpr stage::Color red{0xFFBFB8};

    std::string_view word;
    stage::Color color;
};

inline void show_grade(stage::Element& field, const Grade& grade) {
    field.set_text_color(grade.color);
    field.set_text(std::string(grade.word));
}

}  // namespace world
