// What a recipe needs beyond its materials: tools and facilities to wear down, the right place,
// weather and hour, and water. The item master spells these as short lists of tokens.
#pragma once

#include <string>
#include <vector>

#include "game/core/state/codes.h"

struct ToolNeed {
    ItemId id = 0;
    int 耐久 = 0;  // the durability that she must have, and that the recipe uses up

    bool operator==(const ToolNeed&) const = default;
};

struct ToolGroup {
    bool any_one = false;  // one of the needs is enough; otherwise all are required
    std::vector<ToolNeed> needs;

    bool operator==(const ToolGroup&) const = default;
};

// Every group must be satisfied. A plain or any-one list is a single group; no group needs nothing.
struct ToolRequirementList {
    bool grouped = false;  // written in the "#3" form
    std::vector<ToolGroup> groups;

    bool empty() const { return groups.empty(); }
};

struct ConditionList {
    bool only = false;     // only while one of the ids holds; otherwise never while any of them does
    std::vector<int> ids;  // codes of terrains and special terrains, weathers, disasters or time bands

    bool operator==(const ConditionList&) const = default;
};

struct WaterRequirement {
    int 量 = 0;
    std::vector<WaterQuality> 水質;  // the acceptable qualities, ascending

    // How the recipe screen words it.
    struct Wording {
        enum class Form { any, only, except };
        Form form = Form::any;
        std::vector<WaterQuality> qualities;  // in the master's order
    } 表記用;
};

namespace core {

// Each takes the blank-separated tokens of one part of a field, and throws MalformedField.
using Tokens = std::vector<std::string>;

ToolRequirementList 必要道具設備データ生成(const Tokens& tokens);
ConditionList 地形条件データ生成(const Tokens& tokens);
ConditionList 天候条件データ生成(const Tokens& tokens);
ConditionList 災害条件データ生成(const Tokens& tokens);
ConditionList 時間帯条件データ生成(const Tokens& tokens);
std::vector<WaterQuality> 必要水データ生成(const Tokens& tokens);
WaterRequirement::Wording 必要水表記用データ生成(const Tokens& tokens);

}  // namespace core
