// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/mind/character.h"
#include "game/mind/diary_log.h"
#include "game/mind/emotion.h"
#include "game/mind/emotion_check.h"
#include "game/mind/handbook.h"
#include "game/mind/heart.h"
#include "game/mind/intensity.h"
#include "game/mind/strategy.h"

namespace mind { [[gnu::weak]] std::vector<TitleCandidate> 性格候補選出(GameRoot& g) { return {}; } }
namespace mind { [[gnu::weak]] std::string decide_chara(GameRoot& g, std::vector<TitleCandidate> candidates) { return {}; } }
namespace mind { [[gnu::weak]] void rec(GameRoot& g, std::string_view kind, const DiaryDetails& details , std::optional<TimeTriplet> 使用時間arr ) {  } }
namespace mind { [[gnu::weak]] std::vector<DiaryActionRecord> decide_rec(std::vector<DiaryActionRecord>& log) { return {}; } }
namespace mind { [[gnu::weak]] void 感情効果更新(GameRoot& g, Emotion emotion) {  } }
namespace mind { [[gnu::weak]] void 感情効果行動制限表示(GameRoot& g) {  } }
namespace mind { [[gnu::weak]] bool 錯乱チェック(GameRoot& g, ConfusedCommand command) { return {}; } }
namespace mind { [[gnu::weak]] Emotion 感情チェック(GameRoot& g, EmotionTrigger) {
    return g.感情;
} }
namespace mind { [[gnu::weak]] void h_param(GameRoot& g, const stage::Event& event) {  } }
namespace mind { [[gnu::weak]] void h_param_cancel(GameRoot& g, const stage::Event& event) {  } }
namespace mind { [[gnu::weak]] void h_param_log(GameRoot& g, const stage::Event& event) {  } }
namespace mind { [[gnu::weak]] void h_heart_open(GameRoot& g, const stage::Event& event) {  } }
namespace mind { [[gnu::weak]] void h_heart_up(GameRoot& g, const stage::Event& event) {  } }
namespace mind { [[gnu::weak]] void h_heart_down(GameRoot& g, const stage::Event& event) {  } }
namespace mind { [[gnu::weak]] void heart終了処理(GameRoot& g) {  } }
namespace mind { [[gnu::weak]] void recover_heart(GameRoot& g, HeartRefill kind) {  } }
namespace mind { [[gnu::weak]] void add_heart(GameRoot& g, int points) {  } }
namespace mind { [[gnu::weak]] void 飲食による感情効果適用(GameRoot& g, FoodMood kind, int level) {  } }
namespace mind { [[gnu::weak]] void 製作による感情効果適用(GameRoot& g, Omen omen) {  } }
namespace mind { [[gnu::weak]] void 休憩時リスクによる感情強度変化(GameRoot& g, int risk) {  } }
namespace mind { [[gnu::weak]] void 休憩時の野生化低下(GameRoot& g) {  } }
namespace mind { [[gnu::weak]] void 連続行動判定値リセット(GameRoot& g) {  } }
namespace mind { [[gnu::weak]] bool bars_strategy(Emotion emotion) { return {}; } }
