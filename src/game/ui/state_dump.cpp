/*
 * Turns the game's state into one text by appending labelled values, section after section. The
 * plain and element templates choose a value's form from its type at compile time and call each
 * other for nested lists and records; text and write join the results without separators of their
 * own. Dump::build runs the section writers in a fixed order, leaves out the island and the story
 * while their coordinates are 0, and reports percentages as it goes. describe_moment uses the same
 * helpers for a short line.
 */
#include "game/ui/state_dump.h"

#include <ranges>
#include <type_traits>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/mind/emotion.h"
#include "game/turn/scene.h"

namespace ui {
namespace {

// The report's format has places for these, but nothing in the game changes them.
constexpr bool g_ad_vis_status = false;
constexpr int g_cri_err_num = 0;

template <class Value>
std::string plain(const Value& value);

// Inside a list or a record, what is absent leaves its place empty.
template <class Value>
std::string element(const Value& value) {
    // In a list, the values 1, absent, 3 become "1,,3", so later values keep their place; plain
    // alone would write "undefined" there.
    if constexpr (requires { value.has_value(); }) {
        return value ? plain(*value) : "";
    } else {
        return plain(value);
    }
}

// Codes print as their numbers, lists and records as their values with commas between, and a value
// that is absent as "undefined".
template <class Value>
std::string plain(const Value& value) {
    // bool has to come before the arithmetic branch, since it counts as an arithmetic type and
    // would go to base::cat as it is.
    if constexpr (std::is_same_v<Value, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<Value>) {
        return base::cat(base::code(value));
    } else if constexpr (std::is_arithmetic_v<Value> ||
                         std::is_convertible_v<const Value&, std::string_view>) {
        // Strings are caught here, ahead of the range branch, which would split them into
        // characters with commas between.
        return base::cat(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? plain(*value) : "undefined";
    } else {
        // A type that is neither a range nor has visit_fields fails to compile. Nested lists
        // flatten: {{1, 2}, {3}} gives "1,2,3", and an empty list gives an empty text.
        std::vector<std::string> parts;
        if constexpr (std::ranges::range<Value>) {
            for (const auto& entry : value) parts.push_back(element(entry));
        } else {
            value.visit_fields(
                [&parts](std::string_view, const auto& field) { parts.push_back(element(field)); });
        }
        return base::join(parts, ",");
    }
}

template <class... Values>
std::string text(const Values&... values) {
    // The fold over + needs at least one value; an empty call does not compile.
    return (plain(values) + ...);
}

// Shared by the dump and describe_moment, so both give the disaster under the same labels.
std::string disaster_state(const GameRoot& g) {
    return text("災害=", g.災害, " 災害発生待ちフラグ=", g.災害発生待ちフラグ,
                " 災害発生時間=", g.災害発生時間, " 津波到達時間=", g.津波到達時間,
                " g_地盤緩みアラート時間=", g.g_地盤緩みアラート時間);
}

class Dump {
public:
    // Both are kept as references, so they must outlive this object. progress is called without a
    // test, and an empty std::function would throw std::bad_function_call.
    Dump(const GameRoot& game, const std::function<void(int)>& progress) : g(game), progress_(progress) {}

    std::string build() {
        write_heroine();
        // Coordinates start at 1; with a 0 there is no cell of the heroine's to look up.
        if (g.現在地x != 0 && g.現在地y != 0) write_island();
        write_emotions();
        write_belongings();
        if (g.漂着地x != 0) write_story();  // the chains are placed with the island
        write_travel_and_growth();
        write_history();
        return text_;
    }

private:
    template <class... Values>
    void write(const Values&... values) {
        text_ += text(values...);
    }

    void write_heroine() {
        write("このゲームのversion=", g.g_gameinfo.app_ver, " 開始時のversion=", g.g_playerdata.start_app_ver,
              " 最大体力=", g.最大体力, " 体力=", g.体力, " 氏名=", g.氏名, " 部活=", g.部活,
              " 現在地x=", g.現在地x, " 現在地y=", g.現在地y, " g_scene=", g.g_scene, "\n");
        progress_(3);
        write("★一般=", "日数=", g.日数, " 地形=", g.今の地形, " 天候=", g.天候, " 時間=", g.時間,
              " 分=", g.分, "\n", disaster_state(g), "\n");
        progress_(6);
        write(" 病気=", g.g_病気arr, " 風邪値=", g.風邪値, " 風邪確率=", g.風邪確率, "\n");
        // op_nonscore is turned into 1 or 0 here, where a plain bool would print as true or false.
        write("magic_no=", g.g_playerdata.magic_no, " g_ネズミ発生フラグ=", g.g_ネズミ発生フラグ,
              " g_gameinfo.op_nonscore=", g.g_gameinfo.op_nonscore ? 1 : 0,
              " scene=", turn::scene_name(g.scene), " prev_scene=", turn::scene_name(g.prev_scene),
              " 感情=", mind::emotion_name(g.感情));
        progress_(10);
    }

    template <class Lists>
    void write_cells(const Lists& lists, std::string_view here_heading, std::string_view others_heading) {
        const PointId here = core::地点id(g.現在地x, g.現在地y);
        // The heroine's own cell is written in full here; the grid below then shows just a mark
        // for it, as in "地点2-3 ■現在地,".
        write("\n", here_heading, lists.at(here), "\n", others_heading);
        for (int x = 1; x <= core::一辺; ++x) {
            for (int y = 1; y <= core::一辺; ++y) {
                const PointId point = core::地点id(x, y);
                write("地点", x, "-", y, point == here ? " ■現在地" : text(" ", lists.at(point)), ",");
            }
        }
    }

    void write_island() {
        write_cells(g.設置物リスト, "★現在地の設置物リスト=", "★他地域の設置物リスト=");
        progress_(14);
        write_cells(g.罠リスト, "現在地の罠リスト=", "他地域の罠リスト=");
    }

    void write_emotions() {
        progress_(18);
        write("\n", "★g_感情強度obj", "\n");
        g.g_感情強度obj.visit_fields(
            [this](std::string_view scale, double value) { write(scale, " ", value, "\n"); });
        progress_(20);
        write("★g_感情履歴obj", "\n");
        // Relies on the emotion codes running from 1 to the number of stored values without a gap.
        for (int number = 1; number <= base::count(g.g_感情履歴obj.values); ++number) {
            const auto emotion = static_cast<Emotion>(number);
            write(mind::emotion_name(emotion), " ", g.g_感情履歴obj[emotion], "\n");
        }
        progress_(24);
    }

    void write_belongings() {
        write("★g_使用設備obj", "\n");
        g.g_使用設備obj.visit_fields([this](std::string_view kind, const FacilityInUse& facility) {
            // Id 0 stands for no facility and is not looked up in the master table.
            write(kind, facility.id == 0 ? " 使用設備無し" : " " + g.アイテムマスタ[facility.id].name, "\n");
        });
        progress_(28);
        write("★道具詳細", "\n");
        // The number printed as "no" is the tool's position in the list, counted from 0.
        for (int index = 0; const ToolInstance& tool : g.道具詳細) {
            write("no=", index++, " id=", tool.id, " 耐久=", tool.耐久, " 強化量=", tool.強化量, "\n");
        }
        progress_(35);
        write("\n", "★持ち物", "\n", g.持ち物);
        progress_(40);
        // An empty slot prints as "n" here, not as plain's "undefined".
        const auto slot = [](std::optional<int> index) { return index ? plain(*index) : "n"; };
        write("\n", "★装備", "\n", slot(g.装備.weapon), ",", slot(g.装備.armour));
        progress_(60);
    }

    void write_story() {
        const auto& huts = g.g_ev.e1.id1_o;
        const auto& radar = g.g_ev.e8.id3_o;
        // The bars keep the lists apart, since commas already separate the values within one list.
        write("\n", "★通信機イベ", "\n", huts.no1_o.地点arr, "|", huts.no2_o.地点arr, "|",
              huts.no3_o.地点arr);
        write("\n", "必要探索度", "\n", huts.no1_o.探索度, "|", huts.no2_o.探索度, "|", huts.no3_o.探索度);
        write("\n", "ev_JK", "\n", " equip=", g.g_ev.e4.id1_o.jk_equip);
        write("\n", "★地図", "\n", g.g_ev.e3.id1_o.drop_point, "\n", "地図地点=", g.g_ev.e3.id3_o.地点arr);
        write("\n", "★密猟者", "\n", g.g_ev.e5.id2_o.地点arr);
        write("\n", "★いるか地点", "\n", g.g_ev.e0.id1_o.地点arr);
        write("\n", "★レーダー地点", "\n", radar.no1_o.地点arr, "|", radar.no2_o.地点arr, "|",
              radar.no3_o.地点arr, "|", radar.no4_o.地点arr);
        progress_(70);
    }

    void write_travel_and_growth() {
        // 74 is reported just on this path. The percentages still rise from call to call whichever
        // sections are left out, and the last one is 95.
        if (turn::is_travelling(g)) {
            write("\n", "★移動中。", "\n", "移動先地点=", g.移動先, "\n");
            progress_(74);
        }
        write("\n", "★AD", "\n", " g_ad_vis_status=", g_ad_vis_status, " g_cri_err_num=", g_cri_err_num,
              "\n");
        progress_(76);
        write("\n", "★成長率", "\n", " g_成長.hpup_p=", g.g_成長.hpup_p, " g_成長.stup_p=", g.g_成長.stup_p,
              " g_成長.agup_p=", g.g_成長.agup_p, " g_成長.deup_p=", g.g_成長.deup_p,
              " g_成長.coup_p=", g.g_成長.coup_p, "\n", "g_ステup間隔obj", "\n");
        g.g_ステup間隔obj.visit_fields(
            [this](std::string_view stat, const RiseStreak& streak) { write(stat, "=", streak.cnt); });
        write("\n");
        progress_(78);
    }

    void write_history() {
        write("\n", "★行動履歴", "\n", g.g_tracehis_arr, "\n");
        progress_(80);
        write("★スコア", "\n", " jk=", g.g_sc.jkp, " ss=", g.g_sc.ss, "\n");
        progress_(85);
        write("★tmp_his", "\n", g.g_tmp_trace_his_arr, "\n");
        progress_(90);
        write("★g_his_dat_arr", "\n", g.g_his_dat_arr, "\n");
        progress_(95);
        write("★g_消失回収フラグarr=", g.g_消失回収フラグarr, "\n", "g_回収フラグarr=", g.g_回収フラグarr);
    }

    const GameRoot& g;
    const std::function<void(int)>& progress_;
    std::string text_;
};

}  // namespace

std::string dump_state(const GameRoot& g, const std::function<void(int percent)>& progress) {
    return Dump(g, progress).build();
}

std::string describe_moment(const GameRoot& g) {
    return text(" 日数=", g.日数, " 時間=", g.時間, " 分=", g.分, " 感情=", mind::emotion_name(g.感情), " ",
                disaster_state(g));
}

}  // namespace ui
