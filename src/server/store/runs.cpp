#include "base/number.h"
#include "base/text.h"
#include "server/store/rows.h"

namespace server {
namespace {

// Held by the transaction that numbers a new girl.
constexpr std::int64_t girls_lock = 0x6769726c73;

// All of a run and its result but the two long texts.
std::string select_past_runs(std::string_view join) {
    return base::cat(R"sql(
    SELECT runs.*, run, period, date, end_code, total, survival, heroine, speed, days, title,
           hp, st, ag, de, co, favourite_weapon, favourite_armour, left_weapon, left_armour
    FROM results )sql",
                     join, " runs ON runs.id = results.run ");
}

Abilities abilities_from(const base::SqlRow& row, const std::string& prefix) {
    const auto value = [&](const char* name) { return row[prefix + name].as_int(); };
    return {value("hp"), value("st"), value("ag"), value("de"), value("co")};
}

Run run_from(const base::SqlRow& row) {
    return {
        .id = row["id"].as_int(),
        .user = row["user"].as_int(),
        .family_name = row["family_name"].text(),
        .given_name = row["given_name"].text(),
        .club = row["club"].as_int(),
        .safety_mode = row["safety_mode"].as_int() != 0,
        .version = row["version"].as_int(),
        .start_date = row["start_date"].as_int(),
        .abilities = abilities_from(row, "start_"),
        .state = static_cast<RunState>(row["state"].as_int()),
        .rewarded = row["rewarded"].as_int() != 0,
        .story_girl = row["story_girl"].is_null() ? 0 : row["story_girl"].as_int(),
    };
}

Result result_from(const base::SqlRow& row) {
    return {
        .run = row["run"].as_int(),
        .user = row["user"].as_int(),
        .period = row["period"].as_int(),
        .date = row["date"].as_int(),
        .end_code = row["end_code"].text(),
        .scores = scores_from(row),
        .days = row["days"].as_int(),
        .title = row["title"].as_int(),
        .abilities = abilities_from(row, ""),
        .favourite = {row["favourite_weapon"].as_int(), row["favourite_armour"].as_int()},
        .left_behind = {row["left_weapon"].as_int(), row["left_armour"].as_int()},
    };
}

PastRun past_run_from(const base::SqlRow& row) {
    return {run_from(row), result_from(row)};
}

StoryGirl girl_from(const base::SqlRow& row) {
    return {
        .number = row["number"].as_int(),
        .name = row["name"].text(),
        .stamina = row["hp"].as_int(),
        .strength = row["st"].as_int(),
        .agility = row["ag"].as_int(),
        .equipment = {row["weapon"].as_int(), row["armour"].as_int()},
    };
}

}  // namespace

int Store::add_run(const Run& run) {
    return static_cast<int>(db_->insert(R"sql(
        INSERT INTO runs("user", family_name, given_name, club, safety_mode, version, start_date,
                         start_hp, start_st, start_ag, start_de, start_co, state, rewarded, story_girl)
        VALUES(@user, @family_name, @given_name, @club, @safety_mode, @version, @start_date,
               @hp, @st, @ag, @de, @co, @state, @rewarded, @story_girl))sql",
                                        {{"@user", run.user},
                                         {"@family_name", run.family_name},
                                         {"@given_name", run.given_name},
                                         {"@club", run.club},
                                         {"@safety_mode", run.safety_mode},
                                         {"@version", run.version},
                                         {"@start_date", run.start_date},
                                         {"@hp", run.abilities[0]},
                                         {"@st", run.abilities[1]},
                                         {"@ag", run.abilities[2]},
                                         {"@de", run.abilities[3]},
                                         {"@co", run.abilities[4]},
                                         {"@state", base::code(run.state)},
                                         {"@rewarded", run.rewarded},
                                         {"@story_girl", run.story_girl}}));
}

std::optional<Run> Store::find_run(int id) {
    return first_of(db_->run("SELECT * FROM runs WHERE id = @id", {{"@id", id}}), run_from);
}

void Store::save_progress(const Run& run) {
    db_->run("UPDATE runs SET state = @state, rewarded = @rewarded WHERE id = @id",
             {{"@id", run.id}, {"@state", base::code(run.state)}, {"@rewarded", run.rewarded}});
}

