// The one root object. It owns all state of a game and has no behaviour: operations are free
// functions that take it. Each base struct holds the fields of one owner, so any field reads `g.体力`.
#pragma once

#include "game/core/screens.h"
#include "game/core/state/battle.h"
#include "game/core/state/body.h"
#include "game/core/state/core.h"
#include "game/core/state/craft.h"
#include "game/core/state/events.h"
#include "game/core/state/mind.h"
#include "game/core/state/results.h"
#include "game/core/state/reward.h"
#include "game/core/state/saves.h"
#include "game/core/state/server_client.h"
#include "game/core/state/title.h"
#include "game/core/state/turn.h"
#include "game/core/state/ui.h"
#include "game/core/state/world.h"
#include "platform/services.h"

// What the action in hand has worked out so far, for its later steps and its message script to read.
// Every command starts with an empty one.
struct ActionScratch : CoreAction,
                       UiAction,
                       TurnAction,
                       WorldAction,
                       CraftAction,
                       BodyAction,
                       BattleAction,
                       MindAction,
                       EventsAction,
                       SavesAction,
                       TitleAction,
                       ResultsAction {};

struct GameRoot : Screens,
                  CoreState,
                  UiState,
                  TurnState,
                  WorldState,
                  CraftState,
                  BodyState,
                  BattleState,
                  MindState,
                  EventsState,
                  SavesState,
                  ServerClientState,
                  RewardState,
                  TitleState,
                  ResultsState {
    GameRoot(stage::Stage& stage, const platform::Services& services);
    ~GameRoot();

    // What the game asks of the machine goes through these, which tell `following` of it.
    saves::FollowedServices followed;
    platform::Services platform;
    ActionScratch g_object;
};

namespace core {

// Empties `g_object`.
void begin_action(GameRoot& g);

}  // namespace core
