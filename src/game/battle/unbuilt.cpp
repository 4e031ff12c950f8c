// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/battle/belongings.h"
#include "game/battle/blows.h"
#include "game/battle/fishing.h"
#include "game/battle/flight.h"
#include "game/battle/outcome.h"
#include "game/battle/setup.h"
#include "game/battle/shout.h"
#include "game/battle/throwing.h"
#include "game/battle/traps.h"
#include "game/battle/turns.h"

namespace battle { [[gnu::weak]] void 全持ち物表示(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void 全設備表示(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void 全リスト表示(GameRoot& g, int page) {  } }
namespace battle { [[gnu::weak]] void 戦闘(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] Script 連続表示(GameRoot& g) { return {}; } }
namespace battle { [[gnu::weak]] Script 揺れ設定(const GameRoot& g, int damage) { return {}; } }
namespace battle { [[gnu::weak]] void 釣具リスト表示(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void my釣具データ表示(GameRoot& g, int page) {  } }
namespace battle { [[gnu::weak]] void 釣具決定(GameRoot& g, ListRow rod) {  } }
namespace battle { [[gnu::weak]] void 釣り終了処理(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void 逃げる(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] Script 逃げる2(GameRoot& g) { return {}; } }
namespace battle { [[gnu::weak]] Script 戦闘終了(GameRoot& g) { return {}; } }
namespace battle { [[gnu::weak]] void 戦闘事前処理(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void start_battle(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void start_story_battle(GameRoot& g, AnimalId enemy) {  } }
namespace battle { [[gnu::weak]] void 叫ぶ(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void 投擲リスト表示準備(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void 投擲リスト表示(GameRoot& g, int page) {  } }
namespace battle { [[gnu::weak]] void 投擲選択(GameRoot& g, ThrowListRow row) {  } }
namespace battle { [[gnu::weak]] void 戦闘中装備リスト表示準備(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void 戦闘中equip_back(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void 罠チェック(GameRoot& g, int day_before, int hour_before) {  } }
namespace battle { [[gnu::weak]] void 罠リスト表示準備(GameRoot& g) {  } }
namespace battle { [[gnu::weak]] void 罠リスト表示(GameRoot& g, int page) {  } }
namespace battle { [[gnu::weak]] void 罠確認(GameRoot& g, TrapListRow row) {  } }
namespace battle { [[gnu::weak]] Script 継続判定(GameRoot& g) { return {}; } }
namespace battle { [[gnu::weak]] Script h_間(GameRoot& g) { return {}; } }
