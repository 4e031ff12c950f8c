// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/persist/account.h"
#include "game/persist/load.h"
#include "game/persist/local_config.h"
#include "game/persist/rankings.h"
#include "game/persist/request.h"
#include "game/persist/reward.h"
#include "game/persist/save_flow.h"
#include "game/persist/save_record.h"
#include "game/persist/save_slot.h"
#include "game/persist/start_up.h"

namespace persist { [[gnu::weak]] LifetimeRecord parse_lifetime_record(const Reply& reply) { return {}; } }
namespace persist { [[gnu::weak]] bool take_confirmed_rank(LifetimeRecord& record, const Reply& reply) { return {}; } }
namespace persist { [[gnu::weak]] void update_averages(LifetimeRecord& record) {  } }
namespace persist { [[gnu::weak]] void take_account_news(PlayerAccount& account, const Reply& reply) {  } }
namespace persist { [[gnu::weak]] void update_provisional_score(PlayerAccount& account) {  } }
namespace persist { [[gnu::weak]] void loadData(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void hide_loading_display(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] bool read_local_config(GameRoot& g, std::string_view config) { return {}; } }
namespace persist { [[gnu::weak]] void write_local_config(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void register_installation(GameRoot& g, bool drop_save, std::function<void(bool ok)> done) {  } }
namespace persist { [[gnu::weak]] void move_installation(GameRoot& g, int usr_id, std::string device_id, std::function<void(bool ok)> done) {  } }
namespace persist { [[gnu::weak]] void take_score_rankings(GameRoot& g, const Reply& reply, RowNumber numbering) {  } }
namespace persist { [[gnu::weak]] void take_good_players(GameRoot& g, const Reply& reply) {  } }
namespace persist { [[gnu::weak]] void loadrankdata(GameRoot& g, std::function<void(bool ok)> done) {  } }
namespace persist { [[gnu::weak]] void store_own_results(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void send_request(GameRoot& g, const Request& request, ReplyHandler on_reply, FailureHandler on_failure) {  } }
namespace persist { [[gnu::weak]] void h_dataerror1(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void show_inconsistent_data(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void set_up_advertising(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void CreateRewardAd(GameRoot& g, RewardPlacement scene) {  } }
namespace persist { [[gnu::weak]] void load_re_ad(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void DestroyReward(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void h_reward_title(GameRoot& g, const stage::Event& event) {  } }
namespace persist { [[gnu::weak]] void h_diary_reward(GameRoot& g, const stage::Event& event) {  } }
namespace persist { [[gnu::weak]] void ShowReward(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void h_セーブボタン押下(GameRoot& g, const stage::Event& event) {  } }
namespace persist { [[gnu::weak]] void セーブ実行(GameRoot& g, int choice) {  } }
namespace persist { [[gnu::weak]] void DoWhenAfterSave(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void show_save_error(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void h_delete_savedata(GameRoot& g, const stage::Event& event) {  } }
namespace persist { [[gnu::weak]] void delete_save_confirmed(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] void h_セーブ消去完了(GameRoot& g) {  } }
namespace persist { [[gnu::weak]] std::string セーブデータ生成(GameRoot& g) { return {}; } }
namespace persist { [[gnu::weak]] Restore read_savedata(GameRoot& g, std::string_view record) { return {}; } }
namespace persist { [[gnu::weak]] void write_save(GameRoot& g, SaveStatus status, SlotDone done) {  } }
namespace persist { [[gnu::weak]] void set_save_status(GameRoot& g, SaveStatus status, SlotDone done) {  } }
namespace persist { [[gnu::weak]] void delete_save(GameRoot& g, SlotDone done) {  } }
namespace persist { [[gnu::weak]] void blank_save(GameRoot& g, SlotDone done) {  } }
namespace persist { [[gnu::weak]] void reload_save(GameRoot& g, SaveStatus status, SlotDone done) {  } }
namespace persist { [[gnu::weak]] void file_permission(GameRoot& g) {  } }
