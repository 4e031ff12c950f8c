/*
 * Makes one page clip visible and hides the rest, with back arrows from page 2 on and forward
 * arrows before the last; `page` must lie within 1 to `book.pages`.
 */
#include "game/results/book_pages.h"

#include "base/text.h"

namespace results {

void show_book_page(stage::Element& window, const Book& book, int page) {
    for (int number = 1; number <= book.pages; ++number)
        window.numbered("mc_p", number).set_visible(number == page);
    for (const std::string_view name : book.back) window[name].set_visible(page > 1);
    for (const std::string_view name : book.forward) window[name].set_visible(page < book.pages);
    window["tf_page"].set_text(base::cat(page, " / ", book.pages));
}

}  // namespace results
