/*
 * Decides between death and revival and writes the pages for either. collapse_exhausted prepares
 * the words, die_or_revive asks お守り判定 for a substitute, and death_pages follows when there is
 * none, so a revival leaves the ending record untouched.
 */
#include "game/world/revival.h"

#include <array>

#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/world/inventory.h"

namespace world {
namespace {

struct Talisman {
    ItemId id;
    const char* words;
};

// Tried in this order: with both in hand, the first is spent and the second kept.
constexpr std::array<Talisman, 2> talismans{{
    {core::m_お守りid, "その時、持っていたお守りが身代わりとなって砕け散り、"},
    {core::m_ぬいぐるみid, "その時、持っていたぬいぐるみが身代わりとなって消失し、"},
}};

}  // namespace

bool お守り判定(GameRoot& g) {
    // Cleared first, so that a failed search leaves no pages of an earlier revival.
    g.g_object.復活mes.clear();
    for (const Talisman& talisman : talismans) {
        if (count_of(g, talisman.id) == 0) continue;
        add_count(g, talisman.id, -1);
        g.g_object.復活mes.command("復活").page(base::cat(talisman.words, g.名前, "はよみがえった！"));
        return true;
    }
    return false;
}

Script death_pages(GameRoot& g, int end_id, const Script& last_words) {
    g.g_obj_ed.クリア = false;
    g.g_obj_ed.end_id = end_id;
    return Script{}.command("e0", "死亡").append(last_words).command("e1", "死亡");
}

Fate die_or_revive(GameRoot& g, Script& script, int end_id, const Script& last_words,
                   const Script& collapse) {
    if (お守り判定(g)) {
        script.append(collapse).append(g.g_object.復活mes);
        return Fate::revived;
    }
    script.append(death_pages(g, end_id, last_words));
    return Fate::died;
}

Fate collapse_exhausted(GameRoot& g, Script& script, int end_id) {
    const Script collapse = Script{}.say("体力がなくなった。");
    // A copy, so that a revival shows the collapse without the dying words.
    Script last_words = collapse;
    last_words.say(
        base::cat("走馬灯のように蘇るこれまでの思い出をそばに、", g.名前, "はその場に倒れこんだ。"));
    return die_or_revive(g, script, end_id, last_words, collapse);
}

}  // namespace world
