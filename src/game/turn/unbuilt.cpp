// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/turn/clock.h"
#include "game/turn/command_bar.h"
#include "game/turn/disaster.h"
#include "game/turn/favorite.h"
#include "game/turn/game_start.h"
#include "game/turn/growth.h"
#include "game/turn/illness.h"
#include "game/turn/scene.h"
#include "game/turn/status.h"
#include "game/turn/status_display.h"
#include "game/turn/temperature.h"
#include "game/turn/weather.h"

namespace turn { [[gnu::weak]] void 時間加算(GameRoot& g, int minutes) {  } }
namespace turn { [[gnu::weak]] bool is_due(const GameRoot& g, const std::optional<TimeTriplet>& time) { return {}; } }
namespace turn { [[gnu::weak]] void update_enemy_strength(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void tint_background(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void h_cmd(GameRoot& g, const stage::Event& event) {  } }
namespace turn { [[gnu::weak]] void コマンドボタン表示(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void コマンドボタン全消し(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void コマンドボタン_移動終わり(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void アイコンカバーチェック更新(GameRoot& g, CoverMode mode) {  } }
namespace turn { [[gnu::weak]] void open待ちチェック(GameRoot& g, int queue) {  } }
namespace turn { [[gnu::weak]] void ch_btn1_bkg(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void ch_param_btn(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void 飲食内UI表示更新(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void 災害しこみ(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] Script 災害発生(GameRoot& g) { return {}; } }
namespace turn { [[gnu::weak]] Script 災害終了判定(GameRoot& g) { return {}; } }
namespace turn { [[gnu::weak]] void 災害表示(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void adjust_disaster_end(GameRoot& g, int minutes) {  } }
namespace turn { [[gnu::weak]] void cancel_scheduled_disaster(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] bool disaster_in_progress(const GameRoot& g) { return {}; } }
namespace turn { [[gnu::weak]] bool disaster_in_progress(const GameRoot& g, Disaster kind) { return {}; } }
namespace turn { [[gnu::weak]] double 津波の被害低下割合(const GameRoot& g) { return {}; } }
namespace turn { [[gnu::weak]] Script broken_facility_line(GameRoot& g, const std::vector<ItemId>& broken, std::string_view ending) { return {}; } }
namespace turn { [[gnu::weak]] void favorite更新(GameRoot& g, Slot slot) {  } }
namespace turn { [[gnu::weak]] Favorites favorite(GameRoot& g) { return {}; } }
namespace turn { [[gnu::weak]] void game_start(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] std::string ステータスアップ(GameRoot& g, Stat stat, int amount) { return {}; } }
namespace turn { [[gnu::weak]] int 必要exp算出(const GameRoot& g, Stat stat) { return {}; } }
namespace turn { [[gnu::weak]] void 成長率更新(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void 病気発生判定(GameRoot& g, Illness illness) {  } }
namespace turn { [[gnu::weak]] void 毒回復判定(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void 不定時毒回復判定(GameRoot& g, int lv) {  } }
namespace turn { [[gnu::weak]] void 幻覚回復判定(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void cure(GameRoot& g, Illness illness) {  } }
namespace turn { [[gnu::weak]] void 病気閾値チェック(GameRoot& g, Illness illness) {  } }
namespace turn { [[gnu::weak]] bool 風邪値増減(GameRoot& g, Exposure action) { return {}; } }
namespace turn { [[gnu::weak]] void 幻覚増減(GameRoot& g, int chance, int value) {  } }
namespace turn { [[gnu::weak]] void restore_illnesses(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] Script 病気回復mes表示(const GameRoot& g, const std::vector<Illness>& cured) { return {}; } }
namespace turn { [[gnu::weak]] Script 病気発生mes表示(const GameRoot& g, const std::vector<IllnessOnset>& onsets) { return {}; } }
namespace turn { [[gnu::weak]] void 病気発生ステータス表示更新(GameRoot& g, const std::vector<IllnessOnset>& onsets) {  } }
namespace turn { [[gnu::weak]] void 病気発生ステータス表示更新(GameRoot& g, const std::vector<Illness>& cured) {  } }
namespace turn { [[gnu::weak]] void 病気除外(GameRoot& g, const std::vector<Illness>& cured) {  } }
namespace turn { [[gnu::weak]] void 病気表示(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] std::string_view scene_name(Scene scene) { return {}; } }
namespace turn { [[gnu::weak]] bool is_travelling(const GameRoot& g) { return {}; } }
namespace turn { [[gnu::weak]] void change_scene(GameRoot& g, Scene scene) {  } }
namespace turn { [[gnu::weak]] void return_to_field(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void 体力減少(GameRoot& g, double amount) {  } }
namespace turn { [[gnu::weak]] void 睡眠減少(GameRoot& g, double amount) {  } }
namespace turn { [[gnu::weak]] void 渇き減少(GameRoot& g, double amount) {  } }
namespace turn { [[gnu::weak]] void 衛生低下(GameRoot& g, double amount) {  } }
namespace turn { [[gnu::weak]] void ステ減少(GameRoot& g, Exertion kind) {  } }
namespace turn { [[gnu::weak]] void ステータス影響算出(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void ステータス表示更新(GameRoot& g, Gauge gauge) {  } }
namespace turn { [[gnu::weak]] void redraw_gauges(GameRoot& g, std::initializer_list<Gauge> gauges) {  } }
namespace turn { [[gnu::weak]] void redraw_all_gauges(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void show_illness_overlay(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void 温度算出(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] void 温度表示(GameRoot& g) {  } }
namespace turn { [[gnu::weak]] int 拠点温度算出(const GameRoot& g) { return {}; } }
namespace turn { [[gnu::weak]] int 入浴温度算出(const GameRoot& g) { return {}; } }
namespace turn { [[gnu::weak]] void 天候設定(GameRoot& g) {  } }
