// The player's account as the server sends it, at start-up and after a data transfer.
#pragma once

#include "game/core/state/server_client.h"

namespace protocol {
class Form;
}

namespace server_client {

// Counts joined by blanks, from grade S down.
GradeCounts parse_grade_counts(std::string_view text);

// From `standard_rec`, `pro_rec` and `prank_his`, with the balance of `standard_rec`.
LifetimeRecord parse_lifetime_record(const protocol::Form& reply);

// Takes a best rank that `fixed_rank_info` confirms. False when it names none.
bool take_confirmed_rank(LifetimeRecord& record, const protocol::Form& reply);

// The survival rate and the average score; both are 0 before the first scored run.
void update_averages(LifetimeRecord& record);

// `res`, `get_jkp`, `eva`, `eva_dat` and `login_cum_num`. The lifetime record must be in place, and
// the login bonus is the caller's to work out.
void take_account_news(PlayerAccount& account, const protocol::Form& reply);

// Looks the total score up in `eva_dat`. Nothing happens without a table or a total.
void update_provisional_score(PlayerAccount& account);

}  // namespace server_client
