// The island as the server hands it out: the masters and tuning values of content/, compiled into
// the texts that travel in the replies, and the few facts that the server itself needs.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

namespace server::content {

// One value each for stamina, strength, agility, dexterity and cooking.
using Abilities = std::array<double, 5>;

// What a typical run looks like, for a server that has not seen enough real ones.
struct Averages {
    Abilities growth_per_day{};  // `av` 0 to 4
    double heroine_score = 0;    // `av` 5, per day
    double escape_day = 0;       // `av` 6
    Abilities maxima{};          // `av` 9 to 13
    Abilities highest{};         // `ma`, each above its average
};

struct FullName {
    std::string family;
    std::string given;
};

struct BattleStats {
    int stamina = 0;
    int strength = 0;
    int agility = 0;
};

// The girls of real runs are numbered from here, the invented ones below it.
constexpr int first_real_girl = 1000;

// An invented past run. It stands in for a real one as a rival, a story girl or remains.
struct Girl {
    int number = 0;  // permanent, from 1, unique over all three lists; end codes and diaries hold it
    FullName name;
    int club = 0;
    int title = 0;
    int days = 0;
    BattleStats at_start;
    BattleStats at_end;
    int weapon = 0;  // item ids, 0 for none
    int armour = 0;
};

struct StartingItem {
    int number = 0;
    int item = 0;
    int cost = 0;
    bool hidden = false;  // offered only once unlocked
    bool safety_only = false;
};

struct Content {
    // Whole values of the start-up reply, named after their keys and not yet URL-encoded.
    std::string item;
    std::string animal;
    std::string encount;
    std::string config;
    std::string shimei;
    std::string stickers;
    std::string additem;
    std::string del_item_str;

    Averages averages;
    std::vector<FullName> names;  // the pairs of `shimei`
    std::vector<StartingItem> starting_items;
    int sticker_count = 0;  // sticker ids run from 1 to this
    std::set<int> weapons;  // the equipment that a scored run can come to own
    std::set<int> armours;

    std::vector<Girl> rivals;       // strongest first
    std::vector<Girl> story_girls;  // met with their `at_end` values
    std::vector<Girl> remains;      // only number, name and equipment are set
};

// The content compiled into this binary. The first call compiles it; any thread may call.
const Content& builtin();

}  // namespace server::content
