/*
 * Runs the command as two screens, first the choice of a source and then the ticking of
 * containers, with g_gamestatus telling them apart. Opening it notes for each source whether it
 * has water and which spring or lake it draws on. Picking one stores its mode and quality, from
 * which the container list is drawn. Deciding closes the window and hands over to draw_water,
 * which reads the same g_object fields. Row taps are bound page by page, so they are cleared
 * before a page is drawn and when the list is left.
 */
#include "game/body/water_window.h"

#include <algorithm>
#include <tuple>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/body/containers.h"
#include "game/body/water_at_hand.h"
#include "game/body/water_drawing.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/turn/disaster.h"
#include "game/turn/scene.h"
#include "game/ui/buttons.h"
#include "game/ui/lists.h"
#include "game/ui/message.h"
#include "game/ui/windows.h"
#include "game/world/special_terrain.h"

namespace body {
namespace {

using enum DrawSource;

// Frames of a source button's body and of a row's check box.
constexpr int available = 1;
constexpr int unavailable = 2;
constexpr int unticked = 1;
constexpr int ticked = 2;

stage::Element& list(GameRoot& g) {
    return g.win_main["mc_getwaterlist"];
}

bool has_leaves_for_dew(const GameRoot& g) {
    return base::is_one_of(g.今の地形, Terrain::grassland, Terrain::forest, Terrain::mountain);
}

// The spring or lake that a source draws on. On a journey she is never near one.
std::optional<int> body_of_water(const GameRoot& g, DrawSource source) {
    if (turn::is_travelling(g) || base::is_one_of(source, rain, dew)) return std::nullopt;
    // Whatever is not a spring looks for a lake, and that includes the facility.
    return world::found_source(g, source == spring ? SpecialTerrain::spring : SpecialTerrain::lake);
}

bool has_water(const GameRoot& g, DrawSource source) {
    if (source == rain) return g.天候 == Weather::rain;
    if (source == dew) {
        const bool fine = base::is_one_of(g.天候, Weather::clear, Weather::sunny);
        // Both ends count: dew can be gathered at 4 and at 7, but not at 8.
        return fine && g.時間 >= 4 && g.時間 <= 7 && has_leaves_for_dew(g) && !turn::disaster_in_progress(g);
    }
    const bool found = body_of_water(g, source).has_value();
    if (source != facility) return found;
    // A facility needs a usable level and something to draw from, either a found lake or the sea
    // at a beach. On a journey no lake is found, so only the beach counts.
    return facility_quality(g) != WaterQuality::none && (found || g.今の地形 == Terrain::beach);
}

std::string why_not(const GameRoot& g, DrawSource source) {
    constexpr Table<DrawSource, const char*, 1, 5> refusals{{
        "雨が降っていないので雨水を汲めません。",
        "現在の時間帯・天候・災害により朝露が出ていないので朝露を集められません。",
        "湧き水が周囲に見当たらないので湧き水を汲めません。",
        "湖が周囲に見当たらないので湖水を汲めません。",
        "水汲み系の設備が無いので水を汲むことができません。",
    }};
    // Ground without leaves is named as the reason first, since no hour or weather would bring dew
    // there.
    if (source == dew && !has_leaves_for_dew(g)) {
        return base::cat(core::地形データ[g.今の地形], "では朝露を集められません。");
    }
    return refusals[source];
}

WaterQuality quality_of(const GameRoot& g, DrawSource source) {
    const Table<DrawSource, WaterQuality, 1, 5> qualities{{WaterQuality::rain, WaterQuality::clear,
                                                           WaterQuality::clear, WaterQuality::muddy,
                                                           facility_quality(g)}};
    return qualities[source];
}

// Those that most need filling come first.
void list_containers(GameRoot& g) {
    std::vector<ContainerRow>& rows = g.g_object.t水入れ容器;
    rows.clear();
    for (int index = 0; index < base::count(g.水入れ容器); ++index) rows.push_back({.pointer = index});
    base::stable_sort(rows, {}, [&g](const ContainerRow& row) {
        const WaterContainer& container = g.水入れ容器[row.pointer];
        // Compared in this order: quality, then amount, then the empty flag. Of two with equal
        // quality, one holding 20 comes before one holding 50, and full ties keep the order in
        // which she holds them.
        return std::tuple(container.水質, container.量, container.空);
    });
    // Starts at 1 because a tick of 0 means that the row is not chosen.
    g.g_object.cnt_num = 1;
}

void h_容器選択(GameRoot& g, const stage::Event& event) {
    std::vector<ContainerRow>& rows = g.g_object.t水入れ容器;
    int& tick = rows.at(ui::tapped_index(g, event)).チェック;
    // Tapping A, B, A and A again leaves B with 2 and A with 3, so B is filled first. The gap left
    // by an untick does no harm, as only the order of the numbers counts.
    tick = tick == 0 ? g.g_object.cnt_num++ : 0;
    (*event.current.parent())["cb"].go_to(tick != 0 ? ticked : unticked);
    // With no row ticked the button is hidden, so a drawing starts with at least one container.
    list(g)["btn_decide"].set_visible(base::any_of(rows, &ContainerRow::チェック));
}

void 容器選択リスナ消去(GameRoot& g) {
    ui::リスト内容消去(list(g));
    // Goes through all the rows of a page, though only those worth filling were bound.
    for (int row = 1; row <= LIST_NUM_5; ++row) {
        ui::unbind_tap_area(list(g).numbered("li_", row)["btn_tapable"], h_容器選択);
    }
}

void 水汲み終了処理(GameRoot& g) {
    ui::unbind_button(g.win_main["mc_common.btn_back"], h_water_back);
    ui::hide_page_tap_areas(g);
    容器選択リスナ消去(g);
    ui::reset_gamestatus(g);
}

void water_back(GameRoot& g) {
    ui::go_back(g);
    ui::表示処理(g);
    // Read after go_back. On a match only the list is cleared, and the command returns to the
    // sources with its back button still bound; any other status ends the command.
    if (g.g_gamestatus != "b水汲みリスト") return 水汲み終了処理(g);
    容器選択リスナ消去(g);
    ui::hide_page_tap_areas(g);
    g.g_gamestatus = "水汲みコマンド";
}

}  // namespace

void 水汲みコマンド表示(GameRoot& g) {
    // Both refusals come before the status is set and the action begun, so there is nothing to
    // wind back.
    if (g.感情 == Emotion::野生化) {
        return ui::play_script(
            g, Script{}.say({"「・・・？？」", g.名前 + "は水を汲むことを理解できなくなっている。"}));
    }
    if (g.感情 == Emotion::無気力) {
        return ui::play_script(g,
                               Script{}.say({"「・・・」", g.名前 + "は水を汲む気力がなくなってしまった。"}));
    }
    g.g_gamestatus = "水汲みコマンド";
    core::begin_action(g);
    for (const DrawSource source : {rain, dew, spring, lake, facility}) {
        const int number = base::code(source);
        const bool flows = has_water(g, source);
        // Kept so that a tap is judged by the same answer that the button showed, and so that
        // draw_water need not search for the source again.
        g.g_object.水汲みOK_arr[number] = flows;
        g.g_object.水源pointer_arr[number] = body_of_water(g, source);
        g.win_main["mc_water"].numbered("btn_", number)["mc_btn"].go_to(flows ? available : unavailable);
    }
    ui::bind_button(g, g.win_main["mc_common.btn_back"], h_water_back);
    ui::表示処理(g);
}

void h_watercmd(GameRoot& g, const stage::Event& event) {
    // The buttons are numbered by the codes of DrawSource, so the name alone gives the source.
    const int number = event.current.name_number();
    const DrawSource source{number};
    if (!g.g_object.水汲みOK_arr.at(number)) {
        water_back(g);
        return ui::play_script(g, Script{}.say(why_not(g, source)));
    }
    g.g_gamestatus = "水汲みリスト";
    ui::非表示処理(g);
    ui::open_list(g, "水汲み容器", LIST_NUM_5);
    // Mode and quality are set before the page is drawn, because the page uses the quality to
    // decide which rows can be ticked.
    g.g_object.mode = source;
    g.g_object.取得水質 = quality_of(g, source);
    list_containers(g);
    容器選択リスト表示(g, 1);
    ui::表示処理(g);
}

void 容器選択リスト表示(GameRoot& g, int page) {
    const auto fill = [&g](stage::Element& row, int index) {
        const ContainerRow& entry = g.g_object.t水入れ容器[index];
        const WaterContainer& container = g.水入れ容器.at(entry.pointer);
        const ItemMasterRecord& item = g.アイテムマスタ[container.入れ物id];
        row["tf_name"].set_text(item.name);
        row["tf_type"].set_text(std::string(contents_name(container)));
        row["tf_mysize"].set_text(base::cat(container.量));
        row["tf_size"].set_text(base::cat(item.容量));
        row["tf_mydu"].set_text(base::cat(container.耐久));
        row["tf_du"].set_text(base::cat(item.耐久));

        // A full container still qualifies when the source is better, since fill empties it first.
        // A full one facing water of its own quality shows no box and takes no tap.
        const bool worth_filling = g.g_object.取得水質 > container.水質 || container.量 < item.容量;
        row["cb"].go_to(entry.チェック != 0 ? ticked : unticked);
        row["cb"].set_visible(worth_filling);
        if (worth_filling) ui::bind_tap_area(g, row["btn_tapable"], h_容器選択);
    };
    // Without this, a row not worth filling on the new page would keep the tap bound for the page
    // before.
    容器選択リスナ消去(g);
    ui::draw_page(g, list(g), base::count(g.g_object.t水入れ容器), page, fill);
}

void h_water_back(GameRoot& g, const stage::Event&) {
    water_back(g);
}

void h_水汲み実行(GameRoot& g, const stage::Event&) {
    ui::decide(g);
    ui::表示処理(g);
    // Closing the window must leave the rows, mode and quality in g_object alone, as draw_water
    // still reads them.
    水汲み終了処理(g);
    draw_water(g);
}

}  // namespace body
