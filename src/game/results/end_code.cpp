/*
 * Converts an end code to and from its digits by fixed positions, so text() and parse() must
 * change together: an escape by raft is 11, 0000, 1, or "1100001".
 */
#include "game/results/end_code.h"

#include "base/number.h"
#include "base/text.h"
#include "game/core/format.h"

namespace results {

std::string EndCode::text() const {
    return base::cat(core::桁変換2(end_id, 2), core::桁変換2(opponent, 4), base::code(kind));
}

std::optional<EndCode> EndCode::parse(std::string_view text) {
    // Length and digits are checked first, so to_int below receives nothing but digits. The last
    // digit may exceed 1 and is kept as it is.
    if (text.size() != 7 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return EndCode{base::to_int(text.substr(0, 2)), base::to_int(text.substr(2, 4)),
                   static_cast<Kind>(base::to_int(text.substr(6)))};
}

}  // namespace results
