// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/title/clubs.h"
#include "game/title/collection.h"
#include "game/title/credits.h"
#include "game/title/launch_messages.h"
#include "game/title/menu.h"
#include "game/title/options.h"
#include "game/title/resume.h"
#include "game/title/starting_items.h"
#include "game/title/wizard.h"

namespace title { [[gnu::weak]] void 部活関連パラメータ設定(GameRoot& g) {  } }
namespace title { [[gnu::weak]] std::string_view short_club_name(ClubId club) { return {}; } }
namespace title { [[gnu::weak]] void アイテム順番設定(GameRoot& g) {  } }
namespace title { [[gnu::weak]] int icコンプ率算出(GameRoot& g, std::string_view text) { return {}; } }
namespace title { [[gnu::weak]] std::string icテキスト変換(const CollectionLists& lists) { return {}; } }
namespace title { [[gnu::weak]] int アイテムコンプ率算出(const CollectionLists& lists) { return {}; } }
namespace title { [[gnu::weak]] void ロード時g_ic_arr更新(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void h_credit_open(GameRoot& g, const stage::Event& event) {  } }
namespace title { [[gnu::weak]] void 起動時mes表示準備(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void 起動時mes表示(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void l_mes確認済み記録(GameRoot& g, int notice_id) {  } }
namespace title { [[gnu::weak]] void ボタン位置変更(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void h_vis_website(GameRoot& g, const stage::Event& event) {  } }
namespace title { [[gnu::weak]] void h_vis_twitter(GameRoot& g, const stage::Event& event) {  } }
namespace title { [[gnu::weak]] void create_main_back(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void draw_options(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void h_gametype(GameRoot& g, const stage::Event& event) {  } }
namespace title { [[gnu::weak]] void 選択アイテムリセット1(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void 選択アイテムリセット2(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void 再開処理0(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void 再開処理(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void additem表示用データ作成改(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void h_title_additem(GameRoot& g, const stage::Event& event) {  } }
namespace title { [[gnu::weak]] void 初期アイテムリスト表示(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void h_additem_check(GameRoot& g, const stage::Event& event) {  } }
namespace title { [[gnu::weak]] std::vector<StartingItemRecord> chosen_starting_items(const GameRoot& g) { return {}; } }
namespace title { [[gnu::weak]] void clear_starting_items(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void show_points_left(GameRoot& g) {  } }
namespace title { [[gnu::weak]] void additemチェック(GameRoot& g) {  } }
namespace title { [[gnu::weak]] std::string additem_obj_to_string(const std::set<int>& unlocked) { return {}; } }
namespace title { [[gnu::weak]] void h_start(GameRoot& g, const stage::Event& event) {  } }
namespace title { [[gnu::weak]] void h_start_next(GameRoot& g, const stage::Event& event) {  } }
namespace title { [[gnu::weak]] void h_start_back(GameRoot& g, const stage::Event& event) {  } }
namespace title { [[gnu::weak]] void h_bu(GameRoot& g, const stage::Event& event) {  } }
