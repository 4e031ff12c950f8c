/*
 * Applies what a hit brings besides lost stamina, and words and pictures it. Callers set `g.ダメージ`
 * first, because the food burnt and the hurt line both read it.
 */
#include "game/battle/hits.h"

#include "base/text.h"
#include "game/body/equipment.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/turn/favorite.h"
#include "game/turn/illness.h"
#include "game/world/stamina.h"

namespace battle {

void pass_on_toxins(GameRoot& g) {
    const Toxins& toxins = g.動物マスタ[g.id];
    if (toxins.毒lv > 0) {
        // Level and strength go through `g_object`, filled before the illness is judged.
        g.g_object.毒lv = toxins.毒lv;
        g.g_object.毒p = toxins.毒p;
        turn::病気発生判定(g, Illness::poison);
    }
    if (toxins.幻覚lv > 0) {
        turn::幻覚増減(g, toxins.幻覚p, toxins.幻覚p);
        g.g_object.幻覚lv = toxins.幻覚lv;
        turn::病気発生判定(g, Illness::hallucination);
    }
}

void suffer_side_effects(GameRoot& g) {
    world::腹中チェック_val(g, g.ダメージ);
    pass_on_toxins(g);
    body::装備耐久チェック(g, Slot::armour);
    turn::favorite更新(g, Slot::armour);
}

Script damage_picture(GameRoot& g, int damage, int strip_plus_p) {
    const std::string picture = world::中破表示判定(g, damage, strip_plus_p).value_or("");
    // Stored even when empty, so that no picture from an earlier hit stays chosen.
    g.g_object.strip_id = picture;
    return picture.empty() ? Script{} : Script{}.command("00").command("st", picture).command("11");
}

void count_knife_use(GameRoot& g, ItemId id) {
    // The points scatter around 10: a roll of 6 gives exactly 10, and a roll of 9 gives 13.
    if (g.アイテムマスタ[id].knife) g.g_称号関連obj.ナイフ使用pt += 10 + (core::rnd(g, 11) - 6);
}

bool is_weakened(const GameRoot& g) {
    return g.睡眠 == 0 || g.渇き == 0;
}

std::string hurt_line(const GameRoot& g) {
    return base::cat(g.名前, "は", g.ダメージ, "のダメージを受けた！！");
}

}  // namespace battle
