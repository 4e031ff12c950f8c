// The JK points that the game shows and the server checks, so both must reckon them alike.
#pragma once

namespace protocol {

constexpr int restart_price = 4000;
constexpr int title_reward = 100;

// What a finished run earns, from 13 to 500.
int points_for_run(int total_score, bool escaped, int days);

// The bonus for launching the game on so many days in a row.
int login_bonus(int days_in_a_row);

}  // namespace protocol
