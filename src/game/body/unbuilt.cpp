// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/body/bathing.h"
#include "game/body/drinking.h"
#include "game/body/eat_window.h"
#include "game/body/eating.h"
#include "game/body/equipment.h"
#include "game/body/rest_window.h"
#include "game/body/toilet.h"
#include "game/body/water_drawing.h"

namespace body { [[gnu::weak]] void 入浴(GameRoot& g) {  } }
namespace body { [[gnu::weak]] void h_水飲み決定(GameRoot& g, int index) {  } }
namespace body { [[gnu::weak]] void 飲食コマンド表示(GameRoot& g) {  } }
namespace body { [[gnu::weak]] void h_eatcmd(GameRoot& g, const stage::Event& event) {  } }
namespace body { [[gnu::weak]] void 飲食リスト表示(GameRoot& g, int page) {  } }
namespace body { [[gnu::weak]] void my水入れ容器データ表示(GameRoot& g, int page) {  } }
namespace body { [[gnu::weak]] void 飲食サブウィンドウ表示(GameRoot& g, int index) {  } }
namespace body { [[gnu::weak]] void h_増やす(GameRoot& g, const stage::Event& event) {  } }
namespace body { [[gnu::weak]] void h_減らす(GameRoot& g, const stage::Event& event) {  } }
namespace body { [[gnu::weak]] void h_eat_back(GameRoot& g, const stage::Event& event) {  } }
namespace body { [[gnu::weak]] void 飲食終了処理(GameRoot& g) {  } }
namespace body { [[gnu::weak]] void h_飲食決定(GameRoot& g, const stage::Event& event) {  } }
namespace body { [[gnu::weak]] void h_装備コマンド表示(GameRoot& g, const stage::Event& event) {  } }
namespace body { [[gnu::weak]] void list用my武器データ生成(GameRoot& g) {  } }
namespace body { [[gnu::weak]] void my武器防具データ表示(GameRoot& g, int page) {  } }
namespace body { [[gnu::weak]] void 装備決定(GameRoot& g, ItemId id, int pointer) {  } }
namespace body { [[gnu::weak]] void 装備耐久チェック(GameRoot& g, Slot slot) {  } }
namespace body { [[gnu::weak]] void 休憩コマンド表示(GameRoot& g) {  } }
namespace body { [[gnu::weak]] void h_rest(GameRoot& g, const stage::Event& event) {  } }
namespace body { [[gnu::weak]] void 休憩終了処理(GameRoot& g) {  } }
namespace body { [[gnu::weak]] void トイレ(GameRoot& g) {  } }
namespace body { [[gnu::weak]] bool 自発的排泄チェック(GameRoot& g) { return {}; } }
namespace body { [[gnu::weak]] void 水汲みコマンド表示(GameRoot& g) {  } }
namespace body { [[gnu::weak]] void h_watercmd(GameRoot& g, const stage::Event& event) {  } }
namespace body { [[gnu::weak]] void 容器選択リスト表示(GameRoot& g, int page) {  } }
namespace body { [[gnu::weak]] void h_water_back(GameRoot& g, const stage::Event& event) {  } }
namespace body { [[gnu::weak]] void h_水汲み実行(GameRoot& g, const stage::Event& event) {  } }
