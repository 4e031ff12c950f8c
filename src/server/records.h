// What the server keeps: accounts, the runs that they start, and how those runs end.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace server {

// Stamina, strength, agility, dexterity and cooking.
using Abilities = std::array<int, 5>;

// Item ids, 0 for none.
struct Equipment {
    int weapon = 0;
    int armour = 0;
};

// The lifetime values that the game itself works out. Each result brings them whole.
struct Lifetime {
    int best_score = 0;
    int best_score_period = 0;
    int fewest_days = 0;
    int longest_stay = 0;
    int escapes = 0;
    std::int64_t total_score = 0;
    int hunts = 0;
    int scored_finished = 0;
    int safety_finished = 0;
    std::string stickers;
    std::string starting_items;
    std::string collection;
};

// Something that a player may do only so often a day.
struct DailyCount {
    int day = 0;
    int count = 0;

    // Counts `amount` more, unless that would pass today's limit.
    bool take(int today, int limit, int amount = 1) {
        if (day != today) *this = {today, 0};
        if (amount > limit - count) return false;
        count += amount;
        return true;
    }
};

struct Account {
    int id = 0;
    int points = 0;  // the JK-point balance
    int scored_started = 0;
    int safety_started = 0;
    Lifetime lifetime;

    int login_day = 0;
    int login_streak = 0;
    DailyCount mails;
    DailyCount rewards;
    DailyCount reports;
    DailyCount histories;  // the bytes of the diagnostic histories of the day's results that were kept
    int last_ended_run = 0;
    int newest_known_girl = 0;  // the game learns the girls' names only at launch
};

enum class RunState { playing, ended, restarted };

struct Run {
    int id = 0;
    int user = 0;
    std::string family_name;  // may be empty
    std::string given_name;
    int club = 0;
    bool safety_mode = false;
    int version = 0;
    int start_date = 0;  // yyyymmdd
    Abilities abilities{};
    RunState state = RunState::playing;
    bool rewarded = false;
    int story_girl = 0;  // the number of the girl at the altar that the run was handed; 0 when unknown

    std::string full_name() const {
        return family_name.empty() ? given_name : family_name + " " + given_name;
    }
};

struct Scores {
    int total = 0;
    int survival = 0;
    int heroine = 0;
    int speed = 0;
};

// The period of a result that no ranking counts.
constexpr int unranked = 0;

struct Result {
    int run = 0;
    int user = 0;
    int period = unranked;
    int date = 0;          // yyyymmdd
    std::string end_code;  // seven digits, the last 1 for an escape
    Scores scores;
    int days = 0;
    int title = 0;
    Abilities abilities{};
    Equipment favourite;  // the weapon is -1 for bare hands
    Equipment left_behind;
    std::string diary;
    std::string diagnostics;

    bool escaped() const { return end_code.ends_with('1'); }
};

// The girl of the altar story. Whoever defeats her may take her place in other players' runs.
struct StoryGirl {
    int number = 0;
    std::string name;  // two words
    int stamina = 0;
    int strength = 0;
    int agility = 0;
    Equipment equipment;
};

// One ranked result, as far as a player's ranks and grades depend on it.
struct Finish {
    int run = 0;
    int period = 0;
    int total = 0;
    bool escaped = false;
};

// How often each of the grades S and A to G was given.
using GradeCounts = std::array<int, 8>;

// A player's results of one period, summed up.
struct Standing {
    int user = 0;
    int period = 0;
    int points = 0;
    int plays = 0;
    int escapes = 0;
    int average = 0;
    int best_total = 0;
    int best_run = 0;
    std::string grades;  // the counts of S to F, joined by blanks
};

}  // namespace server
