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

// Lets the heroine who defeated the story girl succeed her.
void enshrine(Store& store, const Run& run, StoryGirl victor);

// The values of `jk`, `btr_data` and `drop_item`.
std::string story_girl_for(const Account& account, Store& store, const content::Content& content,
                           Chance& chance);
std::string rivals_for(const Account& account, int period, Store& store, const content::Content& content);
std::string remains_for(const Account& account, Store& store, const content::Content& content);

}  // namespace server
