/*
 * Sets the buttons, texts and child clips of the windows back to their starting frames and
 * visibility, with a helper for each window or group of windows. Buttons take their captions by
 * jumping to a named or numbered frame, and many parts are labelled here even though they start
 * hidden. reset_screens runs the helpers in turn. It reads the chosen club, the version text and
 * whether a save exists from GameRoot, so these must be settled before it is called.
 */
#include "game/core/screen_reset.h"

#include <initializer_list>

#include "base/list.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/title/menu.h"
#include "game/turn/command_bar.h"
#include "game/world/map_screen.h"
#include "game/world/scenery.h"

namespace core {
namespace {

using stage::Element;
using Names = std::initializer_list<std::string_view>;

// Frames of a button's body, `mc_btn`.
constexpr int back_style = 2;
constexpr int action_style = 3;

constexpr int unticked = 1;
constexpr int ticked = 2;

void show(Element& parent, Names children) {
    for (const auto child : children) parent[child].show();
}

void hide(Element& parent, Names children) {
    for (const auto child : children) parent[child].hide();
}

// Gives the captions to the buttons "btn_1", "btn_2" and so on.
void caption_buttons(Element& window, Names captions, std::string_view clip = "mc_midtitle", int first = 1) {
    // Numbers run on from first: four captions with first = 2 go to btn_2 up to btn_5.
    int number = first;
    for (const auto caption : captions) window.numbered("btn_", number++)[clip].go_to(caption);
}

// The buttons come back one by one as they are unlocked.
void reset_menu(Element& window, Names captions) {
    caption_buttons(window, captions);
    // Counts from 1 as caption_buttons does by default, so five captions hide btn_1 to btn_5.
    for (int number = 1; number <= base::count(captions); ++number) window.numbered("btn_", number).hide();
    window.hide();
}

void label_back_button(Element& button) {
    button["mc_midtitle"].go_to("back");
    button["mc_btn"].go_to(back_style);
}

void reset_sparkles(Element& parent, Names owners) {
    for (const auto owner : owners) {
        Element& sparkle = parent[owner]["mc_kirakira"];
        // Rewound as well as hidden, so the sparkle does not resume midway when it is next shown.
        sparkle.hide();
        sparkle.go_to(1);
    }
}

void reset_dialog(Element& dialog) {
    caption_buttons(dialog, {"save_continue", "save_exit"});
    dialog["btn_1.mc_btn"].go_to("blue");
    dialog["btn_2.mc_btn"].go_to("blue");
    label_back_button(dialog["btn_3"]);
    dialog["mc_dialog.mc_postit"].go_to(1);
    dialog.hide();
}

void reset_command_bars(Element& main) {
    Element& first = main["mc_cmdbtn1"];
    first["btn_1"].go_to(1);
    caption_buttons(first, {"休憩", "飲食", "他の行動", "製作料理"}, "mc_cmdbtn_title", 2);
    // A second pass over the same four buttons, now for the body: btn_2 is 休憩 with the upleft
    // body, and btn_5 is 製作料理 with the downright one.
    caption_buttons(first, {"upleft", "upright", "downleft", "downright"}, "mc_btn", 2);
    show(first, {"btn_1", "btn_2", "btn_3", "btn_4", "btn_save"});
    // Captioned above although it is hidden, so its label is ready when it is shown.
    first["btn_5"].hide();
    reset_sparkles(first, {"btn_2.mc_btn", "btn_3.mc_btn", "btn_4.mc_btn", "btn_5.mc_btn", "btn_param"});

    Element& second = main["mc_cmdbtn2"];
    caption_buttons(second, {"水汲み", "叫ぶ", "移動", "釣り", "脱出", "罠", "戻る", "持ち物確認"},
                    "mc_cmdbtn_title");
    // All eight buttons are captioned, but only these three start out shown on this bar.
    show(second, {"btn_2", "btn_7", "btn_8"});
    hide(second, {"btn_1", "btn_3", "btn_4", "btn_5", "btn_6"});
    reset_sparkles(second, {"btn_1", "btn_2", "btn_3", "btn_4", "btn_5", "btn_6", "btn_7", "btn_8"});

    Element& battle = main["mc_bat_cmdbtn"];
    battle["btn_1"].go_to("戦う");
    battle["btn_2"].go_to("逃げる");
    battle["btn_3"].hide();
    reset_sparkles(battle, {"btn_3"});
}

void reset_status_panel(Element& panel) {
    // Goes with hiding tf_geo2 below: the terrain then takes one line, and the clip's place on the
    // panel has to suit that.
    constexpr double one_line_terrain_y = -265;
    panel["btn_armo"].go_to("武器");
    panel["btn_defence"].go_to("防具");
    panel["ic_feeling.mc_feeling"].go_to("穏やか");
    panel["ic_illness"].go_to("健康");
    panel["mc_cover3"].show();
    hide(panel, {"btn_armo", "btn_defence", "mc_cover1", "mc_cover2", "mc_exp", "mc_exp1", "ic_tori",
                 "ic_temp_up", "ic_temp_down", "mc_geo.tf_geo2"});
    reset_sparkles(panel, {"mc_exp", "mc_exp1", "btn_armo", "btn_defence", "ic_feeling", "mc_geo"});
    panel["mc_geo"].set_y(one_line_terrain_y);
    panel.hide();
}

void reset_message_window(Element& main) {
    // The text must not catch the pointer, or a click on it would not reach what lies beneath.
    main["mc_msg.tf_msg"].set_takes_pointer(false);
    main["btn_msg_next"].go_to(3);
    hide(main, {"mc_msg", "mc_msg.tf_msg2", "btn_next", "btn_msg_next"});
}

void reset_lists(Element& main) {
    label_back_button(main["mc_common.btn_back"]);
    // Hidden apart from their window, so that showing mc_common again does not bring the paging
    // controls up with it.
    hide(main["mc_common"], {"btn_right", "btn_left", "tf_page"});
    hide(main, {"mc_common", "mc_cmdwin", "mc_additem", "mc_list", "mc_d_list", "mc_all_list", "mc_iclist",
                "mc_stickerlist"});
}

void reset_eat_windows(Element& main) {
    Element& menu = main["mc_eat"];
    reset_menu(menu, {"rawfood", "cookedfood", "water"});
    // Their places while neither the storage panel nor direct drinking is unlocked.
    menu["btn_1"].set_y(-220);
    menu["btn_2"].set_y(-122);
    menu["btn_3"].set_y(-24);
    hide(menu, {"mc_storage", "mc_drink"});

    main["mc_eat_subwin.btn_decide"].go_to("decide");
    main["mc_eat_subwin.btn_decide.mc_midtitle"].go_to("eat");
    reset_menu(main["mc_water"], {"rain", "dew", "spring", "lake", "waterfacility"});
    hide(main, {"mc_eat_subwin", "mc_getwaterlist"});
}

void reset_craft_windows(Element& main) {
    Element& menu = main["mc_make"];
    reset_menu(menu, {"tool", "equip", "facility", "干し漬け煮炊き系", "焼き系", "創作系"});
    menu["mc_title1"].go_to("製作");
    menu["mc_title2"].go_to("料理");
    // The menu's buttons all start hidden, so the titles are hidden with them and do not stand
    // over empty space.
    hide(menu, {"mc_title1", "mc_title2"});
    hide(main, {"mc_mc_sw", "mc_mc_sw.mc_multi"});
}

void reset_rest_window(Element& rest) {
    // Only the first entry spells out std::pair; it fixes the element type that the bare braces
    // after it convert to.
    for (const auto& [panel, caption] :
         {std::pair{"mc_sleep", "睡眠"}, {"mc_shower", "入浴"}, {"mc_toilet", "トイレ"}}) {
        Element& button = rest[panel]["btn_decide"];
        button.go_to(caption);
        button["mc_btn"].go_to(action_style);
    }
    rest["mc_sleep.mc_1.tf_type"].set_text("シェルター：");
    rest["mc_sleep.mc_2.tf_type"].set_text("ベッド：");
    rest["mc_fire.mc_1.tf_type"].set_text("たき火系設備：");
    rest["mc_shower.mc_1.tf_type"].set_text("洗体設備：");
    rest["mc_toilet.mc_1.tf_type"].set_text("トイレ設備：");
    // mc_sleep is not in this list: its visibility is left alone while the other panels are
    // hidden.
    hide(rest, {"mc_fire", "mc_shower", "mc_toilet"});
    rest.hide();
}

void reset_handbook(Element& handbook) {
    constexpr double log_button_x = 182;  // without the strategy button beside it
    handbook["btn_log"].go_to("log");
    handbook["btn_log"].set_x(log_button_x);
    handbook["btn_strat"].go_to("strat");
    handbook["btn_cancel"].show();
    hide(handbook, {"btn_strat", "btn_cancel_s", "mc_destroy"});
    handbook.hide();
}

void reset_heart_window(Element& heart) {
    heart["mc_back"].set_alpha(0.5);
    hide(heart, {"mc_charabase1", "mc_charabase2"});
    heart.hide();
}

void reset_result_screens(Element& main) {
    Element& diary = main["mc_diary"];
    diary["btn_reward"].go_to("reward");
    diary["btn_ranking"].go_to("ranking");
    diary["btn_sticker"].go_to("sticker");

    Element& tabs = main["mc_ranking"];
    caption_buttons(tabs, {"totalrank", "ssrank", "jkrank", "clrank", "prank", "myrank"});
    caption_buttons(tabs, {"green", "green", "green"}, "mc_btn", 2);
    // The six tabs split by body: btn_2 to btn_4 turned green above, and btn_1, btn_5 and btn_6
    // take the action style.
    for (const int number : {1, 5, 6}) tabs.numbered("btn_", number)["mc_btn"].go_to(action_style);

    main["mc_gameover.btn_gotoresult"].go_to(1);
    main["mc_gameover.btn_restart"].go_to(2);
    hide(main, {"mc_diary", "mc_ranking", "mc_ranklist", "mc_gameover"});
}

void reset_scene(Element& main) {
    main["mc_bkg"].set_tint({});
    main["mc_visual"].set_tint(stage::Tint::solid({}));  // black, ready for the fades
    main["mc_dmgeffect"].set_takes_pointer(false);
    hide(main, {"mc_bkg", "mc_bkg.mc_rain", "mc_visual", "mc_dmgeffect"});
}

void reset_play_window(GameRoot& g) {
    Element& main = g.win_main;
    reset_command_bars(main);
    // Has to follow reset_command_bars, which shows several buttons; in the other order those
    // would be left shown by the later call.
    turn::コマンドボタン全消し(g);
    reset_status_panel(main["mc_mainstat"]);
    reset_message_window(main);
    reset_lists(main);
    reset_eat_windows(main);
    reset_craft_windows(main);
    reset_rest_window(main["mc_rest"]);
    label_back_button(main["mc_map.btn_back"]);
    world::reset_map_screen(g);
    reset_handbook(main["mc_param"]);
    reset_heart_window(main["mc_heart"]);
    reset_result_screens(main);
    world::mc_c_win非表示(g);
    reset_scene(main);
    // Hides the window as a whole; the states given to its children above are what a run finds
    // when it shows the window.
    main.hide();
}

void reset_wizard(GameRoot& g) {
    g.win_title["btn_back"].go_to("cancel");
    g.win_title["btn_next"].go_to(1);
    hide(g.win_title, {"btn_back", "btn_next", "mc_d1", "mc_difficulty", "mc_d3"});

    for (ClubId club = 1; club <= club_count; ++club) {
        Element& row = club_row(g, club);
        // Club ids start at 1 and include club_count. The tick goes to the row of the current
        // club, so that must be set first: init puts it back to 1 before the screens are reset,
        // and the first row is ticked.
        row["cb"].go_to(club == g.部活 ? ticked : unticked);
        row["tf_star"].set_text(base::repeat("★", 部活難易度[club]));
        Element& name = row["tf_name"];
        name.set_text(base::cat(部活データ[club], "部"));
        // A name with a line break needs two lines, so its text is moved and made 60 high; the
        // other names keep their place from the layout.
        if (部活データ[club].find('\n') != std::string_view::npos) {
            name.set_y(-21);
            name.set_height(60);
        }
    }
}

void reset_title_extras(Element& title) {
    title["mc_record.btn_ic"].go_to(4);
    title["mc_record.btn_move"].go_to(3);
    title["mc_record.btn_back"].go_to("back");
    title["mc_move.mc_select.btn_cancel"].go_to(5);
    title["mc_move.mc_pass.btn_cancel"].go_to(5);
    title["mc_move.mc_pass.btn_decide"].go_to(4);
    hide(title, {"mc_record", "mc_move", "mc_move.mc_pass", "mc_credit"});
}

void label_title_menu(GameRoot& g) {
    constexpr int start_frame = 1;
    constexpr int resume_frame = 2;
    g.mc_back.show();
    g.mc_back.set_alpha(0.2);
    show(g.win_back, {"mc_titleimage", "mc_titleimagecover"});

    Element& menu = g.win_title["mc_title"];
    menu.show();
    menu["tf_version"].set_text("Ver." + g.g_gameinfo.app_ver_for_vis);
    menu["btn_start"].go_to(start_frame);
    menu["btn_ranking"].go_to("ranking");
    menu["btn_record"].go_to("record");
    show(menu, {"mc_title", "tf_version", "btn_start", "btn_ranking", "btn_record"});
    // Hidden before the save is checked, so that the early return below leaves no delete button on
    // a menu without a save.
    menu["btn_delete"].hide();
    title::ボタン位置変更(g);

    // With no save the start frame set above stands. With one, the same button turns to its resume
    // frame and the delete button joins it.
    if (!g.g_playerdata.savedataexist) return;
    menu["btn_start"].go_to(resume_frame);
    menu["btn_delete"].go_to("delete");
    menu["btn_delete"].show();
}

}  // namespace

void reset_screens(GameRoot& g) {
    reset_dialog(g.win_dialog);
    reset_play_window(g);
    reset_wizard(g);
    reset_title_extras(g.win_title);
    label_title_menu(g);
}

Element& club_row(GameRoot& g, ClubId club) {
    return g.win_title["mc_difficulty.mc_" + 桁変換2(club, 2)];
}

}  // namespace core
