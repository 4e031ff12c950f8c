// NEW badges and check marks that are laid over a panel while it is open, numbered from 1.
#pragma once

#include <string_view>

#include "stage/element.h"

namespace craft {

struct MarkKind {
    std::string_view symbol;
    std::string_view name;    // before its number
    std::string_view anchor;  // the element of a button or row that says where it goes
};

inline constexpr MarkKind new_mark{"newopen", "mc_new_", "at_new"};
inline constexpr MarkKind check_mark{"checkMC", "ch_", "at_check"};

stage::Element& add_mark(stage::Element& panel, const MarkKind& kind, int number, stage::Element& marked);

// Removes the marks numbered up to `count`, and sets it to 0.
void remove_marks(stage::Element& panel, const MarkKind& kind, int& count);

}  // namespace craft
