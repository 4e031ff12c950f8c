// The state that events/ owns: the story chains and the commands unlocked so far. A default
// EventsState is the state of a fresh run.
#pragma once

#include <array>
#include <vector>

#include "base/fields.h"
#include "game/core/state/chains.h"
#include "game/core/state/codes.h"
#include "game/core/state/ui.h"

// The travel panel is explained at the start of the second journey.
enum class TravelTutorial { never_arrived = 0, explained = 1, due = 2 };

// Each is set once a run, when its command appears or its explanation is given.
struct CommandUnlockFlags {
    bool 製作 = false, 料理 = false, 投擲 = false, 武器 = false, 防具 = false;
    bool 釣具 = false, 罠type = false, 脱出 = false, 移動 = false;
    bool 睡眠 = false, 入浴 = false, トイレ = false, たき火 = false;
    bool シェルター = false, ベッド = false, トイレ製作 = false, 入浴設備 = false, はまべ初 = false;
    bool 水汲み = false, 雨水 = false, 朝露 = false, 湧き水 = false, 湖汲み = false, 採水設備 = false;
    bool 特殊地形 = false, direct_drink = false, vis_storage = false;
    bool heart = false, strat = false, 開拓 = false, tori = false;
    bool 開示_同種 = false, 開示_特殊 = false, 製作料理推定時間mes = false;
    int 製作料理num = 0;  // things made before the estimated times are explained
    TravelTutorial 移動説明 = TravelTutorial::never_arrived;
    FIELDS(製作, 料理, 投擲, 武器, 防具, 釣具, 罠type, 脱出, 移動, 睡眠, 入浴, トイレ, たき火, シェルター,
           ベッド, トイレ製作, 入浴設備, はまべ初, 水汲み, 雨水, 朝露, 湧き水, 湖汲み, 採水設備, 特殊地形,
           direct_drink, vis_storage, heart, strat, 開拓, tori, 開示_同種, 開示_特殊, 製作料理推定時間mes,
           製作料理num, 移動説明)
};

// Indexes of `g_cmdopen待ち_arr`: where the waiting elements are drawn.
namespace sparkle_queue {
inline constexpr int first_page = 0;  // and the status panel
inline constexpr int second_page = 1;
inline constexpr int battle_bar = 2;
inline constexpr int exploration_panel = 3;
}  // namespace sparkle_queue

struct EventPicturesShown {
    bool id18 = false, id19 = false, id20 = false, id22 = false, id23 = false;
    FIELDS(id18, id19, id20, id22, id23)
};

// A row of the escape list.
struct EscapeMeans {
    ItemId id = 0;
    int 耐久 = 0;
};

struct EventsState {
    EventChains g_ev;
    CommandUnlockFlags g_cmdopenチェック_obj;
    std::array<std::vector<SparkleTarget>, 4> g_cmdopen待ち_arr;
    EventPicturesShown g_ev_cg表示flag管理obj;
    FIELDS(g_ev, g_cmdopenチェック_obj, g_cmdopen待ち_arr, g_ev_cg表示flag管理obj)
};

struct EventsAction {
    ItemId id = 0;                          // the item made, chosen or won by this action
    bool 特殊災害禁止 = false;              // no landslide or storm may carry her off
    int nature_minus_val = 0;               // wildness that a divination takes away
    bool 叫び時キャンセル無しflag = false;  // the story's answer leaves the shout its own outcome
    bool when_escape = false;               // she is at sea
    std::vector<EscapeMeans> 脱出リストarr;
};
