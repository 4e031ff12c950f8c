/*
 * Checks the server's reply to a new run, then fills the game state from it and from the growth
 * profile, and draws the play screen. h_start2 leads and the helpers are its steps, which share
 * state only through GameRoot. Their order matters: the island comes before the starting items,
 * the abilities before the first recipes, and the rivals before the window that lists them. A
 * refused reply changes none of the run's state, because the check comes first.
 */
#include "game/title/new_run.h"

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/core/tables/tuning.h"
#include "game/events/chains.h"
#include "game/mind/emotion.h"
#include "game/server_client/reply_record.h"
#include "game/server_client/server_errors.h"
#include "game/title/outfit.h"
#include "game/title/rivals.h"
#include "game/title/starting_items.h"
#include "game/turn/command_bar.h"
#include "game/turn/game_start.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"
#include "game/ui/dialog.h"
#include "game/ui/effects.h"
#include "game/ui/music.h"
#include "game/world/island.h"
#include "game/world/scenery.h"
#include "protocol/form.h"
#include "protocol/replies.h"
#include "protocol/requests.h"

namespace title {

namespace keys = protocol::keys;

namespace {

using protocol::Form;

// The live ranking is whole up to rank 1000, and ever more thinly sampled after that.
struct RankBand {
    // A rank below this one moves on by step; the last rank itself already moves by the next
    // band's step.
    int last_rank;
    int step;
};
constexpr std::array<RankBand, 4> rank_bands{{{1000, 1}, {5000, 100}, {10000, 250}, {30000, 500}}};

// From 0 the ranks run 1, 2 and so on to 1000, then 1100, 1200 up to 5000, then 5250 up to 10000,
// then 10500 up to 30000. After 30000 there is no next rank and the result is empty.
std::optional<int> rank_after(int rank) {
    for (const RankBand& band : rank_bands) {
        if (rank < band.last_rank) return rank + band.step;
    }
    return std::nullopt;
}

// Also gets replies that report success but carry no story girl. The update check comes first,
// then the inconsistency check, and whatever is left is shown with the server's error value.
void show_refusal(GameRoot& g, const Form& reply) {
    if (server_client::error_code(reply) == server_client::server_error::update_required) {
        ui::show_fatal_dialog(g, "アプリ更新", "アプリケーションの更新が必要です。");
    } else if (server_client::is_inconsistent(reply)) {
        server_client::show_inconsistent_data(g);
    } else {
        ui::show_fatal_dialog(g, "データ登録エラー",
                              "データ登録エラーが発生しました。err_id=" + reply[keys::err]);
        clear_starting_items(g);
    }
}

// The fields are counted before the record is read, so a short or empty list is refused without
// being parsed. A full record with an empty name is refused too.
bool has_story_girl(const Form& reply) {
    const auto fields = base::split(reply[keys::jk], ",");
    return base::count(fields) >= protocol::field_count<protocol::StoryGirlRecord>() &&
           !protocol::record_of<protocol::StoryGirlRecord>(reply[keys::jk]).name.text.empty();
}

void take_story_girl(GameRoot& g, const protocol::StoryGirlRecord& girl) {
    TitleAction& setup = g.g_object;
    setup.jk_no = server_client::integer_in(girl.jk_no.text);
    setup.jk_name = girl.name.text;
    // The second word of the name, so "A B" gives "B"; a name of one word is used whole.
    const std::string given_name = server_client::ReplyRecord(setup.jk_name, " ").text(1);
    setup.jk_name0 = given_name.empty() ? setup.jk_name : given_name;
    setup.jk_hp = server_client::integer_in(girl.hp.text);
    setup.jk_st = server_client::integer_in(girl.st.text);
    setup.jk_ag = server_client::integer_in(girl.ag.text);
    const server_client::ReplyRecord equipment(girl.equip.text, " ");
    setup.jk_equip = usable_equipment(g, equipment.integer(0), equipment.integer(1));
    g.m_ev_jk_obj[setup.jk_no] = setup.jk_name;  // she may have become one since the start-up reply
}

// The map has to exist before here_id can give the starting place, and both come before the events
// are set up.
void create_island(GameRoot& g) {
    world::マップ生成(g);
    g.g_開始地点id = world::here_id(g);
    events::イベント初期設定(g);
}

void open_run_record(GameRoot& g, const Form& reply) {
    g.g_playerdata.magic_no = reply[keys::magic_no];
    g.g_playerdata.save_num = 0;
    g.g_playerdata.start_app_ver = g.g_gameinfo.app_ver;
}

// Current values start equal to their maxima, except 便意, which starts a little below its own.
void set_starting_status(GameRoot& g) {
    const GrowthProfile& start = g.g_成長;
    g.体力 = g.最大体力 = start.初期hp;
    g.渇き = g.最大渇き = 100;
    g.睡眠 = g.最大睡眠 = start.初期sl;
    g.衛生 = g.最大衛生 = start.初期he;
    g.腕力 = g.最大腕力 = start.初期st;
    g.敏捷性 = g.最大敏捷性 = start.初期ag;
    g.器用さ = g.最大器用さ = start.初期de;
    g.料理の腕 = g.最大料理の腕 = start.初期co;
    g.最大便意 = 100;
    // The draw is 1 to 30, so this starts between 70 and 99.
    g.便意 = 100 - core::rnd(g, 30);
    g.g_kokoro = g.g_mkokoro = 100;
    g.g_kokoro_wait = g.g_睡眠蓄積値 = g.exp_heart = 0;
    g.風邪抵抗値 = start.初期風邪抵抗;
    // Illness values start below zero by the resistance: a resistance of 20 puts both at -20.
    g.風邪値 = g.風邪確率 = -g.風邪抵抗値;
    g.腹痛抵抗値 = start.初期腹痛抵抗;
    g.腹痛値 = g.腹痛確率 = -g.腹痛抵抗値;
}

// The emotion's fields are set before 感情効果更新 is called for it. The minimum wait comes to 21 to 30.
void set_first_emotion(GameRoot& g) {
    g.感情 = Emotion::穏やか;
    g.g_感情最低待ち = 20 + core::rnd(g, 10);
    g.g_感情継続値obj[Emotion::穏やか] = 30;
    g.g_感情強度obj.孤独 = core::g_感情強度min.孤独;
    mind::感情効果更新(g, Emotion::穏やか);
    g.g_diary_obj = {};
}

void draw_play_screen(GameRoot& g) {
    ui::パラメータ文字色変更(g, false);
    turn::病気表示(g);
    turn::redraw_all_gauges(g);
    label_handbook(g);
    ui::サウンドボタン表示更新(g);
    g.win_main["mc_main_back"].show();
    turn::ch_btn1_bkg(g);
    world::hardmode_vis(g, g.g_gameinfo.hard_mode);
}

}  // namespace

void h_start2(GameRoot& g, const Form& reply) {
    if (!reply.succeeded() || !has_story_girl(reply)) return show_refusal(g, reply);

    // An empty new_name leaves the present names alone. This comes before label_handbook, which
    // prints 氏名.
    if (!reply[keys::new_name].empty()) g.名前 = g.氏名 = reply[keys::new_name];
    take_live_ranking(g, reply);
    take_story_girl(g, protocol::record_of<protocol::StoryGirlRecord>(reply[keys::jk]));
    create_island(g);
    switch_pictures(g);
    if (g.g_gameinfo.btr) take_rivals_and_remains(g, reply);
    open_run_record(g, reply);

    give_starting_items(g);
    set_starting_status(g);
    disclose_first_recipes(g);
    set_first_emotion(g);
    turn::ステータス影響算出(g);

    draw_play_screen(g);
    btr_list_vis(g, g.g_gameinfo.btr);
    turn::game_start(g);
}

// The old list is emptied before the option is looked at, so with the live ranking off no entries
// of an earlier run remain.
void take_live_ranking(GameRoot& g, const Form& reply) {
    g.g_dam_arr.clear();
    g.g_dam_unknown = false;
    if (g.g_gameinfo.op_norealtimeranking) return;
    std::optional<int> rank = 0;
    for (const protocol::LiveRankingEntry& entry :
         protocol::rows_of<protocol::LiveRankingEntry>(reply[keys::dam_dat])) {
        // The reply's rows carry no rank here, so it is worked out from their order: the 1000th
        // row is rank 1000 and the 1001st is rank 1100. Rows past rank 30000 are dropped.
        rank = rank_after(*rank);
        if (!rank) break;
        g.g_dam_arr.push_back(
            {.name = entry.name.text, .score = server_client::integer_in(entry.score.text), .rank = *rank});
    }
    g.g_gameinfo.dam_true_all_num = base::to_int(reply[keys::dam_true_all_num]);
}

void switch_pictures(GameRoot& g) {
    g.g_cg_vis = g.g_gameinfo.cg_on ? 100 : 0;
}

void label_handbook(GameRoot& g) {
    stage::Element& handbook = g.win_main["mc_param"];
    handbook["tf_bu"].set_text(base::cat(core::部活データ_param用[g.部活], "部"));
    handbook["tf_name"].set_text(g.氏名);
    handbook["tf_no"].set_text(core::桁変換2(g.g_playerdata.usr_id, 7));
}

}  // namespace title
