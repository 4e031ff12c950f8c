/*
 * Tests every item, animal and starting offer one by one and adds a problem for each rule broken.
 * One object carries the island, the list of problems and the place being judged. A single pass
 * sets that place before each entry's checks, so a complaint about an item named by a drop, a
 * recipe or an offer points at the entry that names it. Items go through text lengths, sources and
 * recipe, animals through texts and drops, offers through what they hand over.
 */
#include <algorithm>
#include <set>

#include "base/list.h"
#include "base/text.h"
#include "server/content/checks.h"
#include "server/content/fixed_ids.h"

namespace server::content {
namespace {

using base::cat;
using Kind = Item::Kind;

constexpr int recipe_window_lines = 16;
constexpr int longest_name = 12;
constexpr int longest_text = 24;

bool among(const auto& ids, auto id) {
    return base::find(ids, id) != ids.end();
}

// Each requirement takes a heading and a line for every row under it.
int window_lines(const Recipe& recipe) {
    // A heading plus its rows, or nothing at all: 0 rows take 0 lines, 3 rows take 4.
    const auto section = [](std::size_t rows) { return rows == 0 ? 0 : 1 + static_cast<int>(rows); };
    const auto choices = [](const std::vector<Use>& uses) {
        std::size_t rows = 0;
        for (const Use& use : uses) rows += use.any_of.size();
        return rows;
    };
    // Effort and water fill one row whatever their amount. The last section is there for every
    // recipe, with one row, or two when a cooking skill is asked for. Effort, three ingredients,
    // one tool with two alternatives and no cooking skill give 2 + 4 + 3 + 2 = 11 lines.
    int lines = section(recipe.effort > 0) + section(recipe.needs.size()) + section(choices(recipe.tools)) +
                section(choices(recipe.facilities)) + section(recipe.water > 0) +
                section(recipe.cooking_skill > 0 ? 2 : 1);
    for (const Condition* condition : {&recipe.terrain, &recipe.weather, &recipe.disaster, &recipe.time}) {
        // A condition takes one row however many codes it lists.
        lines += section(!condition->codes.empty());
    }
    return lines;
}

class ItemCheck {
public:
    ItemCheck(const Island& island, Problems& problems) : island_(island), problems_(problems) {}

    void run() {
        for (const auto& [id, item] : island_.items) {
            place_ = item.place;
            check_lengths(item.name, item.text);
            check_finds(item);
            if (item.recipe) check_recipe(item, *item.recipe);
        }
        for (const auto& [id, animal] : island_.animals) {
            place_ = animal.place;
            check_lengths(animal.name, animal.attack_text);
            check_drops(animal);
        }
        for (const Offer& offer : island_.offers) {
            place_ = offer.place;
            check_offer(offer);
        }
    }

private:
    // `at` throws for an unknown id, so the checks rely on every reference having been resolved
    // when the island was read.
    const Item& item_of(int id) const { return island_.items.at(id); }

    void require(bool holds, const Item& item, std::string_view complaint) {
        if (!holds) problems_.push_back({place_, cat(item.name, " ", complaint)});
    }

    void check_lengths(std::string_view name, std::string_view text) {
        for (const auto& [words, limit] : {std::pair{name, longest_name}, {text, longest_text}}) {
            // The length is counted in UTF-16 units, so a character beyond U+FFFF counts as two. A
            // name of exactly 12 passes.
            if (base::utf16_length(words) <= limit) continue;
            problems_.push_back({place_, cat("'", words, "' is longer than ", limit, " characters")});
        }
    }

    // For whatever reaches the heroine in another way than by crafting.
    void check_handed_over(const Item& item) {
        require(item.wayfinding == 0 && !among(fixed::shoes, item.id), item, "works only when it is crafted");
        require(!among(fixed::story_only, item.id), item, "may only be given by its story");
    }

    void check_finds(const Item& item) {
        // Comparing with an all-zero value asks whether a class is set for any level or terrain.
        const bool found = item.found != Habitat{};
        const bool fished = item.fished != decltype(item.fished){};
        if (found || fished) check_handed_over(item);
        require(!found || !item.recipe || item.recipe->batch == 1, item,
                "is made in batches, so cannot be found");
        require(!fished || item.durability == 0 || item.equipment(), item,
                "is a tool, which cannot be fished");
    }

    void check_drops(const Animal& animal) {
        for (const auto* drops : {&animal.drops, &animal.trap_drops}) {
            for (const Amount& drop : *drops) {
                const Item& item = item_of(drop.item);
                check_handed_over(item);
                require(item.kind != Kind::facility && item.capacity == 0, item, "cannot be dropped");
            }
        }
    }

