// Random bytes seldom get past the first field of a record, so a target may instead apply its input as
// edits to a good text: each edit is two bytes of position, then the bytes that replace as many there.
// Edits are separated by a byte that UTF-8 never uses.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace fuzzing {

inline std::string edited(std::string text, std::string_view edits) {
    if (text.empty()) return text;
    for (const std::string& edit : base::split(edits, "\xff")) {
        if (edit.size() < 2) continue;
        const auto high = static_cast<unsigned char>(edit[0]);
        const auto low = static_cast<unsigned char>(edit[1]);
        const std::size_t at = (high * 256u + low) * 37u % text.size();
        text.replace(at, edit.size() - 2, edit.substr(2));
    }
    return text;
}

}  // namespace fuzzing
