// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/results/action_score.h"
#include "game/results/collection_list.h"
#include "game/results/diary_book.h"
#include "game/results/end_of_run.h"
#include "game/results/interim_rank.h"
#include "game/results/ranking.h"
#include "game/results/records.h"
#include "game/results/restart.h"
#include "game/results/result_screen.h"
#include "game/results/result_texts.h"
#include "game/results/stickers.h"
#include "game/results/transfer.h"

namespace results { [[gnu::weak]] void zscore(GameRoot& g, ScoredAction action) {  } }
namespace results { [[gnu::weak]] void 飲食時jkp_up(GameRoot& g, ItemId food) {  } }
namespace results { [[gnu::weak]] void 取得時jkp_up(GameRoot& g, ItemId item) {  } }
namespace results { [[gnu::weak]] void h_record_ic(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void icリスト表示(GameRoot& g, int page) {  } }
namespace results { [[gnu::weak]] void h_diary_next(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_diary_prev(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_diary_title(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void タイトルに戻る(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void 終了処理(GameRoot& g) {  } }
namespace results { [[gnu::weak]] int now_score算出(GameRoot& g) { return {}; } }
namespace results { [[gnu::weak]] void 中間順位算出(GameRoot& g, int score) {  } }
namespace results { [[gnu::weak]] void ランキング期間表示(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void h_title_ranking(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_diary_ranking(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_ランキング表示(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_ランキング日記表示(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void ランキング表示(GameRoot& g, RankingId list) {  } }
namespace results { [[gnu::weak]] void ランキング表示2(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void h_records(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_record_next(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_record_prev(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_record_back(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_btn_restart_fr_go(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void restart_jkp(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void 終了時再開(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void スコア画面オープン(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void gameover画面消去(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void h_btn_gotoresult_fr_go(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void after_gameover(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void 終了時mes表示準備(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void 入手アナウンス表示(GameRoot& g) {  } }
namespace results { [[gnu::weak]] std::string りざると変換(GameRoot& g, int day, std::string_view end_code) { return {}; } }
namespace results { [[gnu::weak]] std::string get_title(GameRoot& g, int title_number) { return {}; } }
namespace results { [[gnu::weak]] void h_diary_sticker(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_record_sticker(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void シールリスト表示(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void シールリスト消去(GameRoot& g, int count) {  } }
namespace results { [[gnu::weak]] void h_petan(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_record_petan(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_record_move(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_move_cancel(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void open_move_win(GameRoot& g) {  } }
namespace results { [[gnu::weak]] void h_pass_decide(GameRoot& g, const stage::Event& event) {  } }
namespace results { [[gnu::weak]] void h_pass_cancel(GameRoot& g, const stage::Event& event) {  } }
