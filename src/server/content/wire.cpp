/*
 * Assembles the Content from a finished Island. Stickers, offers, encounters, tuning and the two
 * masters become delimited text, while averages, names, rivals, story girls and remains are copied
 * as they are. The island is only read, and its lists are written in the order in which it holds
 * them.
 */
#include "server/content/wire.h"

#include "base/number.h"
#include "protocol/replies.h"
#include "server/content/reach.h"

namespace server::content {
namespace {

using base::join;

// The game reads exploration levels 1 to 3 but expects six, so the last is repeated.
std::string encounter_text(const Island& island) {
    constexpr std::size_t levels_sent = 6;
    std::vector<std::string> groups;
    // Six groups for the day come first and then six for the night, twelve in all. Blanks part the
    // numbers of a row, colons the rows and commas the groups.
    for (const EncounterTable* table : {&island.day_encounters, &island.night_encounters}) {
        for (std::size_t level = 0; level < levels_sent; ++level) {
            std::vector<std::string> rows;
            // The index runs 0, 1, 2, 2, 2, 2.
            for (const Weights& row : (*table)[std::min(level, level_count - 1)])
                rows.push_back(join(row, " "));
            groups.push_back(join(rows, ":"));
        }
    }
    return join(groups, ",");
}

// Stickers fill their pages in order, three by three, from the list's top left corner.
protocol::StickerEntry sticker_record(const Sticker& sticker) {
    constexpr int columns = 3, per_page = 9, cell_width = 120, cell_height = 110;
    // Ids start at 1 but cells at 0. Id 14 has index 13, which is cell 4 of page 2: row 1 and
    // column 1, so x is 120 and y is 110. Ids without gaps leave no empty cells.
    const int index = sticker.id - 1;
    const int cell = index % per_page;
    const int row = cell / columns;
    const int page = index / per_page + 1;
    return {.id = sticker.id,
            .name = sticker.name,
            .page = page,
            .condition = spaced(base::code(sticker.kind), sticker.subject, sticker.count),
            .x = cell % columns * cell_width,
            .y = row * cell_height,
            .secret = int{sticker.secret}};
}

protocol::StartingItemEntry offer_record(const Offer& offer, int order) {
    constexpr int usual_background = 0, usual_priority = 0;
    const StartingItem& terms = offer.terms;
    return {.number = terms.number,
            .item = terms.item,
            .text = offer.text,
            .cost = terms.cost,
            .hidden = int{terms.hidden},
            .count = offer.count,
            .background = usual_background,
            .safety_only = int{terms.safety_only},
            .order = order,
            .priority = usual_priority};
}

// What she can find, make, take over from remains or bring from the start. A scored run can bring nothing
// else to the altar.
std::set<int> equipment_of_scored_runs(const Island& island, Item::Kind kind) {
    // Collects ids of both kinds first and filters them at the end, so the sources need no checks
    // of their own.
    std::set<int> ids = obtainable_items(island);
    for (const Offer& offer : island.offers) {
        if (!offer.terms.safety_only) ids.insert(offer.terms.item);
    }
    for (const Girl& girl : island.remains) ids.insert({girl.weapon, girl.armour});
    // Drops ids that are no item of the island, then the other kind and gear kept for safety runs.
    // The test against end() must come first, since the others read the item.
    std::erase_if(ids, [&](int id) {
        const auto item = island.items.find(id);
        return item == island.items.end() || item->second.kind != kind || item->second.gear.safety_only;
    });
    return ids;
}

}  // namespace

// Item 5 twice and item 9 once give "5 2 9 1".
std::string spaced_pairs(const std::vector<Amount>& amounts) {
    std::vector<std::string> pairs;
    for (const auto& [item, amount] : amounts) pairs.push_back(spaced(item, amount));
    return join(pairs, " ");
}

std::string afflictions_field(const Affliction& poison, const Affliction& hallucination) {
    // read_affliction() accepts no chance below 1, so 0 means that there is no affliction. One of
    // the two is enough for all four numbers to be written: 30 at level 2 and 10 at level 1 give
    // "30 2 10 1".
    if (poison.chance == 0 && hallucination.chance == 0) return "";
    return spaced(poison.chance, poison.level, hallucination.chance, hallucination.level);
}

Content to_content(const Island& island) {
    Content content;
    content.item = item_master(island.items);
    content.animal = animal_master(island.animals);
    content.encount = encounter_text(island);
    content.config = join(island.tuning, ",");
    std::vector<protocol::ProposedNameEntry> names;
    for (const auto& [family, given] : island.names) names.push_back({.family = family, .given = given});
    content.shimei = protocol::closed_rows(names);
    std::vector<protocol::StickerEntry> stickers;
    for (const Sticker& sticker : island.stickers) {
        stickers.push_back(sticker_record(sticker));
        ++content.sticker_count;
    }
    content.stickers = protocol::closed_rows(stickers);
    std::vector<protocol::StartingItemEntry> offers;
    for (const Offer& offer : island.offers) {
        content.starting_items.push_back(offer.terms);
        // The terms are pushed first, so the size is already this offer's place, counted from 1.
        offers.push_back(offer_record(offer, static_cast<int>(content.starting_items.size())));
    }
    content.additem = protocol::closed_rows(offers);
    std::vector<int> withdrawn;
    // Withdrawn items keep their record in the item master; this list names them in addition, by
    // ascending id.
    for (const auto& [id, item] : island.items) {
        if (item.withdrawn) withdrawn.push_back(id);
    }
    content.del_item_str = join(withdrawn, ",");
    content.weapons = equipment_of_scored_runs(island, Item::Kind::weapon);
    content.armours = equipment_of_scored_runs(island, Item::Kind::armour);
    content.averages = island.averages;
    content.names = island.names;
    content.rivals = island.rivals;
    content.story_girls = island.story_girls;
    content.remains = island.remains;
    return content;
}

}  // namespace server::content
