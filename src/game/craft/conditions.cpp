/*
 * Turns each condition that a recipe carries into a requirement of one row, by comparing the codes
 * that hold now with the codes the recipe lists. The comparison works on plain integers, so place,
 * weather, hour and disaster share it; each caller passes a function that turns its own codes into
 * text. Place can supply several present codes at once, and disaster can supply none. The game
 * state is only read.
 */
#include "game/craft/conditions.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/body/water_at_hand.h"
#include "game/core/game_root.h"

namespace craft {
namespace {

using Namer = std::string_view (*)(int code);

// The name table is a template argument, so each instantiation is an ordinary function that fits
// the `Namer` pointer without a capture. A code missing from the table gives an empty name.
template <class Code, const auto& names>
std::string_view name_in(int code) {
    const auto key = static_cast<Code>(code);
    return names.has(key) ? names[key] : "";
}

// Both terrain enums share one range of integers: codes below `spring` are looked up as `Terrain`,
// the rest as `SpecialTerrain`. The split holds only while the ordinary terrains stay below
// `spring`.
std::string_view place_name(int code) {
    return code < base::code(SpecialTerrain::spring) ? name_in<Terrain, core::地形データ>(code)
                                                     : name_in<SpecialTerrain, core::m_特殊地形名称obj>(code);
}

std::string names_of(const std::vector<int>& codes, Namer name) {
    std::vector<std::string_view> names;
    for (const int code : codes) names.push_back(name(code));
    return base::join(names, ",");
}

std::vector<int> present_places(const GameRoot& g) {
    std::vector<int> codes{base::code(g.今の地形)};
    for (const SpecialTerrain source : body::found_sources(g)) codes.push_back(base::code(source));
    return codes;
}

Requirement assess_condition(const core::RequirementHeading& heading, const ConditionList& condition,
                             const std::vector<int>& present, Namer name) {
    // One match is enough. With ids {2, 5} and present {1, 5}, `listed` is true: the condition is
    // met if `only` is set, and unmet if the ids are excluded.
    const bool listed = base::any_of(present, [&](int code) { return base::contains(condition.ids, code); });
    const RequirementRow row{.label = base::cat(names_of(condition.ids, name), condition.only ? "" : " 以外"),
                             .held = names_of(present, name),
                             .met = listed == condition.only};
    return {.heading = heading, .rows = {row}, .met = row.met};
}

// A disaster that is only scheduled reads as none, yet matches nothing, not even "none".
Requirement assess_disaster(const GameRoot& g, const ConditionList& condition) {
    std::vector<int> present;
    if (!g.災害発生待ちフラグ) present.push_back(base::code(g.災害));
    Requirement requirement =
        assess_condition(core::m_見出しobj.災害条件, condition, present, name_in<Disaster, core::m災害id>);
    // With no present code the joined text would be empty, so the row is given the name of "none".
    // `front()` relies on `assess_condition` returning exactly one row.
    if (present.empty()) requirement.rows.front().held = core::m災害id[Disaster::none];
    return requirement;
}

}  // namespace

std::vector<Requirement> assess_conditions(const GameRoot& g, const ItemMasterRecord& recipe) {
    const auto& headings = core::m_見出しobj;
    std::vector<Requirement> found;
    if (recipe.地形条件) {
        found.push_back(assess_condition(headings.地形条件, *recipe.地形条件, present_places(g), place_name));
    }
    if (recipe.天候条件) {
        found.push_back(assess_condition(headings.天候条件, *recipe.天候条件, {base::code(g.天候)},
                                         name_in<Weather, core::天気データ>));
    }
    if (recipe.時間帯条件) {
        found.push_back(assess_condition(headings.時間帯条件, *recipe.時間帯条件, {base::code(g.g_時間帯)},
                                         name_in<TimeBand, core::m_時間帯>));
    }
    if (recipe.災害条件) found.push_back(assess_disaster(g, *recipe.災害条件));
    return found;
}

}  // namespace craft
