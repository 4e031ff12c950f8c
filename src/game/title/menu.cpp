/*
 * Places the title menu, opens its two links, hides the title in two stages and builds the
 * backdrop of the play screen. Button heights and decoration odds come from two tables that the
 * functions loop over. A link button shows only while its URL is filled in, and open_link tests
 * the URL again before it opens a page.
 */
#include "game/title/menu.h"

#include <array>

#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "platform/shell.h"
#include "settings/settings.h"

namespace title {
namespace {

struct MenuItem {
    std::string_view name;
    double y;
};

constexpr std::array<MenuItem, 6> menu_items{{
    {"mc_title", -75},
    {"tf_version", -4},
    {"btn_start", 53},
    {"btn_ranking", 105},
    {"btn_record", 153},
    {"btn_delete", 246},
}};

struct Decoration {
    std::string_view name;
    int percent;
};

constexpr std::array<Decoration, 5> decorations{{
    {"mc_insect", 10},
    {"mc_k1", 30},
    {"mc_k2", 30},
    {"mc_k3", 30},
    {"mc_flower", 5},
}};

void open_link(GameRoot& g, const std::string& url) {
    if (!url.empty()) g.platform.shell.open_web_page(url);
}

}  // namespace

void ボタン位置変更(GameRoot& g) {
    stage::Element& menu = g.win_title["mc_title"];
    menu["btn_record"].show();
    for (const MenuItem& item : menu_items) menu[item.name].set_y(item.y);
    menu["btn_vis_website"].set_visible(!g.platform.settings.website_url.empty());
    menu["btn_vis_twitter"].set_visible(!g.platform.settings.social_url.empty());
    if (!g.g_playerdata.savedataexist) {
        menu["btn_delete"].go_to("move");
        menu["btn_delete"].show();
    }
}

void h_vis_website(GameRoot& g, const stage::Event&) {
    open_link(g, g.platform.settings.website_url);
}

void h_vis_twitter(GameRoot& g, const stage::Event&) {
    open_link(g, g.platform.settings.social_url);
}

void hide_title(GameRoot& g) {
    g.win_title.hide();
    g.mc_back.hide();
}

void hide_title_picture(GameRoot& g) {
    g.win_back["mc_titleimage"].hide();
    g.win_back["mc_titleimagecover"].hide();
}

void create_main_back(GameRoot& g) {
    stage::Element& panel = g.win_main["mc_main_back"];
    stage::Element& backdrop = panel.add("cl_main_back", "mc");
    backdrop.move_to({197, 296});
    // Each decoration has a draw of its own, so all or none may show. rnd starts at 1, so a
    // percent of 10 passes on the draws 1 to 10.
    for (const Decoration& decoration : decorations) {
        backdrop[decoration.name].set_visible(core::rnd(g, 100) <= decoration.percent);
    }
    // Stays hidden until draw_play_screen, or the end of a resume, shows it.
    panel.hide();
}

}  // namespace title
