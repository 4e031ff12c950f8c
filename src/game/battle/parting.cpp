/*
 * Holds the closing steps of a fight. Growth takes effect at once and only its pages are returned.
 * The order matters to callers: leave_battle, then the story's check, then disaster_pages_before,
 * which looks at both the scene and the story's pages.
 */
#include "game/battle/parting.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/battle/setup.h"
#include "game/core/game_root.h"
#include "game/turn/aftermath.h"
#include "game/turn/scene.h"
#include "game/ui/trace.h"

namespace battle {

Script gain_experience(GameRoot& g, std::initializer_list<Experience> gains, std::string_view gauges) {
    std::vector<std::string> upステータスarr;
    for (const Experience& gain : gains) {
        // A gain that raises nothing returns an empty name and is left out. If all are, the script
        // is empty and no gauge is redrawn.
        std::string risen = turn::ステータスアップ(g, gain.stat, gain.amount);
        if (!risen.empty()) upステータスarr.push_back(std::move(risen));
    }
    if (upステータスarr.empty()) return {};
    return Script{}.command("%p", gauges).page(base::join(upステータスarr, "と、") + "が上がったかも！！");
}

void leave_battle(GameRoot& g) {
    if (g.g_cmdopenチェック_obj.投擲) throw_button(g).show();
    turn::return_to_field(g);
    g.g_obj_ed.end_id = 0;
}

Script disaster_pages_before(const GameRoot& g, const Script& story) {
    const bool decisive = base::any_of(story.lines, [](const ScriptLine& line) {
        return line.code == "e0" || (line.code == "co" && line.text == "脱出");
    });
    // After leave_battle, a battle scene can only mean that the story has begun another fight.
    return decisive || g.scene == Scene::battle ? Script{}.page_break() : turn::disaster_pages();
}

Script traced(GameRoot& g, Script script, std::string_view tag) {
    std::vector<std::string> lines;
    for (const ScriptLine& line : script.lines) lines.push_back(line.notation());
    ui::temp_tracehis(g, "me=" + base::join(lines, ","));
    ui::temp_tracehis(g, std::string(tag));
    return script;
}

}  // namespace battle
