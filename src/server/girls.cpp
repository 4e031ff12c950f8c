#include "server/girls.h"

#include <algorithm>

#include "base/list.h"
#include "protocol/lists.h"

namespace server {
namespace {

using protocol::Fields;
using protocol::fields;

// An end code has four digits for the girl's number.
constexpr int last_real_girl = 9999;
constexpr int girls_to_draw_from = 10;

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

Fields rival_record(int rank, const PastRun& past) {
    const auto& [run, result] = past;
    return fields(rank, run.user, two_word_name(run.family_name, run.given_name), result.end_code,
                  result.days, result.title, result.favourite.weapon, result.favourite.armour,
                  result.abilities[0], run.abilities[0], result.abilities[1], run.abilities[1],
                  result.abilities[2], run.abilities[2], run.club);
}

Fields remains_record(const PastRun& past) {
    const auto& [run, result] = past;
    return fields(run.user, run.family_name, run.given_name, result.left_behind.weapon,
                  result.left_behind.armour);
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

void enshrine(Store& store, const Run& run, StoryGirl victor) {
    // A number is never given twice: diaries on players' devices cite it for good.
    store.number_girls_alone();
    victor.number = std::max(content::first_real_girl, newest_story_girl(store) + 1);
    victor.name = two_word_name(run.family_name, run.given_name);
    if (victor.number <= last_real_girl) store.save_girl(run.id, victor);
}

std::string story_girl_for(const Account& account, Store& store, const content::Content& content,
                           Chance& chance) {
    std::vector<StoryGirl> girls = store.latest_girls(account.newest_known_girl, girls_to_draw_from);
    if (girls.empty()) girls = authored_story_girls(content);
    const StoryGirl& girl = chance.one_of(girls);
    const std::string equipment = base::cat(girl.equipment.weapon, " ", girl.equipment.armour);
    return base::join(fields(girl.number, girl.name, girl.stamina, girl.strength, girl.agility, equipment),
                      ",");
}

std::string rivals_for(const Account& account, int period, Store& store, const content::Content& content) {
    std::vector<PastRun> rivals = store.best_run_of_each_player(period, rival_candidates);
    std::erase_if(rivals, [&](const PastRun& past) { return past.run.user == account.id; });
    fill_up(rivals, rivals_in_a_run, content.rivals);
    Fields list;
    for (int i = 0; i < base::count(rivals); ++i) base::append(list, rival_record(i + 1, rivals[i]));
    return protocol::join_closed(list, ",");
}

std::string remains_for(const Account& account, Store& store, const content::Content& content) {
    std::vector<PastRun> remains = store.latest_remains(account.id, remains_in_a_run);
    fill_up(remains, remains_in_a_run, content.remains);
    Fields list;
    for (const PastRun& past : remains) base::append(list, remains_record(past));
    return protocol::join_closed(list, " ");
}

}  // namespace server
