#include "game/results/sticker_conditions.h"

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/results/result_texts.h"

namespace results {
namespace {

using base::cat;

// A higher kind is awarded first.
enum Kind {
    survive = 10,
    collect = 20,
    hunt_beasts = 30,
    hunt = 40,
    fall_ill = 50,
    escape_within = 60,
    escape_by = 70
};

bool counted(const std::map<int, int>& counts, int id, int at_least) {
    const auto count = counts.find(id);
    return count != counts.end() && count->second >= at_least;
}

bool is_met(const GameRoot& g, const StickerCondition& condition) {
    const auto [kind, p1, p2] = condition;
    const TitleCounters& counters = g.g_称号関連obj;
    switch (kind) {
        case survive:
            return g.日数 >= p1;
        case collect:
            return counted(g.g_取得アイテム数obj, p1, p2);
        case hunt_beasts:
            return counters.猛獣討伐数 >= p1;
        case hunt:
            return counted(g.g_討伐動物数obj, p1, p2);
        case fall_ill:
            return (p1 == base::code(Illness::stomach_ache) && counters.腹痛回数 >= p2) ||
                   (p1 == base::code(Illness::cold) && counters.風邪回数 >= p2);
        case escape_within:
            return g.g_obj_ed.クリア && g.日数 <= p1;
        case escape_by:
            return g.g_obj_ed.クリア && g.g_obj_ed.end_id == p1;
        default:
            return false;
    }
}

bool is_greater_feat(const StickerCondition& one, const StickerCondition& other) {
    if (one.kind != other.kind) return one.kind > other.kind;
    if (one.kind == escape_within) return one.p1 < other.p1;
    return one.kind == survive && one.p1 > other.p1;
}

// Among equals, the lowest id.
const StickerMasterRecord* best_new_sticker(const GameRoot& g) {
    const StickerMasterRecord* best = nullptr;
    for (const StickerMasterRecord& sticker : g.m_sticker) {
        if (g.g_playerdata.myrec.stickers.contains(sticker.id) || !is_met(g, sticker.explain)) continue;
        if (best == nullptr || is_greater_feat(sticker.explain, best->explain)) best = &sticker;
    }
    return best;
}

std::string condition_text(const GameRoot& g, const StickerCondition& condition) {
    const auto [kind, p1, p2] = condition;
    switch (kind) {
        case survive:
            return cat(p1, "日以上生き延びる。");
        case collect:
            return cat("「？？？」を", p2, g.アイテムマスタ[p1].単位, "以上手に入れる。");
        case hunt_beasts:
            return cat("大型動物を", p1, "匹以上仕留める。");
        case hunt:
            return cat("「？？？」を", p2, "匹以上仕留める。");
        case fall_ill:
            return cat(name_in<Illness>(core::m_病気obj, p1), "に", p2, "回以上罹る。");
        case escape_within:
            return cat(p1, "日以内に脱出する。");
        case escape_by:
            if (p1 == escape_by_raft) return "いかだで脱出する。";
            return p1 == escape_by_rescue ? "救助を呼んで脱出する。" : "";
        default:
            return "";
    }
}

}  // namespace

std::vector<StickerAward> 入手シール判定(GameRoot& g) {
    PlayerAccount& account = g.g_playerdata;
    if (!account.add_new_sticker_flag) {
        const StickerMasterRecord* const sticker = best_new_sticker(g);
        if (sticker == nullptr) return {};
        account.add_new_sticker_flag = true;
        account.add_new_sticker_obj = {.条件id = sticker->explain.kind, .id = sticker->id};
    }
    return {account.add_new_sticker_obj};
}

void 新規シール追加(GameRoot& g, const std::vector<StickerAward>& award) {
    if (!award.empty()) g.g_playerdata.myrec.stickers[award.front().id] = 1;
}

std::string シール説明解読(const GameRoot& g, const StickerCondition& condition) {
    return cat("※シール入手条件", "\n", condition_text(g, condition));
}

}  // namespace results
