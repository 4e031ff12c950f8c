/*
 * Asks the database for its reserve when none is held, and runs one of two continuations on the
 * answer.
 */
#include "game/saves/reserve.h"

#include "game/core/game_root.h"
#include "game/ui/trace.h"
#include "platform/database.h"

namespace saves {

void hold_reserve(GameRoot& g, std::function<void()> then, std::function<void()> full) {
    if (g.platform.database.holds_reserve()) return then();
    g.platform.database.take_reserve([&g, then, full](const platform::SqlResult& taken) {
        if (taken.ok) return then();
        ui::tracehis(g, "reserve_not_taken");
        // Without `full`, a full storage also goes on to `then`.
        if (full && g.platform.database.storage_full()) return full();
        then();
    });
}

}  // namespace saves
