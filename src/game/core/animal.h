// One entry of the creature catalogue that the server sends at start-up: animals, and the people and
// vehicles that a battle treats like them.
#pragma once

#include <string>
#include <vector>

#include "game/core/item.h"

struct AnimalMasterRecord : Toxins {
    AnimalId id = 0;
    std::string name;
    std::string name0;    // the name in battle and death texts
    std::string bat_mes;  // how it attacks, after its name and "が"
    std::string end_mes;  // how it kills, between "に" and "死亡"
    int hp = 0;
    int st = 0;
    int ag = 0;
    struct Experience {
        int hp = 0;
        int st = 0;
        int ag = 0;
    } exp;
    std::vector<ItemChance> drop_item;
    bool big = false;  // counts as a beast for the end-of-game title
    bool 災害時出現 = false;

    int trap = 0;  // the trap type that catches it
    bool trap_only = false;
    std::vector<ItemChance> 罠drop;

    // The weapon types that strike it with the factor 2, 1.5, 0.75 and 0.5.
    std::vector<int> armo_lplus;
    std::vector<int> armo_splus;
    std::vector<int> armo_sminus;
    std::vector<int> armo_lminus;
};
