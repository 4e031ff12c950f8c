// The check boxes of the wizard and of the starting-item list.
#pragma once

#include "stage/element.h"

namespace title {

inline void set_ticked(stage::Element& box, bool ticked) {
    box.go_to(ticked ? 2 : 1);
}

}  // namespace title
