// Builds the creature catalogue and the encounter tables derived from it.
#pragma once

#include <string_view>

struct Masters;

namespace core {

// Appends to the animal side of `masters`, whose items must be there for the drops to be checked.
// Throws MalformedField.
void 動物マスタ生成(Masters& masters, std::string_view text);

}  // namespace core
