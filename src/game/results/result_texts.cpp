#include "game/results/result_texts.h"

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/endings.h"
#include "game/core/tables/titles.h"
#include "game/ui/trace.h"

namespace results {
namespace {

using base::cat;

// `before` her killer's name, and `after` it.
std::string killed_by_animal(const GameRoot& g, AnimalId id, std::string_view before,
                             std::string_view after) {
    if (!g.動物マスタ.has(id)) return std::string(unknown);
    const AnimalMasterRecord& animal = g.動物マスタ[id];
    return cat(before, animal.name0, after, animal.end_mes, "死亡");
}

template <class Endings>
std::string listed_end(const Endings& endings, int end_id) {
    return std::string(endings.has(end_id) ? endings[end_id].result : unknown);
}

std::string death_text(const GameRoot& g, const EndCode& end) {
    switch (end.end_id) {
        case killed::in_battle:
        case killed::in_battle_too:
            return killed_by_animal(g, end.opponent, "", "に");
        case killed::asleep:
            return killed_by_animal(g, end.opponent, "", "に寝込み中に");
        case killed::washing:
            return killed_by_animal(g, end.opponent, "洗体中に", "に");
        case killed::at_toilet:
            return killed_by_animal(g, end.opponent, "トイレ中に", "に");
        case killed::drinking:
            return killed_by_animal(g, end.opponent, "水飲み中に", "に");
        case killed::by_story_girl:
            if (!g.m_ev_jk_obj.contains(end.opponent)) return std::string(unknown);
            return cat(story_girl_name(g, end.opponent), "に倒されて死亡");
        default:
            return listed_end(core::m_死亡mes_obj, end.end_id);
    }
}

std::string own_death_text(const GameRoot& g, const EndCode& end) {
    switch (end.end_id) {
        case killed::washing:
            return killed_by_animal(g, end.opponent, "", "に洗体中に");
        case killed::at_toilet:
            return killed_by_animal(g, end.opponent, "", "にトイレ中に");
        case killed::by_story_girl:
            return cat(g.g_ev.e4.id1_o.jk_name, "に返り討ちに遭い死亡");
        default:
            return death_text(g, end);
    }
}

}  // namespace

std::string りざると変換(const GameRoot& g, int day, std::string_view end_code) {
    const std::string when = cat(day, "日目に");
    const std::optional<EndCode> end = EndCode::parse(end_code);
    if (!end) return cat(when, unknown);
    if (end->kind == EndCode::Kind::escape)
        return cat("★", when, listed_end(core::m_脱出mes_obj, end->end_id));
    return end->kind == EndCode::Kind::death ? when + death_text(g, *end) : when;
}

std::string own_result_text(const GameRoot& g, const EndCode& end) {
    const bool escaped = end.kind == EndCode::Kind::escape;
    return cat(g.日数, "日目に",
               escaped ? listed_end(core::m_脱出mes_obj, end.end_id) : own_death_text(g, end));
}

std::string get_title(GameRoot& g, int title_number) {
    ui::temp_tracehis(g, cat("f_gt=", title_number));
    const EndTitle title{title_number};
    const std::string_view words =
        core::m_称号名称obj.has(title) ? core::m_称号名称obj[title].words : "？？？な";
    ui::temp_tracehis(g, "eof_gt");
    return cat(words, "ミルネア");
}

std::string grades_text(std::span<const int> counts) {
    constexpr std::string_view letters = "SABCDEFG";
    std::vector<std::string> entries;
    for (std::size_t grade = 0; grade < counts.size(); ++grade) {
        if (counts[grade] > 0) entries.push_back(cat(letters.substr(grade, 1), "-", counts[grade]));
    }
    return entries.empty() ? "-" : base::join(entries, ",");
}

std::string item_name(const GameRoot& g, int id) {
    return g.アイテムマスタ.has(id) ? g.アイテムマスタ[id].name : std::string(unknown);
}

std::string animal_name(const GameRoot& g, int id) {
    return g.動物マスタ.has(id) ? g.動物マスタ[id].name0 : std::string(unknown);
}

std::string story_girl_name(const GameRoot& g, int number) {
    const auto girl = g.m_ev_jk_obj.find(number);
    return girl == g.m_ev_jk_obj.end() ? std::string(unknown) : girl->second;
}

}  // namespace results
