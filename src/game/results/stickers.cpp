/*
 * Runs the sticker album and the sticking of its stickers onto the pages of a book, with the state
 * held in g_object. シールリスト表示準備 has to come first: it notes which book is in use, lists the
 * stickers and copies the owned counts. Opening the album hides the book; picking an owned sticker
 * sets petanOK and brings the book back, and presses on a page then stick copies until none is
 * left. Peeling one off gives its copy back.
 */
#include "game/results/stickers.h"

#include <algorithm>
#include <utility>

#include "base/list.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/results/list_frame.h"
#include "game/results/result_texts.h"
#include "game/results/sticker_conditions.h"
#include "game/ui/dialog.h"
#include "game/ui/lists.h"

namespace results {
namespace {

using base::cat;

constexpr int album_title_frame = 20;

stage::Element& book(GameRoot& g) {
    return g.g_object.sticker_scene == StickerScene::diary ? g.win_main["mc_diary"]
                                                           : g.win_title["mc_record"];
}

stage::Element& album_page(GameRoot& g) {
    return g.win_main["mc_stickerlist.mc_sheet"];
}

stage::Element& add_sticker(stage::Element& page, std::string name, int id, stage::Point position) {
    stage::Element& sticker = page.add("sticker", std::move(name));
    sticker["picture"].set_picture(cat("stickers/", id));
    sticker.move_to(position);
    return sticker;
}

// The album.

void シールリスト消去(GameRoot& g) {
    album_page(g).remove_children();
}

// Back to the book that opened the album.
void close_album(GameRoot& g, Handler back) {
    シールリスト消去(g);
    g.win_main["mc_stickerlist"].hide();
    close_list_frame(g, back);
    book(g).show();
}

void h_sticker_back(GameRoot& g, const stage::Event&) {
    close_album(g, h_sticker_back);
}

// The records lie on the title screen, so the main window, which the album borrowed, goes too.
void h_record_sticker_back(GameRoot& g, const stage::Event&) {
    close_album(g, h_record_sticker_back);
    g.win_main.hide();
}

// Has to give the handler that open_album was called with, as close_list_frame takes it again. It
// goes by sticker_scene, so the scene must match the button that opened the album.
Handler back_from_album(const GameRoot& g) {
    return g.g_object.sticker_scene == StickerScene::diary ? h_sticker_back : h_record_sticker_back;
}

// With petanOK cleared, leaving by the back button leaves nothing chosen to stick. sticker_page
// and base must already describe the same page, as neither is worked out from the other here.
void open_album(GameRoot& g, Handler back) {
    g.g_object.petanOK = false;
    book(g).hide();
    open_list_frame(g, back)["mc_title"].go_to(album_title_frame);
    g.list_mode = "シール";
    g.page = g.g_object.sticker_page;
    シールリスト表示(g);
}

void h_select_sticker(GameRoot& g, const stage::Event& event) {
    ActionScratch& album = g.g_object;
    const int position = event.current.parent()->name_number();
    // The place comes from the parent's name: with base 10, a tap inside mc_3 gives index 12.
    const StickerListEntry entry = album.stickerlist表示用arr.at(album.base + position - 1);
    if (!entry.f) {
        const std::string hint = シール説明解読(g, g.m_sticker.at(entry.id).explain);
        return ui::ダイアログ表示(g, {.mode = "黒塗りシール", .text = hint, .cancel = "cancel"});
    }
    album.selected_sticker_id = entry.id;
    album.petanOK = true;
    close_album(g, back_from_album(g));
}

void list_sticker(GameRoot& g, int position, const StickerListEntry& entry) {
    const StickerMasterRecord& master = g.m_sticker.at(entry.id);
    stage::Element& sticker =
        add_sticker(album_page(g), cat("mc_", position), entry.id, {master.x_val, master.y_val});
    const bool is_secret = master.name_open && !entry.f;
    sticker["tf_name"].set_text(cat("No", entry.id, ". ", is_secret ? unknown : master.name));
    if (!entry.f) sticker["picture"].set_tint(stage::Tint::solid({}));
    // Bound for stickers not owned too, since a tap on one of those shows its hint.
    core::bind(g, sticker["mc_range"], h_select_sticker);
}

// The stuck ones.

std::string stuck_name(const StuckSticker& stuck) {
    return "st_" + core::桁変換2(stuck.serial, 3);
}

// The tap that sticks one ends on it, so the first release after that must leave it alone.
void h_delete_sticker(GameRoot& g, const stage::Event& event) {
    ActionScratch& board = g.g_object;
    if (!std::exchange(board.delflag, true)) return;
    stage::Element& sticker = *event.current.parent();
    for (int index = 0; index < base::count(board.貼付物arr); ++index) {
        if (stuck_name(board.貼付物arr[index]) != sticker.name()) continue;
        ++board.nokoristickers_obj[board.貼付物arr[index].id];
        base::erase_at(board.貼付物arr, index);
        break;
    }
    sticker.remove();
}

// Sticks a copy of the chosen sticker where the finger pressed the page.
void stick(GameRoot& g, const stage::Event& event) {
    ActionScratch& board = g.g_object;
    if (!board.petanOK) return;
    // Counts what is left of the owned copies: with two owned, a third press does nothing until
    // one is peeled off.
    int& copies_left = board.nokoristickers_obj[board.selected_sticker_id];
    if (copies_left <= 0) return;
    --copies_left;
    board.delflag = false;

    // One above the last serial keeps names unique among the stuck ones, as the list stays in
    // ascending order. With 1, 2 and 3 stuck, peeling off 2 makes the next one 4; a count of the
    // list would give 3 again.
    const StuckSticker stuck{.serial = board.貼付物arr.empty() ? 1 : board.貼付物arr.back().serial + 1,
                             .id = board.selected_sticker_id};
    board.貼付物arr.push_back(stuck);
    stage::Element& page = *event.current.parent();
    stage::Element& sticker = add_sticker(page, stuck_name(stuck), stuck.id, page.to_local(event.position));
    sticker["tf_name"].hide();
    core::bind(g, sticker["mc_range"], h_delete_sticker);
}

}  // namespace

void シールリスト表示準備(GameRoot& g, StickerScene scene) {
    ActionScratch& album = g.g_object;
    const std::map<int, int>& owned = g.g_playerdata.myrec.stickers;
    album.sticker_scene = scene;
    album.sticker_page = 1;
    album.base = 0;
    album.petanOK = false;
    album.delflag = false;
    // Only the entries go here. h_delete_all finds the stuck elements through this list, so it
    // must run before the list is emptied.
    album.貼付物arr.clear();
    album.nokoristickers_obj = owned;
    album.stickerlist表示用arr.clear();
    // Ids start at 1, so id 1 lies at index 0 and record 0 is not listed.
    for (int id = 1; id < base::count(g.m_sticker); ++id)
        album.stickerlist表示用arr.push_back({id, owned.contains(id)});
}

void h_diary_sticker(GameRoot& g, const stage::Event&) {
    open_album(g, h_sticker_back);
}

void h_record_sticker(GameRoot& g, const stage::Event&) {
    open_album(g, h_record_sticker_back);
}

void シールリスト表示(GameRoot& g) {
    シールリスト消去(g);
    const std::vector<int>& per_page = g.m_シール表示数arr;
    const std::vector<StickerListEntry>& entries = g.g_object.stickerlist表示用arr;
    // Indexed by page number from 1, so entry 0 stands for no page. With {0, 8, 6}, page 2 and
    // base 8, the entries 8 to 13 are drawn, out of two pages.
    const int count = base::has_index(per_page, g.page) ? per_page[g.page] : 0;
    for (int position = 1; position <= count; ++position) {
        const int index = g.g_object.base + position - 1;
        if (base::has_index(entries, index)) list_sticker(g, position, entries[index]);
    }
    ui::draw_page_controls(g, g.page, std::max(1, base::count(per_page) - 1));
    g.win_main["mc_stickerlist"].show();
}

void h_petan(GameRoot& g, const stage::Event& event) {
    stick(g, event);
}

void h_record_petan(GameRoot& g, const stage::Event& event) {
    stick(g, event);
}

void h_delete_all(GameRoot& g, stage::Element& book) {
    for (int number = 1; stage::Element* const page = book.find(cat("mc_p", number)); ++number) {
        // An entry does not tell its page, so each name is looked for on each page.
        for (const StuckSticker& stuck : g.g_object.貼付物arr) {
            if (stage::Element* const sticker = page->find(stuck_name(stuck))) sticker->remove();
        }
    }
    g.g_object.貼付物arr.clear();
}

}  // namespace results
