#include "game/mind/diary_log.h"

#include <algorithm>
#include <deque>
#include <set>

#include "base/list.h"
#include "base/number.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/tuning.h"
#include "game/world/island.h"

namespace mind {
namespace {

using Log = std::vector<DiaryActionRecord>;

// Which of its records a kind gives to the diary in one pass: so many of the latest, then of the earliest.
struct Quota {
    int latest = 0;
    int earliest = 0;
};
constexpr Quota the_first{.earliest = 1};
constexpr Quota the_last{.latest = 1};
constexpr Quota both_ends{.latest = 1, .earliest = 1};

// An everyday kind is not recorded again once the log could fill a diary.
constexpr bool everyday = true;

struct Kind {
    std::string_view code;
    Quota quota = the_first;
    bool throttled = false;
};

// The most memorable first.
constexpr auto kinds = std::to_array<Kind>({
    {"ma_hotspring", the_first, everyday},
    {"ev_jk"},                         // the story's rival beaten
    {"ge_ri", {.latest = 8}},          // a rare item
    {"do_ev", {.earliest = 5}},        // a milestone of the story
    {"ev_ba", {.latest = 3}},          // a story animal beaten
    {"jk_feel", both_ends},            // a change of emotion
    {"bat_ba"},                        // a fierce beast beaten
    {"fi_sp"},                         // a spring found
    {"fi_ho"},                         // a geyser
    {"fi_la"},                         // a lake
    {"di", both_ends},                 // any illness
    {"oc_dis", both_ends},             // a disaster
    {"do_to2", {.earliest = 5}},       // caught short
    {"ex_long", the_last},             // a long stay
    {"ac_cry", the_last},              // a day of shouting
    {"ma_mar"},                        // one weapon mass-produced
    {"ma_co"},                         // one dish
    {"fi_an", the_first, everyday},    // the ruins reached
    {"do_cry2", the_first, everyday},  // a wild howl
    {"ex_lv2", the_first, everyday},
    {"ex_lv3", the_first, everyday},
    {"ma_fu"},             // a bed made
    {"ma_wa", both_ends},  // a water facility
    {"ma_mi", both_ends},  // a lookout
    {"do_strat", {.earliest = 3}},
    {"su", both_ends},                // any ambush
    {"ma_mtr"},                       // one trap mass-produced
    {"ma_she"},                       // a shelter made
    {"ma_bu"},                        // a campfire
    {"sl_ca"},                        // sleep talk of cake
    {"ma_fsh", the_first, everyday},  // a shower made
    {"ma_tr"},                        // a trap
    {"ma_ar", the_first, everyday},   // a weapon
    {"ma_de"},                        // armour
    {"ma_fto", the_first, everyday},  // a toilet
    {"do_ba", the_first, everyday},   // a bath
    {"do_fish", the_first, everyday},
    {"do_cry", the_first, everyday},
    {"sl_tr"},                          // sleep talk of the school trip
    {"do_dr", the_first, everyday},     // water drawn
    {"do_mo", the_first, everyday},     // a journey begun
    {"do_bat", the_first, everyday},    // an animal beaten
    {"ma_co1", the_first, everyday},    // a dish boiled
    {"ma_co2", the_first, everyday},    // grilled
    {"ma_co3", the_first, everyday},    // invented
    {"do_sl", the_first, everyday},     // a sleep
    {"do_es", the_first, everyday},     // a flight
    {"ma_ftool", the_first, everyday},  // a tool made
    {"do_eat", the_first, everyday},
    {"do_drink", the_first, everyday},
    {"do_to", the_first, everyday},   // the toilet
    {"do_stu", the_first, everyday},  // a stumble
    {"any other"},
});

// Counted from the start of a run, though no record of it is ever made.
constexpr std::string_view uncounted_code = "ma_fde";

constexpr int times_that_make_a_spree = 4;

int rank_of(std::string_view code) {
    const auto known =
        std::find_if(kinds.begin(), kinds.end() - 1, [&](const Kind& kind) { return kind.code == code; });
    return static_cast<int>(known - kinds.begin());
}

DiaryActionRecord new_record(const GameRoot& g, std::string_view kind, const DiaryDetails& details,
                             std::optional<TimeTriplet> stamp = std::nullopt) {
    const TimeTriplet time = stamp.value_or(TimeTriplet{g.日数, g.時間, g.分});
    return {details, std::string(kind), {}, g.今の地形, time.day, time.hour, core::日時分を分に(time)};
}

// Counts an everyday record, unless there is no room for it.
bool admit(GameRoot& g, std::string_view kind) {
    if (!kinds[rank_of(kind)].throttled) return true;
    int& stored = g.g_reconce_obj[std::string(kind)];
    if (stored > 0 && base::count(g.g_diary_obj.arec_arr) >= core::m_日記数) return false;
    ++stored;
    return true;
}

void rec_cry(GameRoot& g) {
    DiaryLog& log = g.g_diary_obj;
    if (++log.treccry < times_that_make_a_spree) return;
    const DiaryDetails details{.num = log.treccry, .weather = base::code(g.天候), .地点 = world::here_id(g)};
    log.arec_arr.push_back(new_record(g, "ac_cry", details));
    log.treccry = 0;
}

void rec_make(GameRoot& g, ItemId id, const char* 属性) {
    std::vector<MakeCount>& today = g.g_diary_obj.mrec_arr;
    auto made = base::find(today, id, &MakeCount::id);
    if (made == today.end()) made = today.insert(made, {.id = id, .属性 = 属性});
    if (++made->num < times_that_make_a_spree) return;

    DiaryActionRecord record = new_record(g, "ma_" + made->属性, {.id = id});
    record.geo.reset();
    g.g_diary_obj.arec_arr.push_back(std::move(record));
    today.erase(made);
}

// All illnesses count as one kind, and so do all ambushes.
void fold_kinds(Log& log) {
    for (DiaryActionRecord& record : log) {
        if (!record.a_id.starts_with("di_") && !record.a_id.starts_with("su_")) continue;
        record.a_id2 = record.a_id;
        record.a_id.resize(2);
    }
}

void drop_repeated_rare_items(Log& log) {
    std::set<std::optional<int>> seen;
    std::erase_if(log, [&seen](const DiaryActionRecord& record) {
        return record.a_id == "ge_ri" && !seen.insert(record.id).second;
    });
}

// The positions in the log of the records that the diary keeps.
std::set<int> choose_records(const Log& log) {
    std::array<std::deque<int>, kinds.size()> waiting;
    for (int position = 0; position < base::count(log); ++position)
        waiting[rank_of(log[position].a_id)].push_back(position);

    std::set<int> chosen;
    const auto has_room = [&] { return base::count(chosen) < std::min(core::m_日記数, base::count(log)); };
    while (has_room()) {
        for (int rank = 0; rank < base::count(kinds); ++rank) {
            std::deque<int>& group = waiting[rank];
            const Quota quota = kinds[rank].quota;
            for (int n = 0; n < quota.latest + quota.earliest && !group.empty() && has_room(); ++n) {
                const auto taken = n < quota.latest ? group.end() - 1 : group.begin();
                chosen.insert(*taken);
                group.erase(taken);
            }
        }
    }
    return chosen;
}

}  // namespace

void rec(GameRoot& g, std::string_view kind, const DiaryDetails& details,
         std::optional<TimeTriplet> 使用時間arr) {
    if (kind.empty()) return;
    const bool stored = admit(g, kind);

    const ItemId id = details.id.value_or(0);
    if (kind == "do_cry") rec_cry(g);
    if (kind == "ma_ar") rec_make(g, id, "mar");
    if (kind == "ma_tr") rec_make(g, id, "mtr");
    if (base::is_one_of(kind, "ma_co1", "ma_co2", "ma_co3")) rec_make(g, id, "co");

    if (stored) g.g_diary_obj.arec_arr.push_back(new_record(g, kind, details, 使用時間arr));
}

std::vector<DiaryActionRecord> decide_rec(std::vector<DiaryActionRecord>& log) {
    fold_kinds(log);
    if (base::count(log) <= core::m_日記数) return log;
    drop_repeated_rare_items(log);

    Log diary;
    for (const int position : choose_records(log)) diary.push_back(log[position]);
    base::stable_sort(diary, {}, [](const auto& record) { return std::pair(record.day, record.分換算); });
    return diary;
}

void add_record_counters(std::map<std::string, int>& counts) {
    for (const Kind& kind : kinds) {
        if (kind.throttled) counts.try_emplace(std::string(kind.code), 0);
    }
    counts.try_emplace(std::string(uncounted_code), 0);
}

}  // namespace mind