    void check_offer(const Offer& offer) {
        const Item& item = item_of(offer.terms.item);
        check_handed_over(item);
        check_lengths(item.name, offer.text);
        using enum Facility::Kind;
        const bool placeable = among(std::array{lookout, fire, toilet, shower, barrier}, item.facility.kind);
        // Something with durability passes only as equipment, as a container or as one of the
        // facilities listed above.
        require(item.durability == 0 || item.equipment() || item.capacity > 0 || placeable, item,
                "cannot be a starting item");
        require(item.durability == 0 || offer.count == 1, item, "can only be given singly");
    }

    void check_recipe(const Item& item, const Recipe& recipe) {
        const int lines = window_lines(recipe);
        require(lines <= recipe_window_lines, item,
                cat("needs ", lines, " lines, but the recipe window has ", recipe_window_lines));
        require(!recipe.needs.empty() || recipe.water > 0, item, "is made of nothing");
        constexpr int top_facility_rarity = 235;
        require(item.collection_type != top_facility_rarity, item,
                "is of a rarity that no recipe list ranks");
        check_requirements(item, recipe);
        check_insights(recipe);
        int chances = 0;
        for (const auto& [id, chance] : recipe.variants) {
            require(item_of(id).kind == Kind::weapon, item_of(id), "is no weapon, so cannot be a variant");
            chances += chance;
        }
        // The chances are summed over all variants: 60 and 39 make 99 and pass, 60 and 40 make 100
        // and are refused. With a sum of 0, any batch size passes.
        require(chances < 100 && (chances == 0 || recipe.batch == 1), item,
                "needs variant chances below 100 in all, and no batch");
    }

    void check_requirements(const Item& product, const Recipe& recipe) {
        // Shared by ingredients, tools and facilities, so an item named under two of them, or
        // twice among the alternatives of one tool, is refused.
        std::set<int> named;
        const auto check = [&](int id, bool fits, std::string_view complaint) {
            const Item& item = item_of(id);
            const bool usable = item.capacity == 0 && item.facility.kind != Facility::Kind::trap &&
                                item.facility.kind != Facility::Kind::barrier && id != fixed::crowbar;
            require(usable && fits, item, complaint);
            require(named.insert(id).second, item, "is named twice in the recipe");
        };
        for (const Amount& need : recipe.needs) {
            // The product has a recipe here, so `crafted` is false just for dishes: this test lets
            // a facility go into a craft but not into a dish.
            check(need.item, product.crafted() || item_of(need.item).kind != Kind::facility,
                  "cannot be an ingredient");
        }
        for (const Use& use : recipe.tools) {
            for (const int id : use.any_of) {
                check(id, item_of(id).durability > 0 && item_of(id).kind != Kind::facility,
                      "cannot be used as a tool");
            }
        }
        for (const Use& use : recipe.facilities) {
            for (const int id : use.any_of) {
                check(id, item_of(id).kind == Kind::facility, "cannot be used as a facility");
            }
        }
    }

    void check_insights(const Recipe& recipe) {
        using enum Insight::Kind;
        for (const Insight& insight : recipe.insights) {
            // `crafted` is the insight kind here, not the item's method. Kinds without a branch
            // are passed over, as a subject may also be a count or a terrain, which `item_of`
            // would wrongly look up as an id.
            if (insight.kind == crafted) {
                require(item_of(insight.subject).crafted(), item_of(insight.subject), "is never crafted");
            } else if (insight.kind == collected || insight.kind == held) {
                const Item& item = item_of(insight.subject);
                require(item.counted(), item, "is not a counted item");
                // Collecting is noticed only from a facility's produce or from the story's finds and gifts.
                const bool noticed =
                    (item.event || among(fixed::gifts, item.id) || item.id == fixed::charcoal) &&
                    !among(fixed::quiet_gifts, item.id);
                // Item 34 is among the gifts but also among the quiet ones, so a recipe may wait
                // until it is held but not until it is collected. Item 246, the charcoal, passes
                // this test both ways.
                require(insight.kind == held || noticed, item,
                        "is never noticed when it is collected: make the recipe wait until it is held");
            }
        }
    }

    // Both references are borrowed and must outlive the object, which `check_items` builds and
    // uses up within one call.
    const Island& island_;
    Problems& problems_;
    Place place_;
};

}  // namespace

void check_items(const Island& island, Problems& problems) {
    ItemCheck(island, problems).run();
}

}  // namespace server::content
