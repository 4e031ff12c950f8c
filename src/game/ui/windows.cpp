/*
 * Turns parts of `win_main` on and off by looking up `g_gamestatus` in two constant tables.
 * `apply` walks a table, and a row that lists the state hides, shows and titles elements through
 * `element`, which turns a name into a stage object. `go_back` and `decide` change the state first
 * and then run the hiding table, so its rows are written for the new state. The showing table has
 * to run after the hiding one: for "b飲食サブ" the first hides tf_page and the second brings it back.
 */
#include "game/ui/windows.h"

#include <span>
#include <variant>

#include "base/list.h"
#include "base/text.h"
#include "game/core/game_root.h"

namespace ui {
namespace {

// A frame of the title clip, by number or by label.
using Title = std::variant<std::monostate, int, std::string_view>;
constexpr std::string_view title_of_list = "list_mode";

// States and elements are listed with blanks between them.
struct Rule {
    // Compared as whole words, so a row for "製作リスト" does not cover "b製作リスト" or "d製作リスト".
    std::string_view states;
    std::string_view show;
    std::string_view hide;
    // A row that leaves this out holds `std::monostate`, and the title keeps its frame.
    Title title;
};

constexpr std::string_view list_controls = "btn_back2 btn_filter btn_left btn_right tf_page";

constexpr Rule show_rules[] = {
    {"製作料理コマンド", "mc_cmdwin mc_make mc_common btn_back",
     "mc_title btn_back2 btn_filter btn_left btn_right tf_page"},
    {"製作リスト 料理リスト", "btn_back2 btn_filter tf_page mc_title", "", title_of_list},
    {"b製作リスト b料理リスト", "btn_back mc_make", "", 2},
    {"b製作サブ b料理サブ b飲食サブ", "mc_list tf_page mc_common", "", title_of_list},
    {"製作サブ", "mc_mc_sw", "", "製作レシピ"},
    {"料理サブ", "mc_mc_sw", "", "料理レシピ"},
    {"飲食サブ", "mc_eat_subwin"},
    {"飲食コマンド", "mc_cmdwin mc_eat mc_title mc_common btn_back", list_controls, 4},
    {"b飲食リスト b飲み水リスト", "mc_eat", "", 4},
    {"水汲みコマンド", "mc_cmdwin mc_water mc_title mc_common btn_back", list_controls, "water_cmd"},
    {"水汲みリスト", "mc_title tf_page mc_getwaterlist", "", "select_yoki"},
    {"b水汲みリスト", "btn_back mc_water", "", "water_cmd"},
    {"d水汲みリスト", "btn_back"},
    {"釣りリスト", "mc_cmdwin btn_back mc_title tf_page", "btn_back2 btn_filter", 18},
    {"休憩コマンド", "mc_cmdwin mc_rest mc_title mc_common btn_back", list_controls, 5},
    {"罠リスト", "mc_cmdwin btn_back mc_title tf_page", "btn_back2 btn_filter", 16},
    {"装備リスト", "mc_cmdwin btn_back mc_title tf_page", "btn_back2 btn_filter"},
    {"持物リスト", "mc_cmdwin btn_filter btn_back2 mc_title tf_page", "btn_back"},
    {"投擲リスト", "mc_cmdwin btn_back mc_title", "btn_back2 btn_filter", "投射リスト"},
    {"戦闘中装備リスト", "mc_cmdwin btn_back mc_title mc_common", "btn_back2 btn_filter", 14},
    {"脱出リスト", "mc_cmdwin btn_back mc_title tf_page", "btn_back2 btn_filter", "escape"},
};

// No row here sets a title, so the frame chosen by `show_rules` stays until the next showing.
constexpr Rule hide_rules[] = {
    {.states = "製作リスト 料理リスト", .hide = "mc_make btn_back"},
    {.states = "飲食リスト 飲み水リスト", .hide = "mc_eat"},
    {.states = "b製作料理コマンド", .show = "mc_title", .hide = "mc_make mc_common mc_cmdwin"},
    {.states = "b製作リスト b料理リスト",
     .hide = "mc_title mc_list btn_back2 btn_filter btn_left btn_right tf_page"},
    {.states = "b製作サブ b料理サブ", .hide = "mc_mc_sw"},
    {.states = "d製作サブ d料理サブ", .show = "mc_title", .hide = "mc_mc_sw mc_cmdwin"},
    {.states = "d製作リスト d料理リスト d飲食リスト 飲食サブ", .hide = "mc_common mc_list"},
    {.states = "b飲食コマンド bb飲食コマンド", .hide = "mc_eat mc_cmdwin mc_common"},
    {.states = "b飲食リスト bb飲食リスト b飲み水リスト bb飲み水リスト",
     .hide = "mc_list btn_left btn_right tf_page"},
    {.states = "d飲み水リスト b投擲リスト d投擲リスト",
     .hide = "mc_list mc_common mc_cmdwin btn_left btn_right"},
    {.states = "b飲食サブ", .hide = "mc_eat_subwin tf_page"},
    {.states = "d飲食サブ", .hide = "mc_eat_subwin mc_cmdwin"},
    {.states = "水汲みリスト", .hide = "btn_back mc_water mc_getwaterlist.btn_decide"},
    {.states = "b水汲みコマンド", .hide = "mc_water mc_cmdwin mc_common"},
    {.states = "b水汲みリスト", .hide = "mc_list mc_getwaterlist btn_left btn_right tf_page"},
    {.states = "d水汲みリスト", .hide = "mc_cmdwin mc_common mc_getwaterlist btn_left btn_right"},
    {.states = "b休憩コマンド d休憩コマンド", .hide = "mc_rest mc_common mc_cmdwin"},
    {.states = "b釣りリスト d釣りリスト b罠リスト d罠リスト b脱出リスト d脱出リスト "
               "b装備リスト d装備リスト b戦闘中装備リスト d戦闘中装備リスト",
     .hide = "mc_d_list mc_cmdwin mc_common btn_left btn_right"},
    {.states = "b生徒手帳", .hide = "mc_param mc_common"},
    {.states = "b持物リスト", .hide = "mc_cmdwin mc_all_list mc_common btn_left btn_right"},
};

// Found by the exact `list_mode`: "道具" goes to frame 7, "干し/漬け系" to the label "干し漬け煮炊き系". A mode
// that is not listed leaves the title as it is.
constexpr std::pair<std::string_view, Title> list_titles[] = {
    {"道具", 7},          {"装備", 8},          {"設備", 9},    {"干し/漬け系", "干し漬け煮炊き系"},
    {"焼き系", "焼き系"}, {"創作系", "創作系"}, {"生もの", 10}, {"加工品", 11},
};

// The rules call the parts of the shared frame by their own names.
stage::Element& element(GameRoot& g, std::string_view name) {
    // So "tf_page" and "mc_title" are looked up inside mc_common, while a path such as
    // "mc_getwaterlist.btn_decide" is handed to `win_main` whole.
    const bool in_frame = name == "mc_title" || !name.starts_with("mc_");
    return in_frame ? g.win_main["mc_common"][name] : g.win_main[name];
}

void set_visible(GameRoot& g, std::string_view names, bool visible) {
    if (names.empty()) return;
    for (const std::string& name : base::split(names, " ")) element(g, name).set_visible(visible);
}

void show_title(GameRoot& g, const Title& title) {
    // `title_of_list` is a marker and not a label. It is exchanged for the title of the current
    // mode by calling this function again, which ends after one step because `list_titles` does
    // not contain the marker.
    if (title == Title{title_of_list}) {
        for (const auto& [mode, list_title] : list_titles) {
            if (mode == g.list_mode) show_title(g, list_title);
        }
    } else if (const int* frame = std::get_if<int>(&title)) {
        element(g, "mc_title").go_to(*frame);
    } else if (const auto* label = std::get_if<std::string_view>(&title)) {
        element(g, "mc_title").go_to(*label);
    }
}

void apply(GameRoot& g, std::span<const Rule> rules) {
    for (const Rule& rule : rules) {
        if (!base::contains(base::split(rule.states, " "), g.g_gamestatus)) continue;
        // Hiding goes first, so a name in both lists of a row would end up visible. The loop goes
        // on after a match, so if two rows listed the same state the later one would have the last
        // word.
        set_visible(g, rule.hide, false);
        set_visible(g, rule.show, true);
        show_title(g, rule.title);
    }
}

}  // namespace

void 表示処理(GameRoot& g) {
    apply(g, show_rules);
    // A rule can only move mc_title, so the caption inside the button is set here, after the rows
    // have shown mc_mc_sw.
    if (base::is_one_of(g.g_gamestatus, "製作サブ", "料理サブ")) {
        const char* caption = g.g_gamestatus == "製作サブ" ? "製作決定" : "料理決定";
        g.win_main["mc_mc_sw.btn_decide.mc_midtitle"].go_to(caption);
    }
}

void 非表示処理(GameRoot& g) {
    apply(g, hide_rules);
}

void go_back(GameRoot& g) {
    // Prefixes pile up, which is why the tables also know states such as "bb飲食リスト". From "製作サブ"
    // the state becomes "b製作サブ" and mc_mc_sw is hidden; the list returns once the caller runs
    // `表示処理`.
    g.g_gamestatus = "b" + g.g_gamestatus;
    非表示処理(g);
}

void decide(GameRoot& g) {
    g.g_gamestatus = "d" + g.g_gamestatus;
    非表示処理(g);
}

void reset_gamestatus(GameRoot& g) {
    // The whole string is replaced, so a "b" or "d" in front goes with it. A scene other than
    // these three keeps its state.
    if (g.scene == Scene::main) g.g_gamestatus = "cmdbtn1";
    if (g.scene == Scene::travel) g.g_gamestatus = "0移動中";
    if (g.scene == Scene::battle) g.g_gamestatus = "0戦闘中";
}

}  // namespace ui
