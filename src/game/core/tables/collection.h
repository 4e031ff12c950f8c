// The categories of the item collection.
#pragma once

#include <string_view>

#include "game/core/table.h"

namespace core {

struct CollectionCategory {
    int ic_type;
    std::string_view rarity;
};

inline constexpr Numbered<CollectionCategory, 1, 29> collection_categories{{{
    {10, "C"},  {20, "U"},  {30, "R"},  {40, "S"},  {50, "H"},  {60, "C"},  {70, "U"},  {80, "R"},
    {90, "S"},  {100, "H"}, {110, "U"}, {120, "R"}, {130, "U"}, {140, "U"}, {150, "R"}, {160, "S"},
    {170, "H"}, {180, "U"}, {190, "R"}, {200, "S"}, {210, "H"}, {220, "U"}, {225, "R"}, {230, "S"},
    {235, "H"}, {300, "U"}, {310, "R"}, {320, "S"}, {400, "-"},
}}};

// The category of an item's `ic_type`, from 1 to 29, or 0 when there is none.
constexpr int ic_type変換obj(int ic_type) {
    for (int category = 1; collection_categories.has(category); ++category) {
        if (collection_categories[category].ic_type == ic_type) return category;
    }
    return 0;
}

}  // namespace core
