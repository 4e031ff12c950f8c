// The thorough half of the compiler: whether an island that reads well can also be played. It is too
// slow for every start of a server, so a test runs it over the built-in content.
#pragma once

#include <functional>

#include "base/bundle.h"
#include "server/content/island.h"

namespace server::content {

// All of the four checks below. The island must have been read without a problem.
void check_island(const Island& island, Problems& problems);

// The ids that the rules name hold the kind of thing that the rules take them for.
void check_fixed_ids(const Island& island, Problems& problems);

// Each item is of a shape that the game can place, list and use up, wherever it comes from.
void check_items(const Island& island, Problems& problems);

// No draw of the game can meet an empty list.
void check_buckets(const Island& island, Problems& problems);

// Everything can be obtained, and is good for something.
void check_reach(const Island& island, Problems& problems);

void check_glyphs(base::Bundle files, const std::function<bool(char32_t)>& in_fonts, Problems& problems);

}  // namespace server::content
