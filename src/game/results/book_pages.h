// Turning the pages of the diary and of the records, which are both a stack of clips "mc_p1",
// "mc_p2", ... with a page text and a pair of arrows.
#pragma once

#include <array>
#include <string_view>

#include "stage/element.h"

namespace results {

struct Book {
    int pages;
    std::array<std::string_view, 2> back;  // an arrow and its tap area
    std::array<std::string_view, 2> forward;
};

// Shows only that page, and the arrows that lead somewhere.
void show_book_page(stage::Element& window, const Book& book, int page);

}  // namespace results
