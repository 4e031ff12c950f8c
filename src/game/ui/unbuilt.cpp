// Placeholders for what is not built yet.
// clang-format off
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "game/core/game_root.h"
#include "game/ui/animations.h"
#include "game/ui/back_key.h"
#include "game/ui/buttons.h"
#include "game/ui/cover.h"
#include "game/ui/day_banner.h"
#include "game/ui/dialog.h"
#include "game/ui/digits.h"
#include "game/ui/effects.h"
#include "game/ui/lists.h"
#include "game/ui/message.h"
#include "game/ui/music.h"
#include "game/ui/pictures.h"
#include "game/ui/presentation.h"
#include "game/ui/sequences.h"
#include "game/ui/text_focus.h"
#include "game/ui/trace.h"
#include "game/ui/windows.h"

namespace ui { [[gnu::weak]] void アニメ準備_病気(GameRoot& g, Illness illness) {  } }
namespace ui { [[gnu::weak]] void アニメ準備_上手(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void アニメ準備_ダメージ(GameRoot& g, std::string_view kind) {  } }
namespace ui { [[gnu::weak]] void アニメ準備_感情(GameRoot& g, std::string_view emotion) {  } }
namespace ui { [[gnu::weak]] void アニメ準備_探索レベル(GameRoot& g, int level) {  } }
namespace ui { [[gnu::weak]] bool 小アニメ実行中(const GameRoot& g) { return {}; } }
namespace ui { [[gnu::weak]] void stop_small_window(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void アニメ準備_evcg(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void heartボタン演出(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void h_key(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] void bind_button(GameRoot& g, stage::Element& button, Handler action) {  } }
namespace ui { [[gnu::weak]] void unbind_button(stage::Element& button, Handler action) {  } }
namespace ui { [[gnu::weak]] void bind_tap_area(GameRoot& g, stage::Element& area, Handler action) {  } }
namespace ui { [[gnu::weak]] void unbind_tap_area(stage::Element& area, Handler action) {  } }
namespace ui { [[gnu::weak]] void bind_press_tint(GameRoot& g, stage::Element& button) {  } }
namespace ui { [[gnu::weak]] void 睡眠導入演出準備(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 起床演出準備(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 即明転(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 時の砂演出準備(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 船で脱出演出準備(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void reveal_sea(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 急速暗転準備(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 日付変更演出(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void remove_day_banner(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void show_weather(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void ダイアログ表示(GameRoot& g, const Dialog& dialog) {  } }
namespace ui { [[gnu::weak]] void show_waiting_dialog(GameRoot& g, std::string text, std::string_view mode ) {  } }
namespace ui { [[gnu::weak]] void show_fatal_dialog(GameRoot& g, std::string_view mode, std::string text) {  } }
namespace ui { [[gnu::weak]] void show_decide_button_later(GameRoot& g, std::string_view caption) {  } }
namespace ui { [[gnu::weak]] void set_dialog_text(GameRoot& g, std::string text) {  } }
namespace ui { [[gnu::weak]] void dialogフォントサイズ変更(GameRoot& g, double size) {  } }
namespace ui { [[gnu::weak]] void ダイアログ削除(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void ダイアログ表示n3(GameRoot& g, std::string text) {  } }
namespace ui { [[gnu::weak]] void rnd_postit(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void h_dialog_decide(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] void h_dialog_cancel(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] void 日数表示(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 時間表示(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 日数表示_日付変更時(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void リアルタイムランク順位表示(GameRoot& g, int number) {  } }
namespace ui { [[gnu::weak]] void スコア表示(GameRoot& g, int score, std::string_view key) {  } }
namespace ui { [[gnu::weak]] void ランク表示(GameRoot& g, int rank, int row) {  } }
namespace ui { [[gnu::weak]] void ランク表示2(GameRoot& g, int rank, int row) {  } }
namespace ui { [[gnu::weak]] void 画面揺らし(GameRoot& g, int steps) {  } }
namespace ui { [[gnu::weak]] void 新キラキラ演出(GameRoot& g, const SparkleTarget& target) {  } }
namespace ui { [[gnu::weak]] void dialogキラキラ演出(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void dialogキラキラ消去(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void パラメータ文字色変更(GameRoot& g, bool ill) {  } }
namespace ui { [[gnu::weak]] void 感情文字色変更(GameRoot& g, std::string_view colour) {  } }
namespace ui { [[gnu::weak]] void open_list(GameRoot& g, std::string_view mode, int rows_per_page) {  } }
namespace ui { [[gnu::weak]] void draw_page(GameRoot& g, stage::Element& list, int entries, int page, const RowFiller& fill) {  } }
namespace ui { [[gnu::weak]] void draw_page_controls(GameRoot& g, int page, int page_count) {  } }
namespace ui { [[gnu::weak]] int tapped_index(GameRoot& g, const stage::Event& event) { return {}; } }
namespace ui { [[gnu::weak]] void set_row_captions(stage::Element& list, std::string_view caption) {  } }
namespace ui { [[gnu::weak]] void リスト内容消去(stage::Element& list) {  } }
namespace ui { [[gnu::weak]] void hide_page_tap_areas(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void close_list(GameRoot& g, stage::Element& list) {  } }
namespace ui { [[gnu::weak]] void filter2(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void h_next(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] void h_prev(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] void h_filter(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] void h_サブウィンドウ表示(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] void mes表示準備(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void play_script(GameRoot& g, Script script) {  } }
namespace ui { [[gnu::weak]] void mes表示(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void stop_script(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void h_クリック待ち(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] void h_クリック待ち_ev時(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] int select_bgm(const GameRoot& g) { return {}; } }
namespace ui { [[gnu::weak]] void play_bgm(GameRoot& g, int number) {  } }
namespace ui { [[gnu::weak]] void play_field_music(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] int pause_music(GameRoot& g) { return {}; } }
namespace ui { [[gnu::weak]] void resume_music(GameRoot& g, int position_ms) {  } }
namespace ui { [[gnu::weak]] void サウンドボタン表示更新(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void h_sound_btn(GameRoot& g, const stage::Event& event) {  } }
namespace ui { [[gnu::weak]] void default_画像生成(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void cg_画像生成(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] bool pictures_on(const GameRoot& g) { return {}; } }
namespace ui { [[gnu::weak]] void play_steps(GameRoot& g, platform::TimerId& engine, StepTable table, std::function<void()> finish ) {  } }
namespace ui { [[gnu::weak]] void stop_presentations(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void op準備(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void ed準備(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void vis_gameover(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void solve_text_edit(GameRoot& g, std::string_view form, bool on) {  } }
namespace ui { [[gnu::weak]] void tracehis(GameRoot& g, std::string tag) {  } }
namespace ui { [[gnu::weak]] void temp_tracehis(GameRoot& g, std::string tag) {  } }
namespace ui { [[gnu::weak]] void reset_temp_tracehis(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 表示処理(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void 非表示処理(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void go_back(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void decide(GameRoot& g) {  } }
namespace ui { [[gnu::weak]] void reset_gamestatus(GameRoot& g) {  } }
