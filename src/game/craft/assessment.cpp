/*
 * Weighs a recipe against what the run holds, and finds whether and how many times it can be made.
 * An Assessor builds one Requirement after another, each with rows to show and a verdict; the
 * verdicts are combined into the Assessment, and what would be used up is gathered in its plan.
 * Items are drawn from Stock objects, which `assess` shares between rows and `可否判定` renews for
 * each lookup. The verdict of `可否判定` is the input of `可否判定_multi`, which then tries growing
 * quantities through `assess`.
 */
#include "game/craft/assessment.h"

#include <map>

#include "base/number.h"
#include "base/text.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/craft/conditions.h"
#include "game/craft/stock.h"

namespace craft {
namespace {

using base::cat;
using core::m_見出しobj;

// With 3 units held and two rows needing 2 each of the same item, `each_row_alone` passes both
// rows, while `running` leaves too little for the second.
enum class Tally { each_row_alone, running };

void require(Requirement& requirement, RequirementRow row) {
    requirement.met = requirement.met && row.met;
    requirement.rows.push_back(std::move(row));
}

// Qualities without an entry in `m_水質obj` are left out of the label. For the form `except`, the
// listed names are those ruled out, and the suffix says so.
std::string water_label(const WaterRequirement::Wording& wording) {
    using Form = WaterRequirement::Wording::Form;
    if (wording.form == Form::any) return "水(水質問わず)";
    std::vector<std::string_view> names;
    for (const WaterQuality quality : wording.qualities) {
        if (core::m_水質obj.has(quality)) names.push_back(core::m_水質obj[quality]);
    }
    return cat(base::join(names, ","), wording.form == Form::except ? "以外" : "");
}

class Assessor {
public:
    Assessor(const GameRoot& g, const ItemMasterRecord& recipe, int quantity, Tally tally)
        : g(g), recipe_(recipe), quantity_(quantity), tally_(tally) {}

    // Callable only on a temporary, since the result is moved out and the Assessor is spent. The
    // order of the calls is the order shown, and under `running` it also decides who draws first
    // on a shared stock: materials, then tools, then facilities.
    Assessment run() && {
        add_stamina();
        add(materials());
        add(wear(m_見出しobj.消費道具, recipe_.消費道具, result_.plan.道具耐久));
        add(wear(m_見出しobj.消費設備, recipe_.消費設備, result_.plan.設備耐久));
        if (recipe_.必要水) add(water(*recipe_.必要水));
        for (Requirement& condition : assess_conditions(g, recipe_)) add(std::move(condition));
        add(skills());
        return std::move(result_);
    }

private:
    // The verdict is taken before the test for rows, so a requirement with nothing to show still
    // counts.
    void add(Requirement requirement) {
        result_.met = result_.met && requirement.met;
        if (!requirement.rows.empty()) result_.requirements.push_back(std::move(requirement));
    }

    // Under `each_row_alone` every call empties the map, so a reference from an earlier call is
    // dead after the next one. Under `running` the map keeps its nodes in place, and references
    // stay valid as other items are added.
    Stock& stock_of(const ItemMasterRecord& item) {
        if (tally_ == Tally::each_row_alone) stocks_.clear();
        return stocks_.try_emplace(item.id, g.g_object, item).first->second;
    }

    // She must have some left afterwards. A recipe that costs none shows no row for it.
    void add_stamina() {
        // At a cost of 10 and a quantity of 3, stamina 30 fails and 31 passes.
        const int cost = recipe_.cost.stamina * quantity_;
        Requirement stamina{.heading = m_見出しobj.必要体力, .met = g.体力 > cost};
        if (cost > 0) stamina.rows.push_back({"・体力", cat(g.体力), cost, stamina.met});
        add(std::move(stamina));
    }

    Requirement materials() {
        Requirement requirement{m_見出しobj.必要素材};
        for (const auto& [id, count] : recipe_.必要素材) {
            const ItemMasterRecord& item = g.アイテムマスタ[id];
            Stock& stock = stock_of(item);
            RequirementRow row{cat("・", item.name), cat(stock.count()), count * quantity_};
            // The held count was read into the row above, before this draw reduces the stock.
            row.met = stock.take(*row.needed, result_.plan.素材);
            require(requirement, std::move(row));
        }
        return requirement;
    }

    // Serves tools and facilities alike; only the heading, the list and the part of the plan that
    // receives the wear differ.
    Requirement wear(const core::RequirementHeading& heading, const ToolRequirementList& list,
                     std::vector<ConsumptionPlan::Wear>& plan) {
        Requirement requirement{heading};
        for (const ToolGroup& group : list.groups) {
            if (group.any_one) {
                wear_any_one(requirement, group, plan);
            } else {
                for (const ToolNeed& need : group.needs) require(requirement, wear_row("・", need, plan));
            }
        }
        return requirement;
    }

