/*
 * Lists the items of all categories page by page and masks what has not been found. `ic表示用データ生成`
 * flattens the categories into one list in `g_object`, and `h_record_ic` opens the window on that
 * list without building it, so the list has to be there first. Each row is then filled from a list
 * entry and the item's master record, with `説明文作成` supplying the description.
 */
#include "game/results/collection_list.h"

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/results/list_frame.h"
#include "game/results/result_texts.h"
#include "game/ui/lists.h"

namespace results {
namespace {

using base::cat;

constexpr int not_found_frame = 1;

std::string effects_text(const ItemMasterRecord& item) {
    const std::pair<std::string_view, int> effects[] = {
        {"攻撃力", item.st効果}, {"敏捷性", item.ag効果}, {"守備力", item.df効果}};
    std::vector<std::string> entries;
    for (const auto& [name, value] : effects) {
        // Zero effects are left out, and a negative number brings its own sign: 5 and -2 for the
        // first two read "攻撃力+5 敏捷性-2".
        if (value != 0) entries.push_back(cat(name, value > 0 ? "+" : "", value));
    }
    return base::join(entries, " ");
}

std::string_view size_word(int amount) {
    // Each bound belongs to the larger word: 29 is 小, 30 is 中, 100 is 大 and 200 is 極大.
    if (amount < 30) return "小";
    if (amount < 100) return "中";
    return amount < 200 ? "大" : "極大";
}

std::string recovery_text(std::string_view what, int amount) {
    return amount == 0 ? "" : cat(what, size_word(amount), "。");
}

std::string food_text(const ItemMasterRecord& item) {
    const std::string food = cat("食料。", "期限", item.kigen, "日。", item.投げ ? "投射可能。" : "");
    const std::string recovery =
        recovery_text("体力回復", item.体力回復量) + recovery_text("潤い回復", item.潤い回復量);
    // Without a description of its own, the item gets its recovery on a second line.
    return item.説明.empty() ? cat(food, "\n", recovery) : cat(food, recovery, item.説明);
}

void fill_row(const GameRoot& g, stage::Element& row, const CollectionEntry& entry) {
    using Veil = CollectionEntry::Veil;
    const ItemMasterRecord& item = g.アイテムマスタ[entry.id];
    // A veil names the part it hides, so one on the description leaves the name readable. A found
    // item shows both.
    const bool shows_name = entry.f || entry.viz == Veil::description;
    const bool shows_description = entry.f || entry.viz == Veil::name;
    row["tf_name"].set_text(cat("#", item.order, " ", shows_name ? item.name : unknown));
    row["tf_explain"].set_text(shows_description ? 説明文作成(item) : std::string(unknown));
    row["tf_rarity"].set_text("レア度:" + entry.rarity);
    // The rarity text serves as the frame label too.
    entry.f ? row["mc_back"].go_to(entry.rarity) : row["mc_back"].go_to(not_found_frame);
}

void h_ic_back(GameRoot& g, const stage::Event&) {
    // Has to name the same handler that `open_list_frame` was given.
    close_list_frame(g, h_ic_back);
    g.win_main["mc_iclist"].hide();
    g.win_title["mc_record"].show();
}

}  // namespace

void ic表示用データ生成(GameRoot& g) {
    g.g_object.ic_page = 1;
    g.g_object.ic表示用arr.clear();
    for (const std::vector<CollectionEntry>& category : g.g_ic_arr)
        base::append(g.g_object.ic表示用arr, category);
}

void h_record_ic(GameRoot& g, const stage::Event&) {
    g.win_title["mc_record"].hide();
    open_list_frame(g, h_ic_back)["mc_title"].go_to("ic");
    ui::open_list(g, "アイテムコンプ", LIST_NUM_6);
    g.page = g.g_object.ic_page;
    icリスト表示(g, g.page);
}

void icリスト表示(GameRoot& g, int page) {
    const std::vector<CollectionEntry>& entries = g.g_object.ic表示用arr;
    // The row callback refers to locals of this function, so it is valid only during this call.
    ui::draw_page(g, g.win_main["mc_iclist"], base::count(entries), page,
                  [&](stage::Element& row, int index) { fill_row(g, row, entries[index]); });
}

std::string 説明文作成(const ItemMasterRecord& item) {
    // The first match decides, so the order matters: an edible item with a durability shows its
    // plain description, not the food text.
    if (item.装備 != EquipSlot::none) return cat(item.説明, "\n", effects_text(item));
    if (item.脱出設備 > 0) return "脱出用設備。" + item.説明;
    if (item.耐久 != 0) return item.説明;
    if (item.飲食可否) return food_text(item);
    return item.説明.empty() ? cat("素材", item.投げ ? "。投射可能。" : "") : item.説明;
}

}  // namespace results