void Store::add_result(const Result& result) {
    db_->run(R"sql(
        INSERT INTO results VALUES(@run, @user, @period, @date, @end_code, @total, @survival, @heroine, @speed,
                                   @days, @title, @hp, @st, @ag, @de, @co, @favourite_weapon,
                                   @favourite_armour, @left_weapon, @left_armour, @diary, @diagnostics))sql",
             {{"@run", result.run},
              {"@user", result.user},
              {"@period", result.period},
              {"@date", result.date},
              {"@end_code", result.end_code},
              {"@total", result.scores.total},
              {"@survival", result.scores.survival},
              {"@heroine", result.scores.heroine},
              {"@speed", result.scores.speed},
              {"@days", result.days},
              {"@title", result.title},
              {"@hp", result.abilities[0]},
              {"@st", result.abilities[1]},
              {"@ag", result.abilities[2]},
              {"@de", result.abilities[3]},
              {"@co", result.abilities[4]},
              {"@favourite_weapon", result.favourite.weapon},
              {"@favourite_armour", result.favourite.armour},
              {"@left_weapon", result.left_behind.weapon},
              {"@left_armour", result.left_behind.armour},
              {"@diary", result.diary},
              {"@diagnostics", result.diagnostics}});
}

std::optional<Result> Store::find_result(int run) {
    return first_of(
        db_->run(base::cat(select_past_runs(db_->cross_join()), "WHERE run = @run"), {{"@run", run}}),
        result_from);
}

void Store::remove_result(int run) {
    db_->run("DELETE FROM results WHERE run = @run", {{"@run", run}});
}

std::vector<PastRun> Store::latest_remains(int except_user, int limit) {
    const std::string sql = base::cat(select_past_runs(db_->cross_join()), R"sql(
        WHERE (left_weapon > 0 OR left_armour > 0) AND results."user" <> @user
        ORDER BY run DESC LIMIT @limit)sql");
    return all_of(db_->run(sql, {{"@user", except_user}, {"@limit", limit}}), past_run_from);
}

std::vector<PastRun> Store::latest_ranked(int fewest_days, int before_date, int limit) {
    const std::string sql = base::cat(select_past_runs(db_->cross_join()), R"sql(
        WHERE +period <> @unranked AND days >= @days AND date < @before ORDER BY run DESC LIMIT @limit)sql");
    return all_of(
        db_->run(
            sql,
            {{"@unranked", unranked}, {"@days", fewest_days}, {"@before", before_date}, {"@limit", limit}}),
        past_run_from);
}

std::vector<PastRun> Store::best_run_of_each_player(int period, int limit) {
    const std::string sql = base::cat(select_past_runs(db_->cross_join()), R"sql(
        WHERE run IN (SELECT best_run FROM standings WHERE period = @period
                      ORDER BY best_total DESC, best_run LIMIT @limit)
        ORDER BY total DESC, run)sql");
    return all_of(db_->run(sql, {{"@period", period}, {"@limit", limit}}), past_run_from);
}

void Store::number_girls_alone() {
    db_->take_turns(girls_lock);
}

void Store::save_girl(int run, const StoryGirl& girl, int date) {
    const auto earlier = db_->run("SELECT number FROM girls WHERE run = @run", {{"@run", run}});
    db_->run("DELETE FROM girls WHERE run = @run", {{"@run", run}});
    db_->run(R"sql(
        INSERT INTO girls(number, run, name, hp, st, ag, weapon, armour, date)
        VALUES(@number, @run, @name, @hp, @st, @ag, @weapon, @armour, @date))sql",
             {{"@number", earlier.empty() ? girl.number : earlier.front()["number"].as_int()},
              {"@date", date},
              {"@run", run},
              {"@name", girl.name},
              {"@hp", girl.stamina},
              {"@st", girl.strength},
              {"@ag", girl.agility},
              {"@weapon", girl.equipment.weapon},
              {"@armour", girl.equipment.armour}});
}

int Store::girls_placed_by(int user, int date, int except_run) {
    return db_
        ->run(R"sql(
        SELECT count(*) AS count FROM girls JOIN runs ON runs.id = girls.run
        WHERE runs."user" = @user AND girls.date = @date AND girls.run <> @run)sql",
              {{"@user", user}, {"@date", date}, {"@run", except_run}})
        .front()["count"]
        .as_int();
}

std::vector<StoryGirl> Store::latest_girls(int highest_number, int limit) {
    return all_of(db_->run("SELECT * FROM girls WHERE number <= @highest ORDER BY number DESC LIMIT @limit",
                           {{"@highest", highest_number}, {"@limit", limit}}),
                  girl_from);
}

}  // namespace server
