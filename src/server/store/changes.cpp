/*
 * Reads the log of changed results from a given transaction number on, and trims it. The horizon
 * that one reading returns is where the next should start.
 */
#include "server/store/rows.h"

namespace server {

Changes Store::changes_since(std::optional<std::int64_t> horizon) {
    Changes changes;
    // The oldest transaction still running, asked for before the rows. If 90 runs while 92
    // commits, the horizon stays 90, so the next reading still catches 90.
    changes.horizon = db_->run("SELECT pg_snapshot_xmin(pg_current_snapshot())::text::bigint AS horizon")
                          .front()["horizon"]
                          .integer();
    if (!horizon) return changes;
    // Read in a snapshot of their own, which may be later than the horizon's: then more is read again.
    for (const base::SqlRow& row : db_->run(R"sql(
        SELECT id, xact::text::bigint AS xact, period, total, survival, heroine, speed
        FROM changes WHERE xact >= @horizon::text::xid8 ORDER BY id)sql",
                                            {{"@horizon", *horizon}})) {
        Change change{.id = row["id"].integer(), .transaction = row["xact"].integer()};
        // A row without a period records a change of the girls and has no scores.
        if (!row["period"].is_null()) {
            change.period = row["period"].as_int();
            change.scores = scores_from(row);
        }
        changes.list.push_back(change);
    }
    return changes;
}

void Store::forget_changes_before(std::int64_t horizon) {
    db_->run("DELETE FROM changes WHERE xact < @horizon::text::xid8", {{"@horizon", horizon}});
}

}  // namespace server
