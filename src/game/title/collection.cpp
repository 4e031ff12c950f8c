/*
 * Keeps the found flags in g_ic_arr, converts them to and from text, and works out how much of the
 * collection is complete. The text joins one part for each category with "^", and a part lists ids
 * separated by blanks. Flags in g_ic_arr are set here but not cleared, so reading a text or
 * merging a save adds to what is already marked.
 */
#include "game/title/collection.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"

namespace title {
namespace {

using Category = std::vector<CollectionEntry>;

// The text has one part for each category: the ids found, or this mark and a count for "all of them".
constexpr std::string_view complete_mark = "c";

int percent(int found, int total) {
    // The division rounds down, so 199 of 200 gives 99. An empty collection counts as 0 instead of
    // dividing by zero.
    return total == 0 ? 0 : found * 100 / total;
}

bool mark_found(Category& entries, ItemId id) {
    const auto entry = base::find(entries, id, &CollectionEntry::id);
    if (entry == entries.end()) return false;
    entry->f = true;
    return true;
}

// Returns how many finds the part counts. Ids that the category no longer holds are ignored.
int read_category(GameRoot& g, int category, std::string_view part) {
    Category& entries = g.g_ic_arr[category];
    const auto tokens = base::split(part, " ");
    if (tokens[0] == complete_mark) {
        // The count must equal the category's present size: "c 12" marks nothing once the list
        // holds 13 items.
        if (tokens.size() < 2 || base::to_int(tokens[1]) != base::count(entries)) return 0;
        g.g_icコンプobj.insert(category);
        for (CollectionEntry& entry : entries) entry.f = true;
        return base::count(entries);
    }
    int found = 0;
    for (const std::string& id : tokens) found += mark_found(entries, base::to_int(id));
    return found;
}

std::string category_text(const Category& entries) {
    // An empty category becomes "c 0", which read_category accepts as complete because the sizes
    // match.
    if (entries.empty()) return base::cat(complete_mark, " ", 0);
    std::vector<ItemId> found;
    for (const CollectionEntry& entry : entries) {
        if (entry.f) found.push_back(entry.id);
    }
    return base::join(found, " ");
}

}  // namespace

void アイテム順番設定(GameRoot& g) {
    // order runs on through all categories while sub_order restarts in each: lists of 3 and 2
    // items get orders 1 to 5 and sub_orders 0, 1, 2, 0, 1.
    int order = 1;
    for (Category& entries : g.g_ic_arr) {
        base::stable_sort(entries, {}, &CollectionEntry::ic_id);
        int position = 0;
        for (const CollectionEntry& entry : entries) {
            ItemMasterRecord& item = g.アイテムマスタ.edit(entry.id);
            item.order = order++;
            item.sub_order = position++;
        }
    }
}

int icコンプ率算出(GameRoot& g, std::string_view text) {
    auto parts = base::split(text, "^");
    // Pads a short text with empty parts and cuts a long one, so that category, counted from 1,
    // stays within g_ic_arr.
    parts.resize(g.g_ic_arr.size());
    int found = 0;
    int total = 0;
    int category = 1;
    for (const std::string& part : parts) {
        total += base::count(g.g_ic_arr[category]);
        found += read_category(g, category++, part);
    }
    return percent(found, total);
}

std::string icテキスト変換(const CollectionLists& lists) {
    std::vector<std::string> parts;
    for (const Category& entries : lists) parts.push_back(category_text(entries));
    return base::join(parts, "^");
}

int アイテムコンプ率算出(const CollectionLists& lists) {
    int found = 0;
    int total = 0;
    for (const Category& entries : lists) {
        total += base::count(entries);
        for (const CollectionEntry& entry : entries) found += entry.f;
    }
    return percent(found, total);
}

void ロード時g_ic_arr更新(GameRoot& g) {
    for (int category = 1; g.g_ic_arr.has(category); ++category) {
        for (const CollectionEntry& saved : g.g_temp_ic_arr[category]) {
            if (saved.f) mark_found(g.g_ic_arr[category], saved.id);
        }
    }
    // The saved lists are merged by now; emptying them keeps a second call from applying them
    // again.
    g.g_temp_ic_arr = {};
}

}  // namespace title
