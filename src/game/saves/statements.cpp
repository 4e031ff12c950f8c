/*
 * Hands the statements to the database as one transaction and passes on only whether it worked, if
 * the caller gave a callback.
 */
#include "game/saves/statements.h"

#include "game/core/game_root.h"

namespace saves {

void run_statements(GameRoot& g, std::vector<platform::Statement> statements, Done done) {
    g.platform.database.transaction(std::move(statements),
                                    [done = std::move(done)](const platform::SqlResult& result) {
                                        if (done) done(result.ok);
                                    });
}

}  // namespace saves
