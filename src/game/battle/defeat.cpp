/*
 * Settles what happens once her stamina is gone: the charm is tested, and then either her revival
 * is added to the script or the defeat is recorded. `survive_blow` stops at that record, while
 * `survive_turn` goes on to the death pages through `last_words` and `defeat_pages`.
 */
#include "game/battle/defeat.h"

#include "game/battle/enemy.h"
#include "game/core/game_root.h"
#include "game/events/judgements.h"
#include "game/turn/status.h"
#include "game/world/revival.h"

namespace battle {
namespace {

constexpr int killed_by_animal = 16;
constexpr int killed_by_phantom = 42;
constexpr int killed_by_rival = 46;

int usual_end(EnemyKind kind) {
    if (kind == EnemyKind::phantom) return killed_by_phantom;
    return kind == EnemyKind::rival ? killed_by_rival : killed_by_animal;
}

}  // namespace

void record_defeat(GameRoot& g) {
    g.g_obj_ed.クリア = false;
    // The first end recorded wins, so `last_words` and `defeat_pages` can both record the same
    // fall without changing it; 0 means none yet.
    if (g.g_obj_ed.end_id == 0) g.g_obj_ed.end_id = usual_end(enemy_kind(g));
}

Script fall_page(const GameRoot& g, std::string_view cause) {
    return Script{}.page({std::string(cause), g.名前 + "はその場に倒れこんだ。"});
}

Script struck_down_page(const GameRoot& g) {
    return fall_page(g, "「うぅ、こんなところで、死んじゃう・・の・・・」");
}

bool survive_blow(GameRoot& g, Script& script) {
    if (!world::お守り判定(g)) {
        record_defeat(g);
        return false;
    }
    script.command("00").append(struck_down_page(g)).append(g.g_object.復活mes);
    return true;
}

Script last_words(GameRoot& g, const Script& usual) {
    record_defeat(g);
    const Script story = events::ev判定_戦闘敗北時(g);
    return story.empty() ? usual : story;
}

Script defeat_pages(GameRoot& g, const Script& words) {
    record_defeat(g);
    return world::death_pages(g, g.g_obj_ed.end_id, words);
}

bool survive_turn(GameRoot& g, Script& script) {
    // The time has to be in place before `ステ減少` charges it to her body.
    g.g_object.経過時間 = minutes_per_turn;
    turn::ステ減少(g, turn::Exertion::戦闘ターン);
    if (g.体力 > 0) return true;

    // One page for both outcomes: it leads into her revival, or serves as her last words when the
    // story has none.
    const Script collapse = fall_page(g, "戦闘中に体力が底をついた。");
    if (world::お守り判定(g)) {
        script.append(collapse).append(g.g_object.復活mes);
        return true;
    }
    script.append(defeat_pages(g, last_words(g, collapse)));
    return false;
}

}  // namespace battle
