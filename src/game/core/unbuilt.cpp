// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/core/master_builder.h"
#include "game/core/request.h"
#include "game/core/requirements.h"
#include "game/core/run_reset.h"
#include "game/core/startup.h"

namespace core { [[gnu::weak]] std::optional<std::string> build_masters(Masters& masters, std::string_view animal_text, std::string_view item_text) { return {}; } }
namespace core { [[gnu::weak]] void send_request(GameRoot& g, const protocol::Request& request, ReplyHandler on_reply) {  } }
namespace core { [[gnu::weak]] protocol::Excerpt make_str(GameRoot& g, std::string_view digest) { return {}; } }
namespace core { [[gnu::weak]] std::string createRandomKey(GameRoot& g) { return {}; } }
namespace core { [[gnu::weak]] ToolRequirementList 必要道具設備データ生成(const Tokens& tokens) { return {}; } }
namespace core { [[gnu::weak]] ConditionList 地形条件データ生成(const Tokens& tokens) { return {}; } }
namespace core { [[gnu::weak]] ConditionList 天候条件データ生成(const Tokens& tokens) { return {}; } }
namespace core { [[gnu::weak]] ConditionList 災害条件データ生成(const Tokens& tokens) { return {}; } }
namespace core { [[gnu::weak]] ConditionList 時間帯条件データ生成(const Tokens& tokens) { return {}; } }
namespace core { [[gnu::weak]] std::vector<WaterQuality> 必要水データ生成(const Tokens& tokens) { return {}; } }
namespace core { [[gnu::weak]] WaterRequirement::Wording 必要水表記用データ生成(const Tokens& tokens) { return {}; } }
namespace core { [[gnu::weak]] void init(GameRoot& g, InitStatus init実行ステータス) {  } }
namespace core { [[gnu::weak]] void start_up(GameRoot& g) {  } }
