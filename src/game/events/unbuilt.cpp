// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/events/escape.h"
#include "game/events/judgements.h"

namespace events { [[gnu::weak]] void cmd脱出_リスト表示準備(GameRoot& g) {  } }
namespace events { [[gnu::weak]] void 脱出リスト表示(GameRoot& g, const std::vector<EscapeMeans>& rows, int page) {  } }
namespace events { [[gnu::weak]] void 脱出キャンセル(GameRoot& g) {  } }
namespace events { [[gnu::weak]] void h_脱出キャンセル(GameRoot& g, const stage::Event& event) {  } }
namespace events { [[gnu::weak]] void 脱出(GameRoot& g, EscapeMeans means) {  } }
namespace events { [[gnu::weak]] Script ev判定_到着時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] void ev判定_日付変更時(GameRoot& g) {  } }
namespace events { [[gnu::weak]] void ev判定_災害発生時(GameRoot& g) {  } }
namespace events { [[gnu::weak]] void ev判定_災害終了時(GameRoot& g) {  } }
namespace events { [[gnu::weak]] Script ev判定_探索時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_叫び時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_製作時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_取得時(GameRoot& g, ItemId id) { return {}; } }
namespace events { [[gnu::weak]] void ev判定_ひらめき時(GameRoot& g, ItemId recipe) {  } }
namespace events { [[gnu::weak]] void ev判定_装備時(GameRoot& g) {  } }
namespace events { [[gnu::weak]] Script ev判定_戦闘勝利時(GameRoot& g, AnimalId enemy) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定戦闘逃亡時(GameRoot& g, AnimalId enemy) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_攻撃受け時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_戦闘敗北時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_heart使用時(GameRoot& g, int points) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_飲食時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_飲水時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_起床時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_自動排泄時(GameRoot& g) { return {}; } }
namespace events { [[gnu::weak]] Script ev判定_排泄時(GameRoot& g) { return {}; } }
