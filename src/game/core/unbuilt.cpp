// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/core/run_reset.h"
#include "game/core/startup.h"

namespace core { [[gnu::weak]] void init(GameRoot& g, InitStatus init実行ステータス) {  } }
namespace core { [[gnu::weak]] void start_up(GameRoot& g) {  } }
