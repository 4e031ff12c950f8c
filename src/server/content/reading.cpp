/*
 * Reads the small shapes that recur in the content files, such as habitats, stats and amounts, and
 * keeps names and ids in step. An absent optional value gives zeros, while a malformed one is
 * reported through its Value and replaced.
 */
#include "server/content/reading.h"

#include "base/text.h"

namespace server::content {

// The id is checked before the name is entered, and names_ is written last, so a refusal leaves
// both maps with the same pairs. Accepted ids start at 1, which frees 0 to mean failure.
int Names::declare(const Value& entry) {
    const std::string name = entry.key_as_text();
    const int id = entry["id"].integer(positive);
    if (const auto taken = names_.find(id); taken != names_.end()) {
        entry.refuse(base::cat("id ", id, " already belongs to ", taken->second));
        return 0;
    }
    if (!ids_.emplace(name, id).second) {
        entry.refuse(base::cat("there is already an ", what_, " called ", name));
        return 0;
    }
    names_.emplace(id, name);
    return id;
}

int Names::find(std::string_view name, const Value& where) const {
    if (const auto found = ids_.find(name); found != ids_.end()) return found->second;
    where.refuse(base::cat("unknown ", what_, " '", name, "'"));
    return 0;
}

// A single 2 gives 2 for each level and [0, 2, 1] is taken level by level. An absent value, or a
// list of another length, gives zeros.
std::array<int, level_count> read_level_classes(const Value& value) {
    constexpr Range classes{0, 5};
    std::array<int, level_count> levels{};
    if (!value.is_list()) {
        levels.fill(value.integer_or(0, classes));
    } else if (const auto list = value.elements(); list.size() == level_count) {
        for (std::size_t level = 0; level < level_count; ++level)
            levels[level] = list[level].integer(classes);
    } else {
        value.refuse(base::cat("'", value.key(), "' needs one class, or a list of three"));
    }
    return levels;
}

Habitat read_habitat(const Value& table) {
    Habitat habitat{};
    if (!table) return habitat;
    const Value elsewhere = table["anywhere"];
    for (std::size_t terrain = 0; terrain < terrain_count; ++terrain) {
        // A terrain's own key replaces "anywhere" for all its levels: { anywhere = 1, forest = [0,
        // 2, 1] } gives forest 0, 2, 1 and the other terrains 1.
        const Value own = table[place_words[terrain]];
        const auto classes = read_level_classes(own ? own : elsewhere);
        for (std::size_t level = 0; level < level_count; ++level) habitat[level][terrain] = classes[level];
    }
    return habitat;
}

int read_water_source(const Value& value) {
    // The gaps make the codes 6, 7 and 8, the positions of the same words in place_words. 0 stands
    // for no source.
    constexpr std::array<std::string_view, 9> sources{"", "", "", "", "", "", "spring", "geyser", "lake"};
    return value.word_or(0, sources);
}

Affliction read_affliction(const Value& table) {
    if (!table) return {};
    return {table["chance"].integer({1, 100}), table["level"].integer({1, 3})};
}

BattleStats read_battle_stats(const Value& list) {
    // An absent list yields no elements, so it is refused below like one of the wrong length.
    const auto values = list.elements();
    if (values.size() != 3) {
        list.refuse(base::cat("'", list.key(), "' must be [stamina, strength, agility]"));
        return {};
    }
    return {values[0].integer(positive), values[1].integer(positive), values[2].integer(positive)};
}

std::vector<Amount> read_amounts(const Value& table, const Names& items, Range range) {
    std::vector<Amount> amounts;
    for (const Value& entry : table.entries()) {
        // An unknown item is reported by by_key() and left out. The rest keep the order of the
        // file.
        if (const int item = items.by_key(entry)) amounts.push_back({item, entry.integer(range)});
    }
    return amounts;
}

}  // namespace server::content
