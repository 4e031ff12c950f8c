/*
 * Runs the shop list in which a player ticks starting items before a run, and unlocks further
 * items when a run ends. Two lists run in parallel: `m_additem_arr` holds the offers and
 * `g_additem_arr` the locked and ticked state, so one index must mean the same item in both. A tap
 * changes the state and the committed points in `use_jkp`, while the account's own `jkp` stays as
 * it is until the run starts. Rows are only a view, redrawn from these lists for each page.
 */
#include "game/title/starting_items.h"

#include <algorithm>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/title/check_box.h"
#include "game/ui/buttons.h"
#include "game/ui/lists.h"

namespace title {
namespace {

// The master and the choices both begin with a placeholder.
constexpr std::size_t first_entry = 1;

constexpr int locked_background = 1;
constexpr int plain_background = 2;

stage::Element& item_list(GameRoot& g) {
    return g.win_main["mc_additem"];
}

// Clears every row of the page, not just those in use. Drawing starts from here, so a row that
// turns out locked keeps no tap handler from the item it showed before.
void 初期アイテムリスト項目リセット(GameRoot& g) {
    for (int number = 1; number <= LIST_NUM_4; ++number) {
        stage::Element& row = item_list(g).numbered("li_", number);
        row.hide();
        set_ticked(row["cb"], false);
        row["mc_cover"].hide();
        ui::unbind_tap_area(row["btn_tapable_additem"], h_additem_check);
    }
}

void fill_locked_row(stage::Element& row) {
    row["tf_name"].set_text("？？？");
    row["tf_explain"].set_text("？？？");
    row["mc_back"].go_to(locked_background);
}

// The number shown is the entry's own index; since the placeholder holds index 0, the first real
// offer reads "#1". A quantity is added only above one: three pieces with the unit 個 give " ( 3個 )
// " after the explanation.
void fill_offered_row(GameRoot& g, stage::Element& row, std::size_t entry) {
    const StartingItemRecord& offer = g.m_additem_arr[entry];
    const ItemMasterRecord& item = g.アイテムマスタ[offer.id];
    row["tf_name"].set_text(base::cat("#", entry, " ", item.name));
    row["tf_explain"].set_text(offer.num > 1 ? base::cat(offer.説明, " ( ", offer.num, item.単位, " ) ")
                                             : offer.説明);
    stage::Element& background = row["mc_back"];
    // A background number outside the frames falls back to the plain one. With five frames, 3 is
    // used as it is, while 0 and 6 both lead to frame 2.
    const bool has_own_look = offer.bkg_id >= 1 && offer.bkg_id <= background.frame_count();
    background.go_to(has_own_look ? offer.bkg_id : plain_background);
    set_ticked(row["cb"], g.g_additem_arr[entry].check);
    // The cover lies on items with an `sp_id` while the run is to be scored. `start_run` refuses a
    // scored run that has such an item chosen.
    row["mc_cover"].set_visible(offer.sp_id && !g.g_object.op_nonscore);
    ui::bind_tap_area(g, row["btn_tapable_additem"], h_additem_check);
}

void fill_row(GameRoot& g, stage::Element& row, std::size_t entry) {
    const bool locked = g.g_additem_arr[entry].非表示;
    if (locked) {
        fill_locked_row(row);
    } else {
        fill_offered_row(g, row, entry);
    }
    row["cb"].set_visible(!locked);
    // The cost is written for locked rows too, so a player can see what a hidden item will take.
    row["tf_cost"].set_text(base::cat(g.m_additem_arr[entry].cost, "pt消費"));
}

// The list takes the place of the wizard's last step.
void set_list_open(GameRoot& g, bool open) {
    for (std::string_view name : {"mc_d3", "btn_back", "btn_next"}) g.win_title[name].set_visible(!open);
    for (std::string_view name : {"mc_common", "mc_cmdwin", "mc_additem"}) g.win_main[name].set_visible(open);
    g.win_main.set_visible(open);
}

// Closing the list is the moment at which the choice is judged for `start_run`. The ticks live in
// `g_additem_arr`, so resetting the rows here loses none of them.
void h_additem_back(GameRoot& g, const stage::Event&) {
    core::unbind(g.win_main["mc_common.btn_back"], h_additem_back);
    set_list_open(g, false);
    ui::hide_page_tap_areas(g);
    初期アイテムリスト項目リセット(g);
    g.g_object.safety_only_item_selected = base::any_of(chosen_starting_items(g), &StartingItemRecord::sp_id);
}

void h_title_additem2(GameRoot& g) {
    stage::Element& frame = g.win_main["mc_common"];
    frame["mc_title"].go_to("additem");
    for (std::string_view name : {"mc_title", "btn_back", "tf_page"}) frame[name].show();
    for (std::string_view name : {"btn_back2", "btn_filter"}) frame[name].hide();
    set_list_open(g, true);
    ui::open_list(g, "初期アイテム追加", LIST_NUM_4);
    初期アイテムリスト表示(g);
    core::bind(g, frame["btn_back"], h_additem_back);
}

}  // namespace

// Must add one entry for each offer, the placeholder included, or the indices of the two lists
// drift apart. An offer is locked when its `vis_type` is not zero and its `no` is missing from the
// player's unlocked set.
void additem表示用データ作成改(GameRoot& g) {
    g.g_additem_arr.clear();
    for (const StartingItemRecord& offer : g.m_additem_arr) {
        g.g_additem_arr.push_back(
            {.非表示 = offer.vis_type != 0 && !g.g_playerdata.myrec.additem.contains(offer.no)});
    }
}

void h_title_additem(GameRoot& g, const stage::Event&) {
    if (!g.g_object.hard_mode) h_title_additem2(g);
}

void 初期アイテムリスト表示(GameRoot& g) {
    初期アイテムリスト項目リセット(g);
    // The placeholder is not counted, and the row index is shifted by one to match: index 0 draws
    // entry 1.
    const int offers = base::count(g.m_additem_arr) - 1;
    ui::draw_page(g, item_list(g), offers, g.page,
                  [&](stage::Element& row, int index) { fill_row(g, row, first_entry + index); });
}

// Unticking is always allowed, ticking only while the total stays within the balance. With 50
// points and 30 committed, an item for 20 is accepted, as 50 is not above 50; a further one for 5
// is refused. The box is redrawn from the stored state even after a refusal.
void h_additem_check(GameRoot& g, const stage::Event& event) {
    const std::size_t entry = first_entry + ui::tapped_index(g, event);
    StartingItemChoice& choice = g.g_additem_arr.at(entry);
    if (choice.非表示) return;
    const int cost = g.m_additem_arr[entry].cost;
    int& committed = g.g_object.use_jkp;
    if (choice.check) {
        choice.check = false;
        committed -= cost;
    } else if (committed + cost <= g.g_playerdata.myrec.jkp) {
        choice.check = true;
        committed += cost;
    }
    set_ticked((*event.current.parent())["cb"], choice.check);
    show_points_left(g);
}

// Gives copies of the ticked offers in list order, without the placeholder.
std::vector<StartingItemRecord> chosen_starting_items(const GameRoot& g) {
    std::vector<StartingItemRecord> chosen;
    for (std::size_t entry = first_entry; entry < g.g_additem_arr.size(); ++entry) {
        if (g.g_additem_arr[entry].check) chosen.push_back(g.m_additem_arr[entry]);
    }
    return chosen;
}

void clear_starting_items(GameRoot& g) {
    for (StartingItemChoice& choice : g.g_additem_arr) choice.check = false;
    g.g_object.safety_only_item_selected = false;
    g.g_object.use_jkp = 0;
    show_points_left(g);
}

void show_points_left(GameRoot& g) {
    item_list(g)["tf_jkp"].set_text(base::cat(g.g_playerdata.myrec.jkp - g.g_object.use_jkp));
}

// Takes the first locked offer in list order that the balance can pay for, not the cheapest: with
// 30 points and locked costs of 50, 20 and 10, the one for 20 is unlocked. Nothing is unlocked
// while `初期アイテム開示アラート` is set.
void additemチェック(GameRoot& g) {
    PlayerAccount& account = g.g_playerdata;
    // A run that ends again after a restart announces the same item, and unlocks no other.
    if (account.add_new_additem_id == 0 && !account.myrec.初期アイテム開示アラート) {
        for (std::size_t entry = first_entry; entry < g.g_additem_arr.size(); ++entry) {
            const StartingItemRecord& offer = g.m_additem_arr[entry];
            if (!g.g_additem_arr[entry].非表示 || offer.cost > account.myrec.jkp) continue;
            g.g_additem_arr[entry].非表示 = false;
            // The unlocked set is keyed by `no`, which `additem表示用データ作成改` looks up, whereas the
            // announcement carries the item's `id`. The two must not be swapped.
            account.myrec.additem.insert(offer.no);
            account.add_new_additem_id = offer.id;
            break;
        }
    }
    g.g_obj_ed.additem_arr.clear();
    if (account.add_new_additem_id != 0) g.g_obj_ed.additem_arr.push_back(account.add_new_additem_id);
}

// The set is ordered, so the numbers come out ascending: 7 and 2 give "2 7".
std::string additem_obj_to_string(const std::set<int>& unlocked) {
    return base::join(unlocked, " ");
}

}  // namespace title
