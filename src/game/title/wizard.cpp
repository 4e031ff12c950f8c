/*
 * Leads the player from the title through name, club and options to the request that starts a run.
 * `start_state` holds the present step: the next and back handlers switch on it, and `show_step`
 * alone changes it here, together with all that is visible. Options are edited as copies in
 * `g_object` and reach `g_gameinfo` only when the run starts, so backing out leaves the settings
 * alone. `start_run` then settles options, points and counters before it builds the request,
 * because the request reads them.
 */
#include "game/title/wizard.h"

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/screen_reset.h"
#include "game/core/tables/names.h"
#include "game/saves/local_config.h"
#include "game/server_client/request.h"
#include "game/server_client/server_errors.h"
#include "game/title/check_box.h"
#include "game/title/clubs.h"
#include "game/title/menu.h"
#include "game/title/new_run.h"
#include "game/title/options.h"
#include "game/title/resume.h"
#include "game/title/starting_items.h"
#include "game/ui/dialog.h"
#include "game/ui/text_focus.h"
#include "game/ui/trace.h"
#include "protocol/names.h"
#include "protocol/requests.h"

namespace title {
namespace {

// The title picture dims a little more at each step.
constexpr Table<WizardStep, double, 0, 3> dimming{{0.2, 0.4, 0.6, 0.8}};

// Sets the visibility of every part from the step alone, so it can be called for a move in either
// direction. The next button turns into the start button on the last step, and the name's edit
// field is active on the first step only.
void show_step(GameRoot& g, WizardStep step) {
    g.g_object.start_state = step;
    g.win_title["mc_title"].set_visible(step == WizardStep::closed);
    g.win_title["mc_d1"].set_visible(step == WizardStep::name);
    g.win_title["mc_difficulty"].set_visible(step == WizardStep::club);
    g.win_title["mc_d3"].set_visible(step == WizardStep::options);
    g.win_title["btn_back"].set_visible(step != WizardStep::closed);
    g.win_title["btn_next"].set_visible(step != WizardStep::closed);
    g.win_title["btn_next"].go_to(step == WizardStep::options ? "start" : "next");
    g.mc_back.show();
    g.mc_back.set_alpha(dimming[step]);
    ui::solve_text_edit(g, "edit_name", step == WizardStep::name);
}

// Ticks exactly one row, as the loop also unticks the others. The club goes straight into the game
// state, so unlike the options it is not undone by going back.
void choose_club(GameRoot& g, ClubId chosen) {
    g.部活 = chosen;
    for (ClubId club = 1; club <= core::club_count; ++club) {
        set_ticked(core::club_row(g, club)["cb"], club == chosen);
    }
}

// Fills the working copies from the stored settings, which discards whatever an abandoned wizard
// left in them. The first club is chosen again at each opening.
void open_wizard(GameRoot& g) {
    TitleAction& wizard = g.g_object;
    AppInfo& app = g.g_gameinfo;
    wizard.op_nonscore = app.op_nonscore0 = app.op_nonscore;
    wizard.op_norealtimeranking = app.op_norealtimeranking;
    wizard.only_normal_ev = app.only_normal_ev;
    wizard.hard_mode = app.hard_mode;
    wizard.cg_on = app.cg_on;
    wizard.btr = app.btr;
    show_points_left(g);
    choose_club(g, 1);

    // A name typed earlier goes before the character's own. These two copies also serve
    // `take_names` as the mark against which a change is noticed.
    wizard.temp_sei = g.g_name_changed[0].value_or(g.姓);
    wizard.temp_name = g.g_name_changed[1].value_or(g.名前);
    g.win_title["mc_d1.tf_sei"].set_text(wizard.temp_sei);
    g.win_title["mc_d1.tf_mei"].set_text(wizard.temp_name);
    show_step(g, WizardStep::name);
}

// Counts both the ordinary and the full-width space as nothing, so a name made only of these is
// blank.
bool is_blank(std::string_view name) {
    return base::replace_all(base::replace_all(name, " ", ""), "　", "").empty();
}

// Names travel unescaped inside delimited lists, so they are cleaned before anything keeps them.
std::string take_typed_name(stage::Element& field) {
    // The cleaned text goes back into the field, so the player sees the name as it will be kept.
    field.set_text(protocol::clean_name(field.text()));
    return field.text();
}

void take_names(GameRoot& g) {
    TitleAction& wizard = g.g_object;
    stage::Element& given_field = g.win_title["mc_d1.tf_mei"];
    const std::string family = take_typed_name(g.win_title["mc_d1.tf_sei"]);
    const std::string given = take_typed_name(given_field);
    // A blank given name is replaced in the field by the one offered at opening, and `名前` is then
    // read from the field. A blank family name is allowed and leaves the full name as the given
    // name alone.
    if (is_blank(given)) given_field.set_text(wizard.temp_name);

    g.名前 = given_field.text();
    if (is_blank(family)) {
        g.氏名 = g.名前;
    } else {
        // The order follows the language: family "Sato" and given "Hana" make "Sato Hana" in
        // Japanese and "Hana Sato" otherwise.
        g.氏名 = g.g_gameinfo.lan == Language::japanese ? family + " " + g.名前 : g.名前 + " " + family;
    }
    // Only a name that differs from the one offered is recorded, and `open_wizard` offers it at
    // the next opening.
    if (family != wizard.temp_sei) g.g_name_changed[0] = family;
    if (given != wizard.temp_name) g.g_name_changed[1] = given;
    wizard.決定姓 = family;
    wizard.決定名前 = given;
}

// Starting items come with the first finished run, and the rival mode with the second.
void offer_earned_options(GameRoot& g) {
    LifetimeRecord& record = g.g_playerdata.myrec;
    // The larger of the two counters decides. With 1 and 0 the starting items are shown and the
    // rival mode stays hidden.
    const int finished_runs = std::max(record.プレイ回数2, record.プレイ回数3);
    g.win_title["mc_d3.mc_op3"].show();
    g.win_title["mc_d3.mc_additem"].set_visible(finished_runs >= 1);
    g.win_title["mc_d3.mc_btr"].set_visible(finished_runs >= 2);
    // These marks are set while an option is still out of reach and are not cleared here.
    // `additemチェック` unlocks no item as long as the first is set.
    if (finished_runs < 1) record.初期アイテム開示アラート = true;
    if (finished_runs < 2) record.btr開示アラート = true;
    draw_options(g);
}

void adopt_options(GameRoot& g) {
    const TitleAction& wizard = g.g_object;
    AppInfo& app = g.g_gameinfo;
    // Has to be compared before the assignments below make both sides equal. Only these three
    // options lead to a write of the local configuration; a change of hard mode, pictures or rival
    // mode alone does not.
    const bool stored_ones_changed = wizard.op_nonscore != app.op_nonscore ||
                                     wizard.op_norealtimeranking != app.op_norealtimeranking ||
                                     wizard.only_normal_ev != app.only_normal_ev;
    app.op_nonscore = app.op_nonscore0 = wizard.op_nonscore;
    app.op_norealtimeranking = wizard.op_norealtimeranking;
    app.only_normal_ev = wizard.only_normal_ev;
    app.hard_mode = wizard.hard_mode;
    app.cg_on = wizard.cg_on;
    app.btr = wizard.btr;
    if (stored_ones_changed) saves::write_local_config(g);
}

// Reads the adopted options and the account as they stand, so the points sent are those left after
// payment and the run counts already include the new run.
protocol::Request init_request(const GameRoot& g) {
    const TitleAction& wizard = g.g_object;
    const AppInfo& app = g.g_gameinfo;
    const LifetimeRecord& record = g.g_playerdata.myrec;
    const GrowthProfile& body = g.g_成長;
    const int user = g.g_playerdata.usr_id;
    std::string items;
    // Each id is followed by a space, the last one too: items 3 and 7 become "3 7 ".
    for (const StartingItemRecord& item : chosen_starting_items(g)) items += base::cat(item.id, " ");
    return protocol::to_request(protocol::Init{.部活 = g.部活,
                                               .決定名前 = wizard.決定名前,
                                               .app_ver = app.app_ver,
                                               .usr_id = user,
                                               .jkp = record.jkp,
                                               .プレイ回数 = record.プレイ回数,
                                               .op_nonscore = app.op_nonscore,
                                               .starting_items = items,
                                               .初期hp = body.初期hp,
                                               .初期st = body.初期st,
                                               .初期ag = body.初期ag,
                                               .初期de = body.初期de,
                                               .初期co = body.初期co,
                                               .op_norealtimeranking = app.op_norealtimeranking,
                                               .プレイ回数0 = record.プレイ回数0,
                                               .決定姓 = wizard.決定姓,
                                               .lan = base::code(app.lan),
                                               .btr = app.btr});
}

void h_start2_err(GameRoot& g) {
    ui::tracehis(g, "h_start2_err");
    server_client::show_server_unreachable(g);
}

void start_run(GameRoot& g) {
    const TitleAction& wizard = g.g_object;
    // Leaves before anything has changed, so the wizard stays on its last step and the player can
    // untick the item or give up scoring.
    if (wizard.safety_only_item_selected && !wizard.op_nonscore) return;
    ui::show_waiting_dialog(g, "ゲームを準備中です。");
    hide_title(g);
    adopt_options(g);

    LifetimeRecord& record = g.g_playerdata.myrec;
    // Here the committed points are really spent. Until now they were only held in `use_jkp`.
    record.jkp -= wizard.use_jkp;
    部活関連パラメータ設定(g);
    // Runs without scoring are counted apart from the scored ones.
    ++(wizard.op_nonscore ? record.プレイ回数0 : record.プレイ回数);
    g.g_playerdata.trans_err_cnt = 0;

    // The answer is handled in a callback that holds `g` by reference, so the game state must
    // outlive the request. An empty reply means failure and leads to the error message.
    server_client::send_request(g, init_request(g), [&g](const std::optional<protocol::Form>& reply) {
        reply ? h_start2(g, *reply) : h_start2_err(g);
    });
    g.win_title["mc_d3"].hide();
    hide_title_picture(g);
}

}  // namespace

void h_start(GameRoot& g, const stage::Event&) {
    ui::tracehis(g, "func_h_start");
    g.win_title["mc_title"].hide();
    core::begin_action(g);
    // With a save at hand the wizard is not opened at all, and its working copies stay unfilled.
    if (g.g_playerdata.savedataexist) {
        再開処理0(g);
    } else {
        open_wizard(g);
    }
}

// The work of a step is done before the next one is shown: names are taken on leaving the first
// step, and the earned options are prepared before their page appears. A tap while the wizard is
// closed does nothing.
void h_start_next(GameRoot& g, const stage::Event&) {
    ui::tracehis(g, base::cat("func_h_start_next state=", base::code(g.g_object.start_state)));
    switch (g.g_object.start_state) {
        case WizardStep::name:
            take_names(g);
            show_step(g, WizardStep::club);
            break;
        case WizardStep::club:
            offer_earned_options(g);
            show_step(g, WizardStep::options);
            break;
        case WizardStep::options:
            start_run(g);
            break;
        case WizardStep::closed:
            break;
    }
}

void h_start_back(GameRoot& g, const stage::Event&) {
    ui::tracehis(g, base::cat("h_start_back state=", base::code(g.g_object.start_state)));
    switch (g.g_object.start_state) {
        case WizardStep::name:
            // Only leaving the wizard gives up the ticked items and their points. Going back from
            // the options to the club keeps them.
            clear_starting_items(g);
            show_step(g, WizardStep::closed);
            break;
        case WizardStep::club:
            show_step(g, WizardStep::name);
            break;
        case WizardStep::options:
            show_step(g, WizardStep::club);
            break;
        case WizardStep::closed:
            break;
    }
}

void h_bu(GameRoot& g, const stage::Event& event) {
    // The club's id is the number in the name of the row around the tapped button.
    choose_club(g, event.current.parent()->name_number());
}

}  // namespace title
