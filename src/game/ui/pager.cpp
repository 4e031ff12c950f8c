/*
 * Joins neighbouring text lines into pages by measuring each candidate in a text field of the
 * stage, and passes commands and waits through in their order.
 */
#include "game/ui/pager.h"

#include <utility>

#include "game/core/game_root.h"
#include "game/core/tables/tuning.h"

namespace ui {

Script 切り分けくん(GameRoot& g, const Script& script) {
    stage::Element& measuring_field = g.win_main["mc_msg.tf_msg2"];
    const auto fits = [&](const std::string& text) {
        measuring_field.set_text(text);
        return measuring_field.line_count() <= core::MSG_NUMLINES;
    };

    Script pages;
    std::string open_page;
    const auto close_page = [&] { pages.say(std::exchange(open_page, {})); };

    for (const ScriptLine& line : script.lines) {
        if (line.kind != ScriptLine::Kind::text) {
            // Text gathered so far goes out first, so it is shown before the command or wait that
            // follows it. A page break does only this and leaves no page.
            close_page();
            if (line.kind != ScriptLine::Kind::page_break) pages.lines.push_back(line);
        } else if (!open_page.empty() && fits(open_page + "\n" + line.text)) {
            open_page += "\n" + line.text;
        } else {
            // A line that opens a page is not measured, so one that is too long is kept whole.
            close_page();
            open_page = line.text;
        }
    }
    close_page();
    return pages;
}

}  // namespace ui
