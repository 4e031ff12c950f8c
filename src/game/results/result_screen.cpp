#include "game/results/result_screen.h"

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/results/diary_book.h"
#include "game/results/end_of_run.h"
#include "game/results/restart.h"
#include "game/results/result_texts.h"
#include "game/saves/kept_result.h"
#include "game/ui/buttons.h"
#include "game/ui/day_banner.h"
#include "game/ui/dialog.h"
#include "game/ui/effects.h"
#include "game/ui/sequences.h"

namespace results {
namespace {

using base::cat;
using Kind = AnnouncementEntry::Kind;

constexpr int poll_ms = 1000;
constexpr int polls = 11;
constexpr int stickers_with_hint = 3;

void show_writing_dialog(GameRoot& g) {
    ui::show_waiting_dialog(g, "日記を作成しています。");
}

void スコア表示1(GameRoot& g) {
    g.g_gamestatus.clear();
    g.scene = Scene::none;
    if (!g.g_obj_ed.クリア) return 終了時mes表示準備(g);
    g.win_dialog.hide();
    ui::ed準備(g);
}

void look_for_reply(GameRoot& g) {
    if (!g.g_obj_ed.スコア算出終了) return;
    g.platform.timers.stop(g.result_timer);
    g.win_dialog.hide();
    スコア表示1(g);
}

void offer_to_wait_again(GameRoot& g) {
    if (g.g_object.trans_err_dialog_vis) return;
    ui::ダイアログ表示(g, {.mode = "結果通信リトライ",
                           .text = "日記の作成に失敗しました。\n通信状況を確かめてください。",
                           .cancel = "quit",
                           .decide = "retry"});
}

std::vector<AnnouncementEntry> announcements(const GameRoot& g) {
    const EndOfRunRecord& end = g.g_obj_ed;
    const LifetimeRecord& life = g.g_playerdata.myrec;
    std::vector<AnnouncementEntry> list;
    if (end.decide_vis_score) list.push_back({Kind::ask_score});
    if (life.初期アイテム開示アラート) {
        list.push_back({Kind::item_choice});
    } else if (life.btr開示アラート && (life.プレイ回数2 >= 2 || life.プレイ回数3 >= 2)) {
        list.push_back({Kind::rival_mode});
    }
    if (end.入手jkp > 0) list.push_back({Kind::points, end.入手jkp});
    for (const StickerAward& award : end.新規入手シール) list.push_back({Kind::sticker, award.id});
    for (const ItemId item : end.additem_arr) list.push_back({Kind::starting_item, item});
    return list;
}

std::string sticker_announcement(const GameRoot& g, int id) {
    const std::string_view name = base::has_index(g.m_sticker, id) ? g.m_sticker[id].name : unknown;
    const bool is_beginner = g.g_object.シール数 <= stickers_with_hint;
    return cat("No", id, ".「", name, "」のシールを入手しました！",
               is_beginner ? "\n日記にシールを貼り付けてツイートしましょう♪" : "");
}

std::string announcement_text(const GameRoot& g, const AnnouncementEntry& entry) {
    switch (entry.a_id) {
        case Kind::ask_score:
            return "スコアを算出しますか？";
        case Kind::item_choice:
            return "ゲーム開始時に初期アイテムを選択できるようになりました！";
        case Kind::rival_mode:
            return "ゲーム開始時にバトルロワイアルが選択できるようになりました！";
        case Kind::points:
            return cat(entry.value, "ＪＫポイントを獲得しました！！");
        case Kind::sticker:
            return sticker_announcement(g, entry.value);
        case Kind::starting_item:
            return cat("ゲーム開始時に", item_name(g, entry.value), "が選択できるようになりました！");
    }
    return "";
}

void 入手アナウンス表示準備(GameRoot& g) {
    g.g_obj_ed.成果アナウンスarr = announcements(g);
    g.g_obj_ed.key = 0;
    ui::rnd_postit(g);
    ui::dialogキラキラ演出(g);
    入手アナウンス表示(g);
}

}  // namespace

void スコア画面オープン(GameRoot& g) {
    for (const char* name :
         {"mc_msg", "mc_bkg", "mc_mainstat", "btn_next", "btn_msg_next", "mc_dmgeffect", "mc_main_back"}) {
        g.win_main[name].hide();
    }
    g.クリック有効 = false;
    ui::remove_day_banner(g);
    if (g.g_gameinfo.op_nonscore) g.g_obj_ed.decide_vis_score = true;
    g.g_obj_ed.クリア ? after_gameover(g) : ui::vis_gameover(g);
}

void gameover画面消去(GameRoot& g) {
    stage::Element& screen = g.win_main["mc_gameover"];
    screen.hide();
    for (const char* name :
         {"mc43", "btn_gotoresult", "mc_fail_mes1", "mc_fail_mes2", "mc_fail_mes3", "mc_fail_mes4"}) {
        screen[name].hide();
    }
    ui::unbind_button(screen["btn_gotoresult"], h_btn_gotoresult_fr_go);
    ui::unbind_button(screen["btn_restart"], h_btn_restart_fr_go);
    screen["mc43"].set_tint({});
}

void h_btn_gotoresult_fr_go(GameRoot& g, const stage::Event&) {
    show_writing_dialog(g);
    gameover画面消去(g);
    const bool is_safety_mode = g.g_gameinfo.op_nonscore;
    const bool was_held_back = is_safety_mode && g.g_playerdata.savedataexist;
    if (was_held_back) {
        g.g_obj_ed.check_gotoresult = true;
        終了処理(g);
    }
    g.g_playerdata.savedataexist = false;
    if (!is_safety_mode) {
        // A paid restart that got no answer is given up with the save.
        saves::run_statements(g, {saves::forget_kept_restart()}, {});
        return after_gameover(g);
    }
    g.result_timer = g.platform.timers.after(was_held_back ? 3000 : 1000, [&g] { after_gameover(g); });
}

void after_gameover(GameRoot& g) {
    if (g.g_object.trans_err_dialog_vis) return;
    // The dialog of a storage too full to keep the end is up, and the wait begins once it has been kept.
    if (g.g_obj_ed.waits_for_room) {
        g.g_obj_ed.result_wanted = true;
        return;
    }
    show_writing_dialog(g);
    if (g.g_obj_ed.スコア算出終了) return スコア表示1(g);
    g.result_timer = g.platform.timers.start({.interval_ms = poll_ms,
                                              .repeats = polls,
                                              .on_tick = [&g] { look_for_reply(g); },
                                              .on_complete = [&g] { offer_to_wait_again(g); }});
}

// Every run earns some points, so there is always something to announce.
void 終了時mes表示準備(GameRoot& g) {
    if (g.g_obj_ed.スコア算出終了) 入手アナウンス表示準備(g);
}

void 入手アナウンス表示(GameRoot& g) {
    EndOfRunRecord& end = g.g_obj_ed;
    if (!base::has_index(end.成果アナウンスarr, end.key)) {
        ui::ダイアログ削除(g);
        ui::dialogキラキラ消去(g);
        return スコア表示2(g);
    }
    const AnnouncementEntry entry = end.成果アナウンスarr[end.key++];
    const std::string text = announcement_text(g, entry);
    if (entry.a_id == Kind::ask_score) {
        ui::ダイアログ表示(g,
                           {.mode = "スコア表示確認2", .text = text, .cancel = "dontcalc", .decide = "calc"});
    } else {
        ui::ダイアログ表示(g, {.mode = "成果報酬", .text = text, .decide = "check"});
    }
}

}  // namespace results
