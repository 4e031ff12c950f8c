// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/world/birds.h"
#include "game/world/encounter_tables.h"
#include "game/world/encounters.h"
#include "game/world/exploration.h"
#include "game/world/explore.h"
#include "game/world/facilities.h"
#include "game/world/facility_wear.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "game/world/larder.h"
#include "game/world/map_screen.h"
#include "game/world/produce.h"
#include "game/world/reveal.h"
#include "game/world/revival.h"
#include "game/world/rivals.h"
#include "game/world/scenery.h"
#include "game/world/sky.h"
#include "game/world/special_terrain.h"
#include "game/world/stamina.h"
#include "game/world/travel.h"

namespace world { [[gnu::weak]] void 鳥待機追加(GameRoot& g) {  } }
namespace world { [[gnu::weak]] Script 鳥加入(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] void 鳥表示(GameRoot& g) {  } }
namespace world { [[gnu::weak]] KindWeights change_enc(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] Candidates change_a_enc(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] Candidates change_i_enc(GameRoot& g, EncounterKind kind) { return {}; } }
namespace world { [[gnu::weak]] Candidates change_釣りenc(const GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] void エンカウント更新(GameRoot& g, PoolTrigger trigger) {  } }
namespace world { [[gnu::weak]] void rebuild_pools(GameRoot& g) {  } }
namespace world { [[gnu::weak]] EncounterKind kind_at_cursor(const GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] AnimalId next_ambush_animal(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] double degree_here(const GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] int level_threshold(Terrain terrain, int level) { return {}; } }
namespace world { [[gnu::weak]] Script 探索度加算(GameRoot& g, int base) { return {}; } }
namespace world { [[gnu::weak]] void 探索度減算(GameRoot& g, double amount) {  } }
namespace world { [[gnu::weak]] int 探索lvチェック(const GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] void lv1探索能力更新チェック(GameRoot& g) {  } }
namespace world { [[gnu::weak]] double 開拓効率算出(const GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] void 探索lv表示非表示(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void 開拓情報更新(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void 探索(GameRoot& g) {  } }
namespace world { [[gnu::weak]] std::string 野生化改善チェック(GameRoot& g, Handiwork work) { return {}; } }
namespace world { [[gnu::weak]] FacilityInUse& in_use(GameRoot& g, FacilityKind kind) { static FacilityInUse none{}; return none; } }
namespace world { [[gnu::weak]] int kind_level(const GameRoot& g, ItemId id, FacilityKind kind) { return {}; } }
namespace world { [[gnu::weak]] int level_in_use(const GameRoot& g, FacilityKind kind) { return {}; } }
namespace world { [[gnu::weak]] void 使用設備チェック(GameRoot& g, int x, int y) {  } }
namespace world { [[gnu::weak]] void 使用設備チェック(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void 追加時使用設備更新(GameRoot& g, FacilityKind kind) {  } }
namespace world { [[gnu::weak]] void place_facility(GameRoot& g, ItemId id) {  } }
namespace world { [[gnu::weak]] bool wear_in_use(GameRoot& g, FacilityKind kind, int wear) { return {}; } }
namespace world { [[gnu::weak]] void remove_facilities(GameRoot& g, std::vector<int> indexes) {  } }
namespace world { [[gnu::weak]] void remove_traps(GameRoot& g, std::vector<int> indexes) {  } }
namespace world { [[gnu::weak]] void reload_pre_inv(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void calc_pre_inv(GameRoot& g, int wear) {  } }
namespace world { [[gnu::weak]] std::vector<ItemId> 全耐久減少(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] std::vector<ItemId> 雨によるたき火消失(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] std::vector<ItemId> 耐久減少_災害(GameRoot& g, int chance, int greatest_loss) { return {}; } }
namespace world { [[gnu::weak]] Script 設備消失mesチェック(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] void place_item(GameRoot& g, ItemId id) {  } }
namespace world { [[gnu::weak]] void mark_item(GameRoot& g, ItemId id) {  } }
namespace world { [[gnu::weak]] void obtain_item(GameRoot& g, ItemId id) {  } }
namespace world { [[gnu::weak]] int count_of(const GameRoot& g, ItemId id) { return {}; } }
namespace world { [[gnu::weak]] void set_count(GameRoot& g, ItemId id, int count) {  } }
namespace world { [[gnu::weak]] void add_count(GameRoot& g, ItemId id, int change) {  } }
namespace world { [[gnu::weak]] void add_food(GameRoot& g, ItemId id) {  } }
namespace world { [[gnu::weak]] void add_food(GameRoot& g, ItemId id, double days_left) {  } }
namespace world { [[gnu::weak]] void remove_food_at(GameRoot& g, int index) {  } }
namespace world { [[gnu::weak]] bool remove_first_food(GameRoot& g, ItemId id) { return {}; } }
namespace world { [[gnu::weak]] int food_count(const GameRoot& g, ItemId id) { return {}; } }
namespace world { [[gnu::weak]] void add_tool(GameRoot& g, ItemId id) {  } }
namespace world { [[gnu::weak]] void add_tool(GameRoot& g, ItemId id, int durability) {  } }
namespace world { [[gnu::weak]] std::string 装備名取得(const GameRoot& g, Slot slot) { return {}; } }
namespace world { [[gnu::weak]] bool 有限アイテムチェック(GameRoot& g, ItemId id) { return {}; } }
namespace world { [[gnu::weak]] bool is_used_up(const GameRoot& g, ItemId id) { return {}; } }
namespace world { [[gnu::weak]] void icチェック(GameRoot& g, ItemId id) {  } }
namespace world { [[gnu::weak]] void シール条件判定用_アイテムカウント(GameRoot& g, ItemId id) {  } }
namespace world { [[gnu::weak]] void レア度チェック(GameRoot& g, ItemId id) {  } }
namespace world { [[gnu::weak]] void シール条件判定用_討伐カウント(GameRoot& g, AnimalId id) {  } }
namespace world { [[gnu::weak]] Cell here(const GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] PointId here_id(const GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] Terrain terrain_at(const GameRoot& g, Cell cell) { return {}; } }
namespace world { [[gnu::weak]] std::vector<Cell> cells_of(const GameRoot& g, Terrain terrain) { return {}; } }
namespace world { [[gnu::weak]] void マップ生成(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void enter_cell(GameRoot& g, Cell cell) {  } }
namespace world { [[gnu::weak]] void end_stay(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void 消費期限チェック(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void calc_rat_dmg(GameRoot& g) {  } }
namespace world { [[gnu::weak]] Script return_rat_dmg_mes(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] void reset_stay_day_num(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void マップ表示(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void h_移動キャンセル(GameRoot& g, const stage::Event& event) {  } }
namespace world { [[gnu::weak]] void reset_map_screen(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void draw_map(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void draw_cell(GameRoot& g, Cell cell) {  } }
namespace world { [[gnu::weak]] std::vector<Produce> 回収判定(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] std::vector<Produce> 消失回収判定_たき火消失(GameRoot& g, const std::vector<ItemId>& fires) { return {}; } }
namespace world { [[gnu::weak]] std::vector<ItemCount> 消失回収まとめ(const std::vector<Produce>& produce) { return {}; } }
namespace world { [[gnu::weak]] Script 回収mesチェック(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] Script 製作料理時消失回収mes作成(GameRoot& g, const std::vector<ItemCount>& goods) { return {}; } }
namespace world { [[gnu::weak]] void はじめて進入(GameRoot& g, int x, int y) {  } }
namespace world { [[gnu::weak]] void りびーるp算出(GameRoot& g) {  } }
namespace world { [[gnu::weak]] Script 周囲地形チェック_到着後数歩(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] Script 周囲地形チェック_到着後数歩_山(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] Script 周囲地形チェック_見晴台製作時(GameRoot& g, ItemId lookout) { return {}; } }
namespace world { [[gnu::weak]] std::string 周囲地形チェック_山到着時(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] bool お守り判定(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] Script death_pages(GameRoot& g, int end_id, const Script& last_words) { return {}; } }
namespace world { [[gnu::weak]] Fate die_or_revive(GameRoot& g, Script& script, int end_id, const Script& last_words, const Script& collapse) { return {}; } }
namespace world { [[gnu::weak]] Fate collapse_exhausted(GameRoot& g, Script& script, int end_id) { return {}; } }
namespace world { [[gnu::weak]] void set_btr_param(GameRoot& g, bool rivals_mode) {  } }
namespace world { [[gnu::weak]] void change_enc_btr(GameRoot& g, bool rivals_mode, std::vector<EncounterKind>& kinds) {  } }
namespace world { [[gnu::weak]] bool pick_rival(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] ItemId draw_rival_weapon(GameRoot& g, int rank_group) { return {}; } }
namespace world { [[gnu::weak]] ItemId draw_rival_armour(GameRoot& g, int rank_group) { return {}; } }
namespace world { [[gnu::weak]] void 背景表示(GameRoot& g, Terrain terrain) {  } }
namespace world { [[gnu::weak]] void show_sea(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void show_place(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void mc_c_win非表示(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void evCG一括削除(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void hardmode_vis(GameRoot& g, bool hard_mode) {  } }
namespace world { [[gnu::weak]] std::vector<int> kbid条件チェック(const GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] Script kbチェック(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] Script kbチェック_製作時(GameRoot& g, FacilityKind built) { return {}; } }
namespace world { [[gnu::weak]] Script 虹発見判定(GameRoot& g, int minutes) { return {}; } }
namespace world { [[gnu::weak]] Script ch_umb(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] void 特殊地形チェック_準備(GameRoot& g, int x, int y) {  } }
namespace world { [[gnu::weak]] std::optional<int> found_source(const GameRoot& g, SpecialTerrain kind) { return {}; } }
namespace world { [[gnu::weak]] Script 特殊地形チェック(GameRoot& g) { return {}; } }
namespace world { [[gnu::weak]] void 特殊地形表示(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void hide_special_terrain(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void 特殊地形必要探索度更新(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void keep_vitals(GameRoot& g) {  } }
namespace world { [[gnu::weak]] bool 残存体力チェック(GameRoot& g, Effort effort) { return {}; } }
namespace world { [[gnu::weak]] bool 行動可能チェック_入浴(GameRoot& g, int stamina, int moisture, int sleep) { return {}; } }
namespace world { [[gnu::weak]] void 腹中チェック_time(GameRoot& g, int minutes) {  } }
namespace world { [[gnu::weak]] void 腹中チェック_val(GameRoot& g, double amount) {  } }
namespace world { [[gnu::weak]] std::optional<std::string> 中破表示判定(GameRoot& g, int damage, int strip_plus_p) { return {}; } }
namespace world { [[gnu::weak]] void 移動開始(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void 進む(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void 戻る(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void 移動記憶減少(GameRoot& g) {  } }
namespace world { [[gnu::weak]] void 移動参考情報作成表示(GameRoot& g, double progress) {  } }
