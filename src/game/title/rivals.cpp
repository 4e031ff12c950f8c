/*
 * Turns the server's lists into the rivals and the remains of the dead, and shows the rivals in a
 * window when the run starts. The rivals are drawn at random, sorted by rank, and then given
 * equipment, growth and names by their position. The remains are read after them, because anyone
 * who is already a rival is left out. usable_equipment also serves the story girl of a new run.
 */
#include "game/title/rivals.h"

#include <algorithm>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/dice.h"
#include "game/core/format.h"
#include "game/core/game_root.h"
#include "game/core/tables/ids.h"
#include "game/server_client/reply_record.h"
#include "game/title/clubs.h"
#include "game/ui/buttons.h"
#include "game/world/rivals.h"
#include "protocol/form.h"
#include "protocol/replies.h"

namespace title {

namespace keys = protocol::keys;

namespace {

// By position among the rivals, the best first.
constexpr std::array rank_groups{1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4};
// The length of the table limits the draw to 12, so every position has a group; the window has as
// many rows.
constexpr int most_rivals = base::count(rank_groups);

constexpr ItemId bare_hands = -1;
constexpr double least_daily_growth = 0.2;

// 0 passes without a lookup. Any other id must be in the master and not be reserved for the safety
// mode; has comes first so that a missing id isn't looked up.
bool is_unusable(const GameRoot& g, ItemId id) {
    return id != 0 && (!g.アイテムマスタ.has(id) || g.アイテムマスタ[id].safety_only_equip);
}

// Copies the reply's fields only; the growth, the group and name0 are added by set_growth and
// set_names.
RivalRecord candidate(const protocol::RivalEntry& fields) {
    using server_client::integer_in;
    return {
        .rank = integer_in(fields.rank.text),
        .usr_id = integer_in(fields.usr_id.text),
        .name = fields.name.text,
        .result = fields.result.text,
        .day = integer_in(fields.day.text),
        .title_id = integer_in(fields.title_id.text),
        .club_id = integer_in(fields.club_id.text),
        .like_ar = integer_in(fields.like_ar.text),
        .like_de = integer_in(fields.like_de.text),
        .hp = integer_in(fields.hp.text),
        .st = integer_in(fields.st.text),
        .ag = integer_in(fields.ag.text),
        .mhp = integer_in(fields.mhp.text),
        .mst = integer_in(fields.mst.text),
        .mag = integer_in(fields.mag.text),
    };
}

// One run of each player at most, and none of this player's own.
std::vector<RivalRecord> draw_rivals(GameRoot& g, std::vector<protocol::RivalEntry> candidates) {
    std::vector<RivalRecord> rivals;
    // Holding this player's id from the start is what keeps her own runs out.
    std::set<int> taken{g.g_playerdata.usr_id};
    while (!candidates.empty() && base::count(rivals) < most_rivals) {
        const int index = core::rnd(g, base::count(candidates)) - 1;
        RivalRecord rival = candidate(candidates[index]);
        // A candidate that is accepted stays in the list. If it is drawn again, its player is
        // already taken and it is erased, so the loop ends even when there are fewer than 12
        // players.
        if (taken.insert(rival.usr_id).second) {
            rivals.push_back(std::move(rival));
        } else {
            base::erase_at(candidates, index);
        }
    }
    // Positions decide the group and the head start, so the order has to be settled here.
    base::stable_sort(rivals, {}, &RivalRecord::rank);
    return rivals;
}

void set_growth(RivalRecord& rival, int position) {
    // At least 1, so that a run of one day doesn't divide by zero. A run of day 11 that went from
    // 50 to 80 counts 10 days, or 3 a day.
    const double days = std::max(rival.day - 1.0, 1.0);
    const auto daily = [days](double start, double end) {
        // The floor also covers a value that stood still or fell.
        return std::max(core::sg2((end - start) / days), least_daily_growth);
    };
    rival.d_hp = daily(rival.hp, rival.mhp);
    rival.d_st = daily(rival.st, rival.mst);
    rival.d_ag = daily(rival.ag, rival.mag);
    rival.rank_gr_id = rank_groups[position];
    if (position == 0) {  // the best is a day ahead
        // Rounded up, so even the least growth of 0.2 adds a whole point.
        rival.hp += base::ceil_int(rival.d_hp);
        rival.st += base::ceil_int(rival.d_st);
        rival.ag += base::ceil_int(rival.d_ag);
    }
}

void set_names(RivalRecord& rival) {
    const auto words = base::split(rival.name, " ");
    // Only a name of exactly two words counts, and the second mustn't be empty or a full-width
    // space. "A B" gives "B" as name0; anything else is replaced in both fields.
    if (words.size() == 2 && !words[1].empty() && words[1] != "　") {
        rival.name0 = words[1];
    } else {
        rival.name = rival.name0 = "名も無きJK";
    }
}

void take_rivals(GameRoot& g, std::string_view list) {
    g.g_btr_arr = draw_rivals(g, protocol::rows_of<protocol::RivalEntry>(list));
    int position = 0;
    for (RivalRecord& rival : g.g_btr_arr) {
        // Bare hands are let through before the check; armour has no such exception. What can't be
        // used becomes 0, not a substitute item.
        if (rival.like_ar != bare_hands && is_unusable(g, rival.like_ar)) rival.like_ar = 0;
        if (is_unusable(g, rival.like_de)) rival.like_de = 0;
        set_growth(rival, position++);
        set_names(rival);
    }
    world::set_btr_param(g, true);
}

void take_remains(GameRoot& g, std::string_view list) {
    g.g_pdrop.clear();
    using server_client::integer_in;
    for (const protocol::RemainsEntry& dead : protocol::rows_of<protocol::RemainsEntry>(list, " ")) {
        // Looks in g_btr_arr, so take_rivals must have filled it for this run.
        if (base::count(g.g_btr_arr, integer_in(dead.usr_id.text), &RivalRecord::usr_id) > 0) continue;
        const std::string& family = dead.family_name.text;
        g.g_pdrop.push_back({
            .d_id = usable_equipment(g, integer_in(dead.weapon.text), integer_in(dead.armour.text)),
            .name = family.empty() ? dead.given_name.text : family + " " + dead.given_name.text,
        });
    }
    // The server's last entry comes first from here on.
    base::reverse(g.g_pdrop);
}

void h_close_list(GameRoot& g, const stage::Event&) {
    g.win_main["mc_btr"].remove();
}

void fill_row(stage::Element& row, const RivalRecord& rival) {
    row["tf_usr_id"].set_text(base::cat(rival.usr_id));
    row["tf_name"].set_text(rival.name);
    row["tf_club"].set_text(std::string(short_club_name(rival.club_id)));
}

}  // namespace

void take_rivals_and_remains(GameRoot& g, const protocol::Form& reply) {
    take_rivals(g, reply[keys::btr_data]);
    take_remains(g, reply[keys::drop_item]);
}

// Each piece is checked by itself, so one may be replaced while the other stays.
std::array<ItemId, 2> usable_equipment(const GameRoot& g, ItemId weapon, ItemId armour) {
    return {is_unusable(g, weapon) ? core::m_ボロボロの刀id : weapon,
            is_unusable(g, armour) ? core::m_貝殻のふくid : armour};
}

void btr_list_vis(GameRoot& g, bool rival_mode) {
    if (!rival_mode) return;
    stage::Element& window = g.win_main.add("cl_btr", "mc_btr");
    window.move_to({-18, -286});
    window["btn_ok.mc_btn"].go_to(1);
    window["btn_ok.mc_midtitle"].go_to("ok");
    window["mc_title"].go_to("btr");
    for (int index = 0; index < most_rivals; ++index) {
        stage::Element& row = window.numbered("mc_list", index + 1);
        // Rows are numbered from 1 and the list from 0. A row without a rival is hidden and not
        // filled, which keeps the index inside the list.
        row.set_visible(base::has_index(g.g_btr_arr, index));
        // Shades every second row, starting with the second.
        row["mc_btr_list_back"].set_visible(index % 2 == 1);
        if (row.visible()) fill_row(row, g.g_btr_arr[index]);
    }
    ui::bind_button(g, window["btn_ok"], h_close_list);
}

}  // namespace title
