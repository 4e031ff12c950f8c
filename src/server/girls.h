// The other girls on the island: the story girl at the altar, and the rivals and remains of the rival
// mode. They come from players' finished runs; authored ones fill in until there are enough.
#pragma once

#include <string>
#include <vector>

#include "server/chance.h"
#include "server/content/content.h"
#include "server/store/store.h"

namespace server {

// Authored girls are listed as players with ids from here on, so real ids stay below it.
constexpr int first_authored_user = 9'990'000;

// Every girl that a result or a diary can cite.
std::vector<StoryGirl> all_story_girls(Store& store, const content::Content& content);

// The number of the newest real girl, or 0.
int newest_story_girl(Store& store);

// The most that a heroine's maximum stamina, strength and agility can have come to after so many days, by
// the rules of growth.
struct AbilityCeiling {
    int stamina = 0;
    int strength = 0;
    int agility = 0;
};
AbilityCeiling ability_ceiling(int days);

// Whether a victory is one that the run can have won: over the girl whom it was handed, with abilities
// that its days allow and equipment that a scored run can own.
bool is_reachable(const Run& run, const Result& result, int defeated, const StoryGirl& victor,
                  const content::Content& content);

// Lets the heroine who defeated the story girl succeed her, when her victory is reachable, her player has
// placed no other girl that day and numbers are left. Returns whether she did.
bool enshrine(Store& store, const content::Content& content, const Run& run, const Result& result,
              int defeated, StoryGirl victor);

// The girl at the altar of a new run.
StoryGirl story_girl_for(const Account& account, Store& store, const content::Content& content,
                         Chance& chance);
// The values of `jk`, `btr_data` and `drop_item`.
std::string story_girl_record(const StoryGirl& girl);
std::string rivals_for(const Account& account, int period, Store& store, const content::Content& content);
std::string remains_for(const Account& account, Store& store, const content::Content& content);

}  // namespace server
