/*
 * Turns the token lists of a recipe's requirements into structured conditions. Tool lists become
 * groups of item and durability pairs, while the place, weather, disaster and hour lists share one
 * reader and differ only in the codes they allow. Water goes through two stages: the wording keeps
 * the list as written, and the accepted qualities are worked out from it.
 */
#include "game/core/requirements.h"

#include <algorithm>
#include <span>

#include "base/list.h"
#include "base/number.h"
#include "game/core/master_fields.h"

namespace core {
namespace {

constexpr std::string_view any_one_mark = "#0";
constexpr std::string_view all_mark = "#1";
constexpr std::string_view grouped_mark = "#3";
constexpr std::string_view only_mark = "@";
constexpr std::string_view any_water_mark = "#";

using TokenSpan = std::span<const std::string>;

bool opens_with(TokenSpan tokens, std::string_view mark) {
    return !tokens.empty() && tokens.front() == mark;
}

bool is_group_mark(const std::string& token) {
    return token == any_one_mark || token == all_mark;
}

// In the grouped form any token that is not a number opens a group.
bool is_any_mark(const std::string& token) {
    // An empty token is not a mark either, so it is refused where a group must start.
    return !token.empty() && !base::parse_number(token);
}

// Pairs of item and durability.
ToolGroup tool_group(TokenSpan pairs, bool any_one) {
    // No pairs at all is malformed too, so a mark must have something after it.
    if (pairs.empty() || pairs.size() % 2 != 0) throw MalformedField("its tools do not come in pairs");
    ToolGroup group{.any_one = any_one};
    for (; !pairs.empty(); pairs = pairs.subspan(2)) {
        group.needs.push_back({int_token(pairs[0]), int_token(pairs[1])});
    }
    return group;
}

// The pairs of a list that is not grouped, after its mark if it has one.
ToolGroup single_group(TokenSpan tokens) {
    // "#0 5 10 7 3" gives needs {5, 10} and {7, 3} of which one is enough; after "#1", or
    // unmarked, both are required.
    const bool marked = !tokens.empty() && is_group_mark(tokens.front());
    return tool_group(tokens.subspan(marked ? 1 : 0), opens_with(tokens, any_one_mark));
}

ConditionList condition_list(TokenSpan tokens, int lowest, int highest) {
    ConditionList list{.only = opens_with(tokens, only_mark)};
    for (const std::string& token : tokens.subspan(list.only ? 1 : 0)) {
        list.ids.push_back(int_token(token, lowest, highest));
    }
    return list;
}

}  // namespace

ToolRequirementList 必要道具設備データ生成(const Tokens& tokens) {
    if (tokens.empty()) return {};
    if (!opens_with(tokens, grouped_mark)) return {.groups = {single_group(tokens)}};

    // A group under a mark of a kind not known imposes nothing, and so is left out.
    ToolRequirementList list{.grouped = true};
    // For "#3 #0 5 10 7 3 #1 9 1" the first mark is at 1 and the next at 6, so the pairs are the 4
    // tokens from 2; the second group runs to the end.
    for (auto mark = tokens.begin() + 1; mark != tokens.end();) {
        if (!is_any_mark(*mark)) throw MalformedField("a group of tools has no mark");
        const auto next = std::find_if(mark + 1, tokens.end(), is_any_mark);
        const TokenSpan pairs = TokenSpan(tokens).subspan(mark - tokens.begin() + 1, next - mark - 1);
        // Built before the kind of mark is checked, so broken pairs throw even in a group that is
        // left out.
        ToolGroup group = tool_group(pairs, *mark == any_one_mark);
        if (is_group_mark(*mark)) list.groups.push_back(std::move(group));
        mark = next;
    }
    return list;
}

ConditionList 地形条件データ生成(const Tokens& tokens) {
    return condition_list(tokens, base::code(Terrain::landing), base::code(SpecialTerrain::lake));
}

ConditionList 天候条件データ生成(const Tokens& tokens) {
    return condition_list(tokens, base::code(Weather::clear), base::code(Weather::rain));
}

ConditionList 災害条件データ生成(const Tokens& tokens) {
    return condition_list(tokens, base::code(Disaster::none), base::code(Disaster::landslip));
}

ConditionList 時間帯条件データ生成(const Tokens& tokens) {
    return condition_list(tokens, base::code(TimeBand::day), base::code(TimeBand::night));
}

WaterRequirement::Wording 必要水表記用データ生成(const Tokens& tokens) {
    using Form = WaterRequirement::Wording::Form;
    // Tokens after this mark are not read.
    if (opens_with(tokens, any_water_mark)) return {Form::any};

    const ConditionList list =
        condition_list(tokens, base::code(WaterQuality::muddy), base::code(WaterQuality::clean));
    WaterRequirement::Wording wording{list.only ? Form::only : Form::except};
    for (const int id : list.ids) wording.qualities.push_back(WaterQuality{id});
    return wording;
}

std::vector<WaterQuality> 必要水データ生成(const Tokens& tokens) {
    const auto wording = 必要水表記用データ生成(tokens);
    const bool listed_are_wanted = wording.form == WaterRequirement::Wording::Form::only;
    std::vector<WaterQuality> accepted;
    for (const auto quality :
         {WaterQuality::muddy, WaterQuality::rain, WaterQuality::clear, WaterQuality::clean}) {
        // An except list of muddy leaves rain, clear and clean. The any form has no qualities and
        // so accepts all four. Walking the fixed list gives one order without duplicates, whatever
        // the tokens held.
        if (base::contains(wording.qualities, quality) == listed_are_wanted) accepted.push_back(quality);
    }
    return accepted;
}

}  // namespace core
