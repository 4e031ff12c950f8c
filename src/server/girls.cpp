#include "server/girls.h"

#include <algorithm>
#include <cmath>

#include "base/list.h"
#include "base/number.h"
#include "protocol/lists.h"
#include "protocol/replies.h"
#include "protocol/requests.h"

namespace server {
namespace {

using protocol::Fields;

// An end code has four digits for the girl's number.
constexpr int last_real_girl = 9999;
constexpr int girls_to_draw_from = 10;

// The most that any club starts with.
constexpr AbilityCeiling highest_start{.stamina = 200, .strength = 35, .agility = 40};

// A rise of a maximum costs experience in proportion to the maximum, so the square of a maximum grows at
// most with the experience earned, which a day bounds: `per_day_squared` is that bound, several times what
// the best of the survival player's runs reach. Stamina also grows in sleep after a hard day, and each
// ability by food, at most `per_day` a day; `last_rise` is the largest single rise.
struct Growth {
    double per_day_squared;
    double per_day;
    int last_rise;
};
constexpr Growth stamina_growth{4000, 4, 6};
constexpr Growth strength_growth{200, 1, 4};
constexpr Growth agility_growth{160, 1, 4};
// The days are the game's word too. The ceiling of a year is far above any heroine of a year, so more days
// than that raise it no further.
constexpr int most_days_counted = 365;

int ceiling_of(int start, const Growth& growth, int days) {
    const double trained = std::sqrt(static_cast<double>(start) * start + growth.per_day_squared * days);
    return base::to_int(std::ceil(trained + growth.per_day * days)) + growth.last_rise;
}

constexpr int rivals_in_a_run = 12;
constexpr int rival_candidates = 40;
constexpr int remains_in_a_run = 12;
constexpr std::string_view escaped_by_raft = "1100001";

// The game takes the second word of a girl's name for her given name.
std::string two_word_name(const std::string& family, const std::string& given) {
    return base::cat(family.empty() ? "名も無き" : family, " ", given);
}

std::vector<StoryGirl> authored_story_girls(const content::Content& content) {
    std::vector<StoryGirl> girls;
    for (const content::Girl& girl : content.story_girls) {
        girls.push_back({girl.number,
                         two_word_name(girl.name.family, girl.name.given),
                         girl.at_end.stamina,
                         girl.at_end.strength,
                         girl.at_end.agility,
                         {girl.weapon, girl.armour}});
    }
    return girls;
}

protocol::RivalEntry rival_record(int rank, const PastRun& past) {
    const auto& [run, result] = past;
    return {.rank = rank,
            .usr_id = run.user,
            .name = two_word_name(run.family_name, run.given_name),
            .result = result.end_code,
            .day = result.days,
            .title_id = result.title,
            .like_ar = result.favourite.weapon,
            .like_de = result.favourite.armour,
            .mhp = result.abilities[0],
            .hp = run.abilities[0],
            .mst = result.abilities[1],
            .st = run.abilities[1],
            .mag = result.abilities[2],
            .ag = run.abilities[2],
            .club_id = run.club};
}

protocol::RemainsEntry remains_record(const PastRun& past) {
    const auto& [run, result] = past;
    return {.usr_id = run.user,
            .family_name = run.family_name,
            .given_name = run.given_name,
            .weapon = result.left_behind.weapon,
            .armour = result.left_behind.armour};
}

PastRun as_past_run(const content::Girl& girl) {
    const Equipment equipment{girl.weapon, girl.armour};
    return {
        .run = {.user = first_authored_user + girl.number,
                .family_name = girl.name.family,
                .given_name = girl.name.given,
                .club = girl.club,
                .abilities = {girl.at_start.stamina, girl.at_start.strength, girl.at_start.agility}},
        .result = {.end_code = std::string(escaped_by_raft),
                   .days = girl.days,
                   .title = girl.title,
                   .abilities = {girl.at_end.stamina, girl.at_end.strength, girl.at_end.agility},
                   .favourite = equipment,
                   .left_behind = equipment},
    };
}

void fill_up(std::vector<PastRun>& runs, int wanted, const std::vector<content::Girl>& authored) {
    for (const content::Girl& girl : authored) {
        if (base::count(runs) < wanted) runs.push_back(as_past_run(girl));
    }
}

}  // namespace

std::vector<StoryGirl> all_story_girls(Store& store, const content::Content& content) {
    std::vector<StoryGirl> girls = authored_story_girls(content);
    base::append(girls, store.latest_girls(last_real_girl, last_real_girl));
    return girls;
}

int newest_story_girl(Store& store) {
    const std::vector<StoryGirl> newest = store.latest_girls(last_real_girl, 1);
    return newest.empty() ? 0 : newest.front().number;
}

AbilityCeiling ability_ceiling(int days) {
    days = std::min(days, most_days_counted);
    return {ceiling_of(highest_start.stamina, stamina_growth, days),
            ceiling_of(highest_start.strength, strength_growth, days),
            ceiling_of(highest_start.agility, agility_growth, days)};
}

bool is_reachable(const Run& run, const Result& result, int defeated, const StoryGirl& victor,
                  const content::Content& content) {
    // Runs that began before runs remembered their girl may have met any.
    if (run.story_girl != 0 && defeated != run.story_girl) return false;
    const AbilityCeiling ceiling = ability_ceiling(result.days);
    const auto is_worn = [](const std::set<int>& owned, int id) { return id == 0 || owned.contains(id); };
    return victor.stamina <= ceiling.stamina && victor.strength <= ceiling.strength &&
           victor.agility <= ceiling.agility && is_worn(content.weapons, victor.equipment.weapon) &&
           is_worn(content.armours, victor.equipment.armour);
}

bool enshrine(Store& store, const content::Content& content, const Run& run, const Result& result,
              int defeated, StoryGirl victor) {
    if (!is_reachable(run, result, defeated, victor, content)) return false;
    // A number is never given twice: diaries on players' devices cite it for good.
    store.number_girls_alone();
    if (store.girls_placed_by(run.user, result.date, run.id) > 0) return false;
    victor.number = std::max(content::first_real_girl, newest_story_girl(store) + 1);
    victor.name = two_word_name(run.family_name, run.given_name);
    if (victor.number > last_real_girl) return false;
    store.save_girl(run.id, victor, result.date);
    return true;
}

StoryGirl story_girl_for(const Account& account, Store& store, const content::Content& content,
                         Chance& chance) {
    const int known = std::min(account.newest_known_girl, last_real_girl);
    std::vector<StoryGirl> girls;
    if (known >= last_real_girl) {
        // When the numbers have run out the newest girls would stay the same for good, so each run meets one
        // of all of them.
        const int drawn =
            content::first_real_girl + chance.below(last_real_girl - content::first_real_girl + 1);
        girls = store.latest_girls(drawn, 1);
    } else {
        girls = store.latest_girls(known, girls_to_draw_from);
    }
    if (girls.empty()) girls = authored_story_girls(content);
    return chance.one_of(girls);
}

std::string story_girl_record(const StoryGirl& girl) {
    return protocol::open_record(
        protocol::StoryGirlRecord{.jk_no = girl.number,
                                  .name = girl.name,
                                  .hp = girl.stamina,
                                  .st = girl.strength,
                                  .ag = girl.agility,
                                  .equip = base::cat(girl.equipment.weapon, " ", girl.equipment.armour)});
}

std::string rivals_for(const Account& account, int period, Store& store, const content::Content& content) {
    std::vector<PastRun> rivals = store.best_run_of_each_player(period, rival_candidates);
    std::erase_if(rivals, [&](const PastRun& past) { return past.run.user == account.id; });
    fill_up(rivals, rivals_in_a_run, content.rivals);
    Fields list;
    for (int i = 0; i < base::count(rivals); ++i) protocol::append_row(list, rival_record(i + 1, rivals[i]));
    return protocol::join_closed(list, ",");
}

std::string remains_for(const Account& account, Store& store, const content::Content& content) {
    std::vector<PastRun> remains = store.latest_remains(account.id, remains_in_a_run);
    fill_up(remains, remains_in_a_run, content.remains);
    Fields list;
    for (const PastRun& past : remains) protocol::append_row(list, remains_record(past));
    return protocol::join_closed(list, " ");
}

}  // namespace server
