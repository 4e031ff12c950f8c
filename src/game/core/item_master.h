// Builds the item catalogue and the tables derived from it.
#pragma once

#include <string_view>

struct Masters;

namespace core {

// Appends to the item side of `masters`. Throws MalformedField.
void アイテムマスタ生成(Masters& masters, std::string_view text);

}  // namespace core
