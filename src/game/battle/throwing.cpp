/*
 * Carries out one throw or shot, from the chosen row to the pages that report it. 投擲選択 closes the
 * list, uses the item up, takes the damage from the enemy and lets 継続判定 choose what follows. The
 * item is spent before the damage is worked out, so a weapon taken up for the shot already counts
 * in her status. By then the item itself may be gone, which is why the later steps read the row
 * and the item master.
 */
#include "game/battle/throwing.h"

#include <algorithm>
#include <array>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/battle/blows.h"
#include "game/battle/cries.h"
#include "game/battle/enemy.h"
#include "game/battle/hits.h"
#include "game/battle/turns.h"
#include "game/body/slots.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/craft/tools.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"
#include "game/ui/message.h"
#include "game/world/inventory.h"

namespace battle {
namespace {

constexpr int page_time_ms = 1000;
constexpr int strength_per_throw = 2;

// A launcher stays in her hands and takes no strength.
struct Launcher {
    int armo_type;
    const char* verb;
};

constexpr std::array<Launcher, 3> launchers{{{5, "射た！"}, {15, "撃った！"}, {16, "発射した！"}}};

// Null means that the thing is thrown by hand. Otherwise the pointer leads into the constant table
// above and stays valid.
const Launcher* launcher_of(const GameRoot& g, const ThrowListRow& row) {
    if (row.type != ThrowListRow::Type::tool) return nullptr;
    const auto found = base::find(launchers, g.アイテムマスタ[row.id].armo_type, &Launcher::armo_type);
    return found == launchers.end() ? nullptr : &*found;
}

// Snatched up like this, a bow does not get the archery club's bonus.
void take_up(GameRoot& g, const ThrowListRow& row) {
    const ItemMasterRecord& item = g.アイテムマスタ[row.id];
    // The row's index still holds here, because a tool that is fired and survives is not removed
    // from the list.
    g.装備.weapon = row.pointer;
    g.武器攻撃付加 = body::enhanced(item.st効果, row.強化量);
    g.武器防御付加 = item.df効果;
    g.武器敏捷性付加 = item.ag効果;
    turn::ステータス影響算出(g);
}

// Only the weapon in her hands is said to break.
void break_tool(GameRoot& g, const ThrowListRow& row) {
    craft::remove_tool(g, row.pointer);
    if (!row.装備中) return;
    g.壊れたフラグ[base::code(Slot::weapon)] = true;
    // The name comes from the item master, as the tool itself has just been removed.
    g.g_object.壊れたmes.command("%p", "3").page(g.アイテムマスタ[row.id].name + "が壊れました。");
}

void spend_tool(GameRoot& g, const ThrowListRow& row, bool launched) {
    ToolInstance& tool = g.道具詳細.at(row.pointer);
    // A shot costs 1 and a throw 2. With 2 left, a bow survives the shot with 1, while a thrown
    // tool breaks.
    tool.耐久 -= launched ? 1 : 2;
    if (tool.耐久 <= 0) {
        break_tool(g, row);
        return;
    }
    if (!launched) {
        // The copy has to come before the removal, because tool refers into the very list that
        // shrinks. A thrown tool that survives is kept in 退避道具obj.
        g.g_object.退避道具obj = tool;
        craft::remove_tool(g, row.pointer);
    } else if (!row.装備中) {
        take_up(g, row);
    }
    turn::redraw_gauges(g, {turn::Gauge::装備, turn::Gauge::腕力, turn::Gauge::敏捷性});
}

// A counted item or a piece of food is simply used up; only a tool can survive its use.
void spend(GameRoot& g, const ThrowListRow& row, bool launched) {
    switch (row.type) {
        case ThrowListRow::Type::counted:
            world::add_count(g, row.id, -1);
            break;
        case ThrowListRow::Type::tool:
            spend_tool(g, row, launched);
            break;
        case ThrowListRow::Type::food:
            world::remove_first_food(g, row.id);
            break;
    }
}

// No critical hit, companion or weakness applies to a throw.
int throw_damage(GameRoot& g, const ThrowListRow& row) {
    const ItemMasterRecord& item = g.アイテムマスタ[row.id];
    const double aim = (80 + core::rnd(g, 70)) / 100.0;
    // Aim scales her attack before the defence is taken off. With 腕力 40, an enhanced strength of
    // 20 and an aim of 1.0 the attack is 40; a defence of 10 leaves 30, and an affinity of 1.5
    // makes it 45.
    int damage =
        base::round_int((g.腕力 / 2 + body::enhanced(item.st効果, row.強化量)) * aim) - g.g_object.e_df;
    damage = base::round_int(damage * affinity(g, item.投げarmo_type));
    // At least 1 point gets through, even when the defence exceeds the attack and the sum is
    // negative.
    return std::max(base::ceil_int(damage * g.g_object.strat_st_ef), 1);
}

}  // namespace

void 投擲選択(GameRoot& g, ThrowListRow row) {
    ActionScratch& fight = g.g_object;
    close_throw_list(g);
    fight.壊れたmes.clear();
    const Launcher* launcher = launcher_of(g, row);
    spend(g, row, launcher != nullptr);

    g.ダメージ = throw_damage(g, row);
    fight.e_hp -= g.ダメージ;
    // The strategy's factors are used up by this blow. The reset must follow throw_damage, which
    // still reads strat_st_ef.
    fight.strat_st_ef = fight.strat_ag_ef = 1;
    if (!launcher) g.exp腕力 += strength_per_throw;
    count_knife_use(g, row.id);

    // As the second blow of a turn it goes unanswered.
    g.turn = Side::heroine;
    g.turn_num = 2;
    // Read and cleared by h_間 at the end of the turn, where it lowers 投擲調整敏捷性.
    fight.投げturn = true;
    fight.投擲物id = row.id;
    fight.クリティカルヒット = false;
    fight.dmg_mes = "ダメージ！！";
    fight.auto_mes_t = page_time_ms;

    const std::string cry = draw_cry(g, throw_cries);
    const char* 投擲動詞 = launcher ? launcher->verb : "投げた！";
    const std::string attack = base::cat(g.名前, " は", g.アイテムマスタ[row.id].name, "を", 投擲動詞);
    fight.まとめmes_arr = {cry, attack};
    Script script;
    script.command("11").page({cry, attack}).wait(800).append(連続表示2(g));
    // 継続判定 reads the enemy's remaining health, the side and the turn number, so it may only be
    // called once all of them are set.
    ui::play_script(g, script.append(継続判定(g)));
}

}  // namespace battle
