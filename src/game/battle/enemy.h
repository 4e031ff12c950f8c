// Who she is fighting: an animal (which includes the story's people and machines), a rival girl, or the
// phantom of another player's heroine raised at the altar.
#pragma once

#include <map>
#include <string>

struct GameRoot;
struct RivalRecord;

namespace battle {

enum class EnemyKind { animal, rival, phantom };

EnemyKind enemy_kind(const GameRoot& g);

// Only during a rival's fight.
RivalRecord& rival_in_fight(GameRoot& g);

void grow_by_a_day(RivalRecord& rival);

// The best three carry rations, and grow whenever another is beaten.
bool is_top_ranked(const RivalRecord& rival);

// Writes the enemy's names and values into `g_object`, and its weapon affinities.
void muster_enemy(GameRoot& g);

// The factor on damage done to it with a weapon type.
double affinity(const GameRoot& g, int armo_type);

// 1 for every weapon type and for none: nothing strikes harder or softer.
std::map<std::string, double> even_affinities();

inline constexpr int bare_hands_type = 11;

}  // namespace battle
