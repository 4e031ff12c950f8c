#include "server/store/tally.h"

#include <iterator>
#include <vector>

#include "base/text.h"

namespace server::tally {

std::string band_of(std::string_view total, int shift) {
    if (shift == 0) return std::string(total);
    return base::cat(total, " >> ", shift);
}

std::string rank(std::string_view period, std::string_view total, std::string_view run) {
    // Higher totals: the widest bands above, then in each narrower shift the bands above up to the edge
    // of the wider band that holds the total. Then the equal totals that are ahead.
    std::string sql = "1";
    for (auto shift = shifts.rbegin(); shift != shifts.rend(); ++shift) {
        const std::string band = band_of(total, *shift);
        sql += base::cat("\n  + (SELECT coalesce(sum(count), 0) FROM tally WHERE period = ", period,
                         " AND shift = ", *shift, " AND band > ", band);
        if (shift != shifts.rbegin()) {
            const int wider = *std::prev(shift);
            const std::string bracketed = *shift == 0 ? band : base::cat("(", band, ")");
            sql += base::cat(" AND band <= (", bracketed, " | ", (1 << (wider - *shift)) - 1, ")");
        }
        sql += ")";
    }
    return sql + base::cat("\n  + (SELECT count(*) FROM results WHERE period = ", period,
                           " AND total = ", total, " AND run < ", run, ")");
}

std::string counted_anew() {
    std::vector<std::string> selects;
    for (const int shift : shifts) {
        const std::string band = band_of("total", shift);
        selects.push_back(base::cat("SELECT period, ", shift, ", ", band,
                                    ", count(*) FROM results GROUP BY period, ", band));
    }
    return base::join(selects, "\nUNION ALL ");
}

}  // namespace server::tally
