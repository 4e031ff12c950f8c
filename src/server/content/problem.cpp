/*
 * Joins the problems in the order in which they were added; an empty list gives an empty text.
 */
#include "server/content/problem.h"

#include "base/text.h"

namespace server::content {

std::string describe(const Problems& problems) {
    std::string out;
    for (const auto& [place, reason] : problems) {
        out += base::cat("content/", place.file, ":", place.line, ": ", reason, "\n");
    }
    return out;
}

}  // namespace server::content
