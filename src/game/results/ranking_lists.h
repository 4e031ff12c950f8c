// The ranking lists: those that the server sends, and the player's own best results, which live in
// the local database.
#pragma once

#include "game/core/state/server_client.h"
#include "game/saves/statements.h"

struct GameRoot;

namespace protocol {
class Form;
}

namespace results {

enum class RowNumber { position, run };  // what a row's `no` is to hold

// Replaces the four score rankings, with their diaries.
void take_score_rankings(GameRoot& g, const protocol::Form& reply, RowNumber numbering);
void take_good_players(GameRoot& g, const protocol::Form& reply);

// Reads the table into `g_rankdata.my`, best first.
void loadrankdata(GameRoot& g, saves::Done done);

// Numbers `g_rankdata.my` from 1 and makes the table hold exactly those rows, in one transaction.
void store_own_results(GameRoot& g);
// The same statements, for a transaction that does more.
std::vector<platform::Statement> own_results_statements(GameRoot& g);

// Puts a finished run into `g_rankdata.my` by its score, ten rows at most. Gives its place from 1, or
// 0 when it is not among them.
int enter_own_result(GameRoot& g, RankingRow row);

// A row of the table's columns, without its place, as stored and as read back.
base::SqlParameters own_result_values(const RankingRow& row);
RankingRow own_result_of(const base::SqlRow& stored);

}  // namespace results
