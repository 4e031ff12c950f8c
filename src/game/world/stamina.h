// Stamina guards let an action pay its costs first and take them back when it would leave her with
// nothing. The digestion queues turn meals into the need for a toilet.
#pragma once

#include <optional>
#include <string>

struct GameRoot;

namespace world {

enum class Effort { craft = 1, cook, shout, fish, check_traps, turn_back };

// Call before the costs are paid.
void keep_vitals(GameRoot& g);

// Call after them. It empties the script; on false the refusal is playing and the caller must stop.
bool 残存体力チェック(GameRoot& g, Effort effort);

// Pays the costs of a bath itself, and does not empty the script.
bool 行動可能チェック_入浴(GameRoot& g, int stamina, int moisture, int sleep);

// The same without a word of refusal.
bool try_bath_costs(GameRoot& g, int stamina, int moisture, int sleep);

void 腹中チェック_time(GameRoot& g, int minutes);

// Spent stamina burns food before it is digested.
void 腹中チェック_val(GameRoot& g, double amount);

// The picture of a hit that has not been applied yet ("s1" to "s4", "l1" to "l3", "h1"), if any.
// A hard hit also gives stamina experience. `strip_plus_p` is added to the chance.
std::optional<std::string> 中破表示判定(GameRoot& g, int damage, int strip_plus_p);

}  // namespace world
