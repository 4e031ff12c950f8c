// The state that battle/ owns: the fight in hand, and the traps on the island.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/script.h"
#include "game/core/state/codes.h"
#include "game/core/state/craft.h"

// A trap's `pointer` is its index in its cell's list.
struct PlacedTrap {
    ItemId id = 0;
    int 耐久 = 0;
    AnimalId 捕獲動物id = 0;  // 0 while it is empty
    int escape_hour = 0;      // day * 24 + hour, after which the catch gets away

    bool operator==(const PlacedTrap&) const = default;
    FIELDS(id, 耐久, 捕獲動物id, escape_hour)
};

enum class Side { none, heroine, enemy };

struct BattleState {
    AnimalId id = 0;         // the enemy; 0 against a rival or the altar's girl
    Side turn = Side::none;  // who struck last
    int turn_num = 0;        // blows struck in this turn; a throw counts as the second
    int ダメージ = 0;        // of the last blow; she loses it only when its "*da" page runs
    int 戦闘時敏捷性 = 0;
    int exp敏捷性蓄積num = 0;  // attempts to flee in this fight
    // The damage factor by "t" and a weapon type, or "tn" for none; 1 for a key that is absent.
    std::map<std::string, double> g_武器相性obj;
    int 食べ物入手回数 = 0;  // foods won in fights

    std::array<std::vector<PlacedTrap>, 50> 罠リスト;  // by PointId

    FIELDS(id, turn, turn_num, ダメージ, exp敏捷性蓄積num, 食べ物入手回数, 罠リスト)
};

// The numbers choose the text of the refusal.
enum class ThrowRefusal { none = 0, exhausted, sleepy, too_close, banned, ill, upset };

struct ThrowListRow {
    enum class Type { counted = 1, tool = 2, food = 3 };

    Type type = Type::counted;
    ItemId id = 0;
    int num = 0;      // how many she has, or a tool's durability
    int pointer = 0;  // of a tool, into `道具詳細`
    double 強化量 = 0;
    int st = 0;  // the attack shown
    bool 装備中 = false;
    int expire = 0;  // pieces of food that are about to spoil
};

struct TrapListRow {
    ItemId id = 0;
    int 耐久 = 0;
    int pointer = 0;
    AnimalId 捕獲動物id = 0;
};

// A rival's fight is marked by `btr`, which the new-game wizard also uses for its option.
struct BattleAction {
    // The enemy.
    std::string e_name;   // when it appears and when it falls
    std::string e_name0;  // in the texts of a turn
    int e_hp = 0;
    int e_st = 0;
    int e_ag = 0;
    int e_df = 0;
    std::string enemy_info;      // what a rival seems to be carrying
    ItemId btr_equip_ar_id = 0;  // her weapon; -1 when she never arms herself
    ItemId btr_equip_de_id = 0;

    // The fight.
    bool 戦闘中 = false;        // stays set after the fight, until the next action
    bool pre_bat_flag = false;  // no fight command has been given yet
    bool story_fight = false;   // no disaster may break it off
    int 総ターン数 = 0;
    int p_hp = 0;                         // her stamina as the fight sees it, ahead of `体力`
    double noarmo_exp_st_p = 1;           // factor on the strength experience; raised by fighting bare-handed
    std::optional<int> サメ制限ターン数;  // turns left in the shark chase
    std::vector<ItemId> 入手アイテムarr;  // won from the enemy, or taken from a trap

    // Factors on her next initiative roll, and those of the strategy on her first action.
    double 装備変更調整敏捷性 = 1;
    double 叫ぶ時調整敏捷性 = 1;
    double 投擲調整敏捷性 = 1;
    double strat_st_ef = 1;
    double strat_ag_ef = 1;

    // One turn.
    Script 壊れたmes;  // the equipment that the last wear broke
    bool 連撃発生flag = false;
    int 連撃ダメージ = 0;
    bool koro_flag1 = false;  // the dog joined her blow
    bool koro_flag2 = false;  // the dog took the enemy's
    bool tori_flag = false;   // a bird took it:
    int tori_no = 0;          // this one of `g_mytori_arr`
    bool 素手攻撃 = false;

    // One blow.
    std::vector<std::string> まとめmes_arr;  // its announcement, repeated above its result
    std::string dmg_mes;
    bool クリティカルヒット = false;
    int 身代わり受け用ダメージ = 0;       // before her defence: what a companion takes
    std::optional<std::string> strip_id;  // the picture of the last hit that she stood; empty for none

    // Throwing.
    ThrowRefusal 投擲不可理由id = ThrowRefusal::none;
    std::vector<ThrowListRow> 投擲リスト用データ;
    bool 投げturn = false;
    std::optional<ItemId> 投擲物id;
    std::optional<ToolInstance> 退避道具obj;  // a thrown tool, which a victory brings back

    // Fleeing: the two rolls, and the note that she is too weak.
    int tp_ag = 0;
    int te_ag = 0;
    std::string 状態で逃げられないアナウンス;

    std::vector<TrapListRow> 罠リストarr;
    int 日記用加算時間 = 0;  // catches so far; keeps their diary records in order
};