    // The first alternative that suffices is used; the later ones are only shown.
    void wear_any_one(Requirement& requirement, const ToolGroup& group,
                      std::vector<ConsumptionPlan::Wear>& plan) {
        bool chosen = false;
        for (const ToolNeed& need : group.needs) {
            const std::string_view lead = &need == &group.needs.front() ? "・" : " or ";
            RequirementRow row = chosen ? durability_row(lead, need) : wear_row(lead, need, plan);
            chosen = chosen || row.met;
            // Pushed directly and not through `require`, because one insufficient alternative must
            // not fail the whole group. If the second of three suffices, the third is listed
            // without being worn.
            requirement.rows.push_back(std::move(row));
        }
        // A group with no alternatives leaves `chosen` false and so fails.
        requirement.met = requirement.met && chosen;
    }

    RequirementRow durability_row(std::string_view lead, const ToolNeed& need) {
        const ItemMasterRecord& item = g.アイテムマスタ[need.id];
        // Id 0 shows a dash in place of a durability.
        return {cat(lead, item.name), item.id == 0 ? "-" : cat(stock_of(item).durability()),
                need.耐久 * quantity_};
    }

    RequirementRow wear_row(std::string_view lead, const ToolNeed& need,
                            std::vector<ConsumptionPlan::Wear>& plan) {
        RequirementRow row = durability_row(lead, need);
        row.met = stock_of(g.アイテムマスタ[need.id]).wear(*row.needed, plan);
        return row;
    }

    // The cell's own water serves when it is good enough; carried water only in the very qualities named.
    Requirement water(const WaterRequirement& need) {
        // The first quality listed sets the bar: if it is 3, cell water of quality 3 or 4 serves
        // and 2 does not. An empty list has no front, hence the test before it.
        const bool unlimited = !need.水質.empty() && g.g_object.無限水質id >= need.水質.front();
        double carried = 0;
        for (const WaterQuality quality : need.水質) {
            carried = core::sg2(carried + g.g_object.my水量.at(base::code(quality)));
        }
        const int amount = need.量 * quantity_;
        const bool met = unlimited || carried >= amount;
        // Water from the cell is not entered in the plan, so carried water is planned for use only
        // when the cell's does not serve.
        if (met && !unlimited) result_.plan.水 = {.水質arr = need.水質, .量 = amount};

        Requirement requirement{m_見出しobj.必要水};
        require(requirement,
                {cat("・", water_label(need.表記用)), unlimited ? "∞" : cat(carried), amount, met});
        return requirement;
    }

    // Skill is a threshold and is not spent, so it is not multiplied by the quantity. A cooking
    // recipe shows its row even when it needs 0.
    Requirement skills() const {
        Requirement requirement{m_見出しobj.必要技術};
        const auto need = [&](std::string label, double skill, int needed) {
            require(requirement, {std::move(label), cat(skill), needed, skill >= needed});
        };
        if (recipe_.製作) need("・器用さ", g.器用さ, recipe_.必要器用さ);
        if (recipe_.料理 || recipe_.必要料理の腕 > 0) need("・料理の腕", g.料理の腕, recipe_.必要料理の腕);
        return requirement;
    }

    const GameRoot& g;
    const ItemMasterRecord& recipe_;
    const int quantity_;
    const Tally tally_;
    std::map<ItemId, Stock> stocks_;
    Assessment result_;
};

}  // namespace

Assessment assess(const GameRoot& g, const ItemMasterRecord& recipe, int quantity) {
    return Assessor(g, recipe, quantity, Tally::running).run();
}

// A verdict already reached is returned untouched, and then `体力減少値` is not written either.
// Otherwise the cost of a single making is stored, whatever the outcome.
Feasibility 可否判定(GameRoot& g, const ItemMasterRecord& recipe, Feasibility verdict) {
    if (verdict != Feasibility::untested) return verdict;
    g.g_object.体力減少値 = recipe.cost.stamina;
    return Assessor(g, recipe, 1, Tally::each_row_alone).run().met ? Feasibility::feasible
                                                                   : Feasibility::infeasible;
}

int 可否判定_multi(GameRoot& g, const ItemMasterRecord& recipe, Feasibility verdict) {
    if (verdict != Feasibility::feasible) return 0;
    g.g_object.体力減少値 = recipe.cost.stamina;
    // One making is vouched for by the verdict, so the search begins by testing 2. If 2 and 3 pass
    // and 4 fails, the result is 3; `greatest_quantity` caps it.
    int most = 1;
    while (most < greatest_quantity && assess(g, recipe, most + 1).met) ++most;
    return most;
}

}  // namespace craft
