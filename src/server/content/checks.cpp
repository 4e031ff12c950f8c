/*
 * Runs the four island checks in turn over one shared list of problems, and separately holds the
 * characters of the content files against the fonts.
 */
#include "server/content/checks.h"

#include "base/text.h"

namespace server::content {

void check_island(const Island& island, Problems& problems) {
    check_fixed_ids(island, problems);
    check_items(island, problems);
    check_buckets(island, problems);
    check_reach(island, problems);
}

void check_glyphs(base::Bundle files, const std::function<bool(char32_t)>& in_fonts, Problems& problems) {
    for (const auto& [path, bytes] : files) {
        Place place{path, 1};
        for (const char32_t character : base::decode_utf8(bytes)) {
            // Line numbers start at 1 and move on only at a newline. Spaces and control characters
            // up to U+0020 need no glyph.
            if (character == U'\n') {
                ++place.line;
            } else if (character > U' ' && !in_fonts(character)) {
                problems.push_back({place, base::cat("the fonts lack ", base::encode_utf8({&character, 1}))});
            }
        }
    }
}

}  // namespace server::content
