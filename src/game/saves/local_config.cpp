/*
 * Turns the comma-joined option text of t_local into the fields of `g_gameinfo` and back. Reading
 * fills memory first, and writes the text again only when its language field is 0. Every write of
 * the options alone goes through `store_config`, which finds the row by the account id in memory,
 * so that id must be set before. Registering and moving an installation change the row itself.
 */
#include "game/saves/local_config.h"

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/server_client/reply_record.h"
#include "game/ui/trace.h"
#include "protocol/lists.h"

namespace saves {
namespace {

// Eight fields in the order of `Field`, then the spare. The language is 1, not 0, so the next read
// leaves the text alone, and the notices are "0", as an empty history is written.
constexpr std::string_view default_config = "0,0,0,0,1,0,0,0";
constexpr std::size_t oldest_form_fields = 4;
constexpr int no_language = 0;

// The fields of the option text. The third is written but never read, and the last is spare.
enum Field {
    // These are positions in stored texts, so the order must stay as it is and match
    // `config_text`.
    safety_mode,
    no_live_ranking,
    no_explanations,
    only_normal_events,
    language,
    notices,
    ranking_tips
};

// Takes the notices as text, so that a stored history can be written back unchanged.
std::string config_text(const AppInfo& app, int language_code, std::string_view notices) {
    return base::join(protocol::fields(app.op_nonscore, app.op_norealtimeranking, app.no_cmd_explain,
                                       app.only_normal_ev, language_code, notices, app.explain_ranking, 0),
                      ",");
}

std::string config_text(const AppInfo& app, int language_code) {
    return config_text(app, language_code, notice_history_text(app.lauch_mes_his_arr));
}

void take_config(AppInfo& app, const server_client::ReplyRecord& config) {
    app.op_nonscore = config.integer(safety_mode) != 0;
    app.op_norealtimeranking = config.integer(no_live_ranking) != 0;
    app.no_cmd_explain = false;
    app.only_normal_ev = config.integer(only_normal_events) != 0;
    // Any code but that of English gives Japanese, the 0 of a text without a language included.
    app.lan =
        config.integer(language) == base::code(Language::english) ? Language::english : Language::japanese;
    app.explain_ranking = config.integer(ranking_tips);
    app.lauch_mes_his_arr.clear();
    // Triples parted by spaces: "12 1 3" gives id 12 and confirmed 3, and the middle number is
    // passed over.
    for (const server_client::ReplyRecord& seen : server_client::open_records(config.text(notices), 3, " ")) {
        app.lauch_mes_his_arr.push_back({.id = seen.integer(0), .confirmed = seen.integer(2)});
    }
}

void store_config(GameRoot& g, std::string config, Done done) {
    run_statements(g,
                   {{"UPDATE t_local SET config=@config WHERE usr_id=@usr_id",
                     {{"@config", std::move(config)}, {"@usr_id", g.g_playerdata.usr_id}}}},
                   std::move(done));
}

}  // namespace

void read_local_config(GameRoot& g, std::string_view config, Done done) {
    const server_client::ReplyRecord stored(config, ",");
    take_config(g.g_gameinfo, stored);
    const bool oldest_form = base::split(config, ",").size() == oldest_form_fields;
    ui::tracehis(g, oldest_form ? "2a" : "2b");
    if (stored.integer(language) != no_language) return done(true);

    // The oldest form first gains its empty fields, and its language at the next start. A later form
    // keeps its notice history as it was stored, whole triples or not.
    const AppInfo& app = g.g_gameinfo;
    // A text of four fields is written with eight and language 0. The next start then counts
    // eight, takes the other branch and stores the code of `app.lan`, so the upgrade takes two
    // starts.
    store_config(g,
                 oldest_form ? config_text(app, no_language)
                             : config_text(app, base::code(app.lan), stored.text(notices)),
                 [&g, done](bool ok) {
                     ui::tracehis(g, "h_resetconfig");
                     done(ok);
                 });
}

void write_local_config(GameRoot& g) {
    store_config(g, config_text(g.g_gameinfo, base::code(g.g_gameinfo.lan)), {});
}

// Ids 12 and 15, confirmed 0 and 3, give "12 1 0 15 1 3". Spaces part the numbers because commas
// part the options around them.
std::string notice_history_text(const NoticeHistory& history) {
    if (history.empty()) return "0";
    std::vector<std::string> triples;
    for (const SeenNotice& seen : history) triples.push_back(base::cat(seen.id, " 1 ", seen.confirmed));
    return base::join(triples, " ");
}

// The account's ids must be in memory already. The options and the save there are reset before the
// statements run, and a failure does not bring them back.
void register_installation(GameRoot& g, Done done) {
    PlayerAccount& account = g.g_playerdata;
    take_config(g.g_gameinfo, server_client::ReplyRecord(default_config, ","));
    account.savedataexist = false;
    account.savedata.clear();
    run_statements(
        g,
        {{"DELETE FROM t_local"},
         {"INSERT INTO t_local VALUES(@usr_id,@device_id,@config)",
          {{"@usr_id", account.usr_id}, {"@device_id", account.device_id}, {"@config", default_config}}},
         {"DELETE FROM savedata WHERE no=1"}},
        std::move(done));
}

// Finds the row by the id still in memory, so the caller changes that only afterwards. The options
// stay.
void move_installation(GameRoot& g, int usr_id, std::string device_id, Done done) {
    run_statements(g,
                   {{"UPDATE t_local SET usr_id=@usr_id,device_id=@device_id WHERE usr_id=@prev_usr_id",
                     {{"@usr_id", usr_id},
                      {"@device_id", std::move(device_id)},
                      {"@prev_usr_id", g.g_playerdata.usr_id}}}},
                   std::move(done));
}

}  // namespace saves
