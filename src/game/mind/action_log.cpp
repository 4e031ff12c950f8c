// The handbook's notebook pages, on which the backlog is read.
#include <memory>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/mind/handbook.h"
#include "game/ui/buttons.h"

namespace mind {
namespace {

using base::cat;

constexpr int tm_max_line = 21;

// Gives a heading such as "■ 3日目 地点(2,5)" with the log text on the line below. The closing line
// break lets entries be joined as they are.
std::string entry_text(const BacklogEntry& entry, std::string_view place) {
    return cat("■ ", entry.d, "日目", place, "\n　", entry.log, "\n");
}

std::string place_of(const BacklogEntry& entry) {
    return cat(" 地点(", entry.point[0], ",", entry.point[1], ")");
}

// The text of every page, measured on the field itself. An entry is never split, so one that is too
// long for any page gets a page to itself.
std::vector<std::string> write_pages(const GameRoot& g, stage::Element& field) {
    if (g.g_backlog_arr.empty()) return {"何も書かれていません。"};
    // Starting with one blank page keeps pages.back() valid for the first entry.
    std::vector<std::string> pages(1);
    std::string measured;
    for (const BacklogEntry& entry : g.g_backlog_arr) {
        // Measured with the place even while travel is locked and places are left out, so the page
        // breaks do not depend on that unlock.
        const std::string at_its_longest = entry_text(entry, place_of(entry) + " ");
        field.set_text(measured + at_its_longest);
        // If a page would grow from 18 lines to 22, the entry starts a new one. The check for
        // earlier text keeps an overlong first entry from leaving a blank page before it.
        if (!measured.empty() && field.line_count() > tm_max_line) {
            pages.emplace_back();
            measured.clear();
        }
        measured += at_its_longest;
        pages.back() += entry_text(entry, g.g_cmdopenチェック_obj.移動 ? place_of(entry) : "");
    }
    return pages;
}

// It lives as long as the arrows that turn it.
struct LogViewer {
    stage::Element& panel;
    std::vector<std::string> pages;
    // Counts from 1 and opens on the last page, where the newest entries were written. It is
    // initialised from pages, so it must stay declared after it.
    int page = base::count(pages);

    void draw() {
        const int last = base::count(pages);
        // The page must lie between 1 and the page count, or at() throws. Hiding the arrows at
        // either end keeps it there.
        panel["tf_log"].set_text(pages.at(page - 1));
        panel["tf_page"].set_text(cat(page, " / ", last));
        for (const char* name : {"btn_left", "btn_left_log"}) panel[name].set_visible(page > 1);
        for (const char* name : {"btn_right", "btn_right_log"}) panel[name].set_visible(page < last);
    }
};

void bind_arrow(GameRoot& g, const std::shared_ptr<LogViewer>& viewer, const char* name, int step) {
    stage::Element& area = viewer->panel[name];
    area.listen(stage::On::release, reinterpret_cast<stage::ListenerKey>(viewer.get()),
                [viewer, step](const stage::Event&) {
                    // The captured shared pointer keeps the viewer alive after h_param_log
                    // returns.
                    viewer->page += step;
                    viewer->draw();
                });
    ui::bind_tap_area_tint(g, area);
}

void h_log_back(GameRoot& g, const stage::Event&) {
    g.win_main["mc_log"].remove();
    g.win_main["mc_param"].show();
}

}  // namespace

void h_param_log(GameRoot& g, const stage::Event&) {
    g.win_main["mc_param"].hide();
    stage::Element& panel = g.win_main.add("mc0_log", "mc_log");
    // The panel has to exist first, because the text is measured on its own field. Measuring
    // leaves text behind there, which draw then replaces.
    const auto viewer = std::make_shared<LogViewer>(LogViewer{panel, write_pages(g, panel["tf_log"])});
    viewer->draw();
    bind_arrow(g, viewer, "btn_left_log", -1);
    bind_arrow(g, viewer, "btn_right_log", 1);
    ui::bind_button(g, panel["btn_back"], h_log_back);
}

}  // namespace mind
