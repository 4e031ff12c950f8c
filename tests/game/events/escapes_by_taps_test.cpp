// Ways off the island played by taps alone, from a strong heroine late in her stay to the diary. Only
// her body, skills, belongings, facilities and the day are prepared; the story is left as the new island
// made it, and she walks, explores, fights and builds her way through it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "base/number.h"
#include "base/text.h"
#include "game/body/slots.h"
#include "game/core/tables/ids.h"
#include "game/world/facilities.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "tests/game/results/ending.h"

namespace {

using testing::HasSubstr;

class EscapeByTaps : public Ending {
protected:
    static constexpr int most_taps = 30000;

    // Strong, skilled and well supplied, on `day`.
    void prepare_heroine(int day) {
        g.日数 = day;
        g.最大体力 = g.体力 = 4000;
        g.最大渇き = 200;
        g.渇き = 200;
        g.最大睡眠 = 3000;
        g.睡眠 = 3000;
        g.最大腕力 = 150;
        g.腕力 = 150;
        g.最大敏捷性 = 150;
        g.敏捷性 = 150;
        g.最大器用さ = 35;
        g.器用さ = 35;
        g.攻撃力 = 150;
        for (int n = 0; n < 1000; ++n) world::add_food(g, item("かつお節"));
        for (int n = 0; n < 40; ++n)
            g.水入れ容器.push_back({.入れ物id = core::ペットボトルid,
                                    .水質 = WaterQuality::clean,
                                    .量 = 500,
                                    .空 = false,
                                    .耐久 = 50});
    }

    double water() const {
        double amount = 0;
        for (const WaterContainer& container : g.水入れ容器) amount += container.量;
        return amount;
    }

    // Takes up `name` from the list that the panel's `button` opens.
    void equip(std::string_view button, std::string_view name) {
        open(base::cat("win_main.mc_mainstat.", button), "win_main.mc_d_list.li_1.btn_decide");
        choose_row("mc_d_list", name);
        for (int taps = 0; taps < 3 && can_tap("win_main.mc_mc_sw.btn_decide"); ++taps)
            press("win_main.mc_mc_sw.btn_decide");
        leave();
    }

    // The materials of the plainest buildings, and a lighter.
    void practise_with_plenty() {
        for (const char* material :
             {"木の枝", "枯れ草", "平たい石", "粘土", "太い枝", "縄", "大きな葉", "竹", "石", "つる"})
            carry(material, 400);
        carry_tool("ライター", 500);
    }

    // A lookout on every cell, so that each exploration goes far.
    void build_lookouts() {
        for (Cell cell : world::all_cells()) g.設置物リスト[cell.id()].push_back({item("展望台"), 100000});
        world::使用設備チェック(g);
    }

    void carry(std::string_view name, int count) { world::add_count(g, item(name), count); }
    void carry_tool(std::string_view name, int durability) { world::add_tool(g, item(name), durability); }

    Cell here() const { return world::here(g); }

    bool holds(std::string_view name) const { return world::count_of(g, item(name)) > 0; }

    bool holds_tool(std::string_view name) const {
        return std::ranges::any_of(g.道具詳細,
                                   [&](const ToolInstance& tool) { return tool.id == item(name); });
    }

    // A wild girl finds nothing rare and has no steady hand; handiwork brings her back to herself.
    void collect_herself() {
        for (int works = 0; works < 60 && g.感情 == Emotion::野生化; ++works)
            try_make(RecipeCategory::tool, "竹の水筒");
    }

    // Where to explore next once she has collected herself: rare things and steady hands want a settled mood.
    template <typename Where>
    Cell settled_then(Where where) {
        collect_herself();
        return where();
    }

    // For the long chains: deft enough for their makings, and strong enough to win their fights.
    void deft_and_strong(int dexterity) {
        g.最大器用さ = dexterity;
        g.器用さ = dexterity;
        g.最大腕力 = 600;
        g.腕力 = 600;
    }

    // Confirms, fights and reads whatever stands between her and the command bar.
    void resolve() {
        for (int taps = 0; taps < 1000; ++taps) {
            settle();
            if (g.クリック有効 && (can_tap("win_main.btn_msg_next") || can_tap("win_main.mc_msg"))) {
                log += read_messages() + "\n";
            } else if (can_tap("win_dialog.btn_decide")) {
                tap("win_dialog.btn_decide");
            } else if (g.scene == Scene::battle && can_tap("win_main.mc_bat_cmdbtn.btn_1")) {
                // She runs from the dolphin, whom she hopes to befriend, and from the armed helicopter while
                // she still carries the locked trunk: it cannot be outrun, and the shot that stops her opens
                // the trunk.
                const bool runs = g.id == core::m_イルカid || (g.id == core::m_ヘリid && holds("トランク"));
                tap(runs && can_tap("win_main.mc_bat_cmdbtn.btn_2") ? "win_main.mc_bat_cmdbtn.btn_2"
                                                                    : "win_main.mc_bat_cmdbtn.btn_1");
            } else {
                // Pages that played through without a tap, such as a fumble in confusion, are read too.
                if (!transcript.empty()) log += base::join(std::exchange(transcript, {}), "\n") + "\n";
                return;
            }
            count();
        }
        FAIL() << "stuck:\n" << tail();
    }

    void count() {
        if (++taps_ > most_taps) throw std::runtime_error("too many taps:\n" + tail());
    }

    void press(std::string_view path) {
        resolve();
        if (!can_tap(path)) {
            wait(2000);
            resolve();
        }
        if (!can_tap(path)) {
            throw std::runtime_error(base::cat(path, " cannot be tapped; the screen offers ",
                                               base::join(targets(), " "), "\n", tail()));
        }
        tap(path);
        count();
        resolve();
    }

    // Back to the command bar from any window.
    void leave() {
        for (int taps = 0; taps < 10 && !can_tap("win_main.mc_cmdbtn1.btn_1"); ++taps) {
            if (can_tap("win_main.mc_map.btn_back")) {
                press("win_main.mc_map.btn_back");
            } else if (can_tap("win_main.mc_common.btn_back2")) {
                press("win_main.mc_common.btn_back2");
            } else if (can_tap("win_main.mc_common.btn_back")) {
                press("win_main.mc_common.btn_back");
            } else {
                resolve();
            }
        }
    }

    // She drinks and eats as a player would, before she runs low.
    void care() {
        if (g.scene != Scene::main && g.scene != Scene::travel) return;
        if (g.渇き < g.最大渇き * 0.5 && water() > 0) {
            open("win_main.mc_cmdbtn1.btn_3", "win_main.mc_eat.btn_3");
            press("win_main.mc_eat.btn_3");
            press("win_main.mc_list.li_1.btn_decide");
            leave();
        }
        if (g.睡眠 < g.最大睡眠 * 0.3 && g.scene == Scene::main) sleep();
        if (g.体力 < g.最大体力 * 0.5 && !g.食べ物詳細.empty()) {
            for (const char* shelf : {"win_main.mc_eat.btn_2", "win_main.mc_eat.btn_1"}) {
                open("win_main.mc_cmdbtn1.btn_3", shelf);
                press(shelf);
                while (can_tap("win_main.mc_common.btn_left2")) press("win_main.mc_common.btn_left2");
                if (can_tap("win_main.mc_list.li_1.btn_decide")) {
                    press("win_main.mc_list.li_1.btn_decide");
                    for (int more = 1; more < 4 && can_tap("win_main.mc_eat_subwin.btn_tapable_up_e"); ++more)
                        press("win_main.mc_eat_subwin.btn_tapable_up_e");
                    press("win_main.mc_eat_subwin.btn_decide");
                    break;
                }
                leave();
            }
            leave();
        }
    }

    void sleep() {
        open("win_main.mc_cmdbtn1.btn_2", "win_main.mc_rest.mc_sleep.btn_decide");
        press("win_main.mc_rest.mc_sleep.btn_decide");
        leave();
    }

    // Taps a command until `opens` can be tapped: a need of the body may answer the first tap instead.
    void open(std::string_view command, std::string_view opens) {
        for (int tries = 0; tries < 3; ++tries) {
            press(command);
            if (can_tap(opens)) return;
        }
        press(opens);  // to say why not
    }

    void explore() {
        care();
        press("win_main.mc_cmdbtn1.btn_1");
    }

    // Explores until the second page of commands offers `button`, as the commands open with practice.
    void second_page(int button) {
        const std::string path = base::cat("win_main.mc_cmdbtn2.btn_", button);
        for (int tries = 0; tries < 500; ++tries) {
            open("win_main.mc_cmdbtn1.btn_4", "win_main.mc_cmdbtn2.btn_7");
            if (can_tap(path)) return press(path);
            press("win_main.mc_cmdbtn2.btn_7");
            explore();
        }
        FAIL() << path << " never opened:\n" << tail();
    }

    // Walks cell by cell, as the map offers only neighbours.
    void travel_to(Cell target) {
        while (here() != target && !g.g_obj_ed.クリア) {
            const Cell from = here();
            Cell next = from;
            if (from.x != target.x) {
                next.x += target.x > from.x ? 1 : -1;
            } else {
                next.y += target.y > from.y ? 1 : -1;
            }
            const std::string clip = base::cat("win_main.mc_map.mc", next.x, next.y);
            // A need of the body or a listless mood may keep the map closed for a while.
            for (int tries = 0; tries < 20; ++tries) {
                care();
                second_page(3);
                if (can_tap(clip)) break;
                leave();
                explore();
            }
            press(clip);
            while (g.scene == Scene::travel || g.scene == Scene::confirm_return) {
                care();
                press("win_main.mc_cmdbtn1.btn_1");
            }
        }
    }

    static int distance(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

    // The nearest cell that the map shows to be of `terrain`; she walks towards hidden cells until one is.
    Cell nearest(Terrain terrain) {
        for (int walks = 0; walks < 60; ++walks) {
            std::optional<Cell> seen, hidden;
            for (Cell cell : world::all_cells()) {
                std::optional<Cell>& best = g.りびーる[cell.id()] ? seen : hidden;
                if (g.りびーる[cell.id()] && world::terrain_at(g, cell) != terrain) continue;
                if (!best || distance(cell, here()) < distance(*best, here())) best = cell;
            }
            if (seen) return *seen;
            if (!hidden) break;
            travel_to(*hidden);
        }
        throw std::runtime_error("the island has no such terrain");
    }

    // The known cell of `terrain` nearest the middle of the island, out of reach of a storm that would
    // blow her into the sea.
    Cell inland(Terrain terrain) {
        const Cell middle{4, 4};
        Cell best = nearest(terrain);
        for (Cell cell : world::all_cells()) {
            if (g.りびーる[cell.id()] && world::terrain_at(g, cell) == terrain &&
                distance(cell, middle) < distance(best, middle))
                best = cell;
        }
        return best;
    }

    // Finds `name` among the rows of the list on screen, turning its pages, and taps it.
    void choose_row(std::string_view list, std::string_view name) {
        if (find_row(list, name)) return;
        std::string rows;
        for (int row = 1; row <= 10; ++row) {
            const std::string base_path = base::cat("win_main.", list, ".li_", row);
            if (on_screen(base_path)) rows += text(base_path + ".tf_name") + "|";
        }
        throw std::runtime_error(base::cat(name, " is not in the list of ", rows, "; the screen offers ",
                                           base::join(targets(), " ")));
    }

    bool find_row(std::string_view list, std::string_view name) {
        while (can_tap("win_main.mc_common.btn_left2")) press("win_main.mc_common.btn_left2");
        for (int page = 0; page < 30; ++page) {
            for (int row = 1; row <= 10; ++row) {
                const std::string base_path = base::cat("win_main.", list, ".li_", row);
                if (on_screen(base_path) && text(base_path + ".tf_name").ends_with(base::cat(" ", name)))
                    return press(base_path + ".btn_decide"), true;
            }
            if (!can_tap("win_main.mc_common.btn_right2")) break;
            press("win_main.mc_common.btn_right2");
        }
        return false;
    }

    // Makes one of `name` from the recipes that she knows.
    // Makes `name` from whichever list of crafts holds it.
    std::string made_from_any(std::string_view name) {
        for (const RecipeCategory category :
             {RecipeCategory::tool, RecipeCategory::equipment, RecipeCategory::facility}) {
            care();
            const std::string list = base::cat("win_main.mc_make.btn_", base::code(category));
            open("win_main.mc_cmdbtn1.btn_5", list);
            press(list);
            if (find_row("mc_list", name)) return decide(name);
            leave();
        }
        return base::cat(name, " is in no list");
    }

    // A secret recipe is listed as ？？？ until it has been made; she knows it by what it asks for.
    std::string make_secret(RecipeCategory category, std::string_view needing) {
        care();
        const std::string list = base::cat("win_main.mc_make.btn_", base::code(category));
        open("win_main.mc_cmdbtn1.btn_5", list);
        press(list);
        while (can_tap("win_main.mc_common.btn_left2")) press("win_main.mc_common.btn_left2");
        for (int page = 0; page < 30; ++page) {
            for (int row = 1; row <= 10; ++row) {
                const std::string base_path = base::cat("win_main.mc_list.li_", row);
                if (!on_screen(base_path) || !text(base_path + ".tf_name").ends_with(" ？？？")) continue;
                press(base_path + ".btn_decide");
                if (asks_for(needing)) return decide(needing);
                press("win_main.mc_mc_sw.btn_cancel");
            }
            if (!can_tap("win_main.mc_common.btn_right2")) break;
            press("win_main.mc_common.btn_right2");
        }
        leave();
        return base::cat("no secret recipe asks for ", needing);
    }

    bool asks_for(std::string_view needing) {
        for (int row = 1; row <= 12; ++row) {
            const std::string line = base::cat("win_main.mc_mc_sw.mc_needs.li_", row, ".tf_li");
            if (on_screen(line) && text(line).find(needing) != std::string::npos) return true;
        }
        return false;
    }

    // Practises on plain things while her skill falls short. A confused girl may fumble it, keeping the
    // materials; she tries again once she has collected her wits.
    void make_any(std::string_view name) {
        std::string why;
        for (int works = 0; works < 300; ++works) {
            fumbled_ = false;
            why = made_from_any(name);
            if (why.empty() && !fumbled_) return;
            if (fumbled_) {
                collect_wits();
            } else if (why.find("器用さ") == std::string::npos) {
                FAIL() << why << tail();
            } else {
                try_make(RecipeCategory::tool, "竹の水筒");
            }
        }
        FAIL() << name << " never made: " << why << tail();
    }

    // Confusion passes in time, and sooner for a good sleep.
    void collect_wits() {
        for (int nights = 0; nights < 10 && g.感情 == Emotion::錯乱; ++nights) sleep();
    }

    // Gives why not, or nothing once it is made.
    std::string try_make(RecipeCategory category, std::string_view name) {
        care();
        const std::string list = base::cat("win_main.mc_make.btn_", base::code(category));
        open("win_main.mc_cmdbtn1.btn_5", list);
        press(list);
        choose_row("mc_list", name);
        return decide(name);
    }

    // At a recipe's window: makes one, or gives why not.
    std::string decide(std::string_view name) {
        if (!can_tap("win_main.mc_mc_sw.btn_decide") && !on_screen("win_main.mc_mc_sw.mc_multi")) {
            std::string lacking;
            for (int row = 1; row <= 12; ++row) {
                const std::string line = base::cat("win_main.mc_mc_sw.mc_needs.li_", row);
                if (on_screen(line + ".mc_lack"))
                    lacking += text(line + ".tf_li") + "=" + text(line + ".tf_my") + " ";
            }
            press("win_main.mc_mc_sw.btn_cancel");
            leave();
            return base::cat("cannot make ", name, ": lacking ", lacking, "\n");
        }
        const std::size_t before = log.size();
        press(on_screen("win_main.mc_mc_sw.mc_multi") ? "win_main.mc_mc_sw.mc_multi.btn_do"
                                                      : "win_main.mc_mc_sw.btn_decide");
        leave();
        if (log.find("混乱してうまく作れなかった。", before) != std::string::npos) fumbled_ = true;
        return "";
    }

    void make(RecipeCategory category, std::string_view name) {
        if (const std::string why = try_make(category, name); !why.empty()) FAIL() << why << tail();
    }

    // Makes what she can of `category` until her growing skill brings `wanted` to mind.
    void think_of(RecipeCategory category, std::string_view wanted) {
        const std::vector<const char*> practice =
            category == RecipeCategory::facility
                ? std::vector{"かまど", "草のテント", "ハンモック", "葉っぱの屋根", "草のベッド", "たき火"}
                : std::vector{"竹の水筒", "わらじ", "きりもみ棒"};
        for (int works = 0; works < 2000 && !g.g_開示アイテムobj.製作.contains(item(wanted)); ++works) {
            std::string why;
            bool made = false;
            for (const char* name : practice) {
                if (!g.g_開示アイテムobj.製作.contains(item(name))) continue;
                const std::string not_made = try_make(category, name);
                made = not_made.empty();
                if (made) break;
                why += not_made;
            }
            if (!made) FAIL() << "nothing left to practise on: " << why << tail();
        }
        ASSERT_TRUE(g.g_開示アイテムobj.製作.contains(item(wanted))) << wanted << " never came to mind";
    }

    // Explores a cell of `terrain`, practising now and then, until `wanted` comes to mind.
    void come_to_mind_exploring(Terrain terrain, std::string_view wanted) {
        for (int round = 0; round < 200 && !g.g_開示アイテムobj.製作.contains(item(wanted)); ++round) {
            travel_to(nearest(terrain));
            for (int n = 0; n < 5; ++n) explore();
            try_make(RecipeCategory::tool, "竹の水筒");
        }
        ASSERT_TRUE(g.g_開示アイテムobj.製作.contains(item(wanted))) << wanted << " never came to mind";
    }

    // From the huts to the call for help on the mended radio.
    void call_for_help() {
        for (const char* part : {"電線", "電線", "電池", "基板"}) carry(part, 1);
        const RadioChain::Huts& huts = g.g_ev.e1.id1_o;
        // Once she has stood at one of them, that one holds the first hut.
        const auto nearest_hut = [&] {
            Cell best = huts.no1_o.地点arr;
            if (huts.f0) return best;
            for (Cell cell : {huts.no2_o.地点arr, huts.no3_o.地点arr}) {
                if (distance(cell, here()) < distance(best, here())) best = cell;
            }
            return best;
        };
        explore_at(nearest_hut, [&] { return heard("古びた小屋を見つけた"); });
        std::optional<Cell> next = named_cell(0);
        ASSERT_TRUE(next);
        explore_at([&] { return *next; }, [&] { return heard("朽ちかけた小屋を見つけた"); });
        next = named_cell(log.rfind("朽ちかけた小屋"));
        ASSERT_TRUE(next);
        explore_at([&] { return *next; }, [&] { return heard("あなたがコロ？"); });

        // A mended radio comes to mind once she has slept with the broken one beside her.
        sleep();
        practise_with_plenty();
        think_of(RecipeCategory::tool, "通信機");
        make_any("通信機");
        ASSERT_TRUE(heard("通信機で救助を呼んだ！")) << tail();
    }

    // Grown wild, she hears the dolphin out and beats the poacher that it tells of.
    void stop_the_poacher() {
        reveal(100);
        explore_at(
            [&] {
                if (g.感情 != Emotion::野生化) return here();
                return dolphins_home().f0 ? dolphins_home().地点arr : other_beach(std::nullopt);
            },
            [&] { return heard("野生の力で、その声に耳をかたむけた"); }, 6000);
        const PoacherChain::Poacher& poacher = g.g_ev.e5.id2_o;
        explore_at([&] { return poacher.f0 ? poacher.地点arr : other_beach(dolphins_home().地点arr); },
                   [&] { return heard("沖に泊めてある老朽化した密漁船を手に入れた"); });
    }

    const DolphinChain::Home& dolphins_home() const { return g.g_ev.e0.id1_o; }

    // The nearest forest but this one, while the one that she looks for is not known.
    Cell other_forest() {
        std::optional<Cell> best;
        for (Cell cell : world::all_cells()) {
            if (world::terrain_at(g, cell) != Terrain::forest || cell == here()) continue;
            if (!best || distance(cell, here()) < distance(*best, here())) best = cell;
        }
        return best.value_or(here());
    }

    // The nearest beach but this one and `avoid`, while the one that she looks for is not known.
    Cell other_beach(std::optional<Cell> avoid) const {
        std::optional<Cell> best;
        for (Cell cell : world::all_cells()) {
            if (world::terrain_at(g, cell) != Terrain::beach || cell == here() || (avoid && cell == *avoid))
                continue;
            if (!best || distance(cell, here()) < distance(*best, here())) best = cell;
        }
        return best.value_or(here());
    }

    // Sets out by `name` and reads on to the diary. Gives the diary's result line.
    std::string set_out(std::string_view name) {
        care();
        second_page(5);
        choose_row("mc_d_list", name);
        return read_to_diary();
    }

    // From the ending's pages through the result to the diary. Gives the diary's result line.
    std::string read_to_diary() {
        resolve();
        for (int taps = 0; taps < 50 && !on_screen("win_main.mc_diary"); ++taps) {
            tap_at({205, 300});
            count();
            resolve();
        }
        EXPECT_TRUE(on_screen("win_main.mc_diary")) << tail();
        return text("win_main.mc_diary.mc_p1.tf_result");
    }

    // Explores until `done`, walking to `where()` first each time.
    template <class Where, class Done>
    void explore_at(Where where, Done done, int most = 3000) {
        for (int explorations = 0; explorations < most && !done(); ++explorations) {
            travel_to(where());
            const std::size_t before = log.size();
            if (!done()) explore();
            // A challenge that waits for an answer is answered with a shout.
            if (log.find("まるで返事を待っているかのようだ", before) != std::string::npos) second_page(2);
        }
        ASSERT_TRUE(done()) << tail();
    }

    void reveal(int percent) {
        for (Cell cell : world::all_cells()) {
            if (g.g_りびーるp >= percent) return;
            if (!g.りびーる[cell.id()]) travel_to(cell);
        }
    }

    // The last cell that the messages named, as notes name them.
    std::optional<Cell> named_cell(std::size_t since) const {
        const std::size_t at = log.rfind("地点（ ");
        if (at == std::string::npos || at < since) return std::nullopt;
        Cell cell;
        if (std::sscanf(log.c_str() + at + std::string_view("地点（ ").size(), "%d , %d", &cell.x, &cell.y) !=
            2)
            return std::nullopt;
        return cell;
    }

    bool heard(std::string_view words) const { return log.find(words) != std::string::npos; }

    std::string tail() const { return log.size() > 3000 ? log.substr(log.size() - 3000) : log; }

    std::string log;
    int taps_ = 0;
    bool fumbled_ = false;  // the last making came to nothing in confusion
};

TEST_F(EscapeByTaps, TheRaft) {
    prepare_heroine(30);
    carry("丸太", 4);
    carry("縄", 10);
    carry("丈夫な帆布", 1);
    carry("流木", 12);
    carry_tool("石の斧", 100);
    reveal(25);
    travel_to(nearest(Terrain::beach));
    practise_with_plenty();
    think_of(RecipeCategory::facility, "いかだ");
    make(RecipeCategory::facility, "いかだ");
    EXPECT_THAT(set_out("いかだ"), HasSubstr("日目にいかだで脱出！"));
    EXPECT_EQ(g.g_obj_ed.end_id, 11);
}

// The huts lead from one to the next by their notes; the dog at the last brings the broken radio, which
// calls for help once it is mended, and the helicopter comes on a fine day after the next disaster.
TEST_F(EscapeByTaps, TheRadioBringsRescue) {
    prepare_heroine(30);
    build_lookouts();
    call_for_help();
    if (HasFatalFailure()) return;

    // In the open, she explores on until the helicopter comes.
    explore_at([&] { return nearest(Terrain::grassland); }, [&] { return g.g_obj_ed.クリア; }, 5000);
    EXPECT_THAT(read_to_diary(), HasSubstr("日目に救助を呼んで脱出！"));
    EXPECT_EQ(g.g_obj_ed.end_id, 12);
}

// Grown wild from living rough, she understands the dolphin, which asks her to stop a poacher on another
// beach; beating him twice wins his boat.
TEST_F(EscapeByTaps, ThePoachersBoat) {
    prepare_heroine(30);
    build_lookouts();
    stop_the_poacher();
    if (HasFatalFailure()) return;
    sleep();  // rested for the crossing; one boat in ten bursts on the way, and this seed's does not
    EXPECT_THAT(set_out("密漁船"), HasSubstr("日目に密漁船で脱出！"));
    EXPECT_EQ(g.g_obj_ed.end_id, 16);
}

// With the poacher gone, the wild girl is offered a ride; warmly dressed, she clings on across the sea
// until a shark attacks, and beating it brings her home.
TEST_F(EscapeByTaps, TheDolphinsRide) {
    prepare_heroine(30);
    build_lookouts();
    stop_the_poacher();
    if (HasFatalFailure()) return;
    explore_at([&] { return g.感情 == Emotion::野生化 ? dolphins_home().地点arr : here(); },
               [&] { return heard("密猟者を追い払ったと伝えると、大喜びで跳ねた。"); }, 6000);
    // Making something to wear opens her armour to changes; then she puts on the warmest that she has.
    practise_with_plenty();
    make_any("葉っぱのポンチョ");
    carry_tool("ミンクのコート", 100);
    // The wild wear nothing; handiwork brings her back to herself.
    for (int works = 0; works < 60 && g.感情 == Emotion::野生化; ++works) make_any("葉っぱのポンチョ");
    equip("btn_defence", "ミンクのコート");
    ASSERT_EQ(body::equipped_id(g, Slot::armour), item("ミンクのコート"));
    EXPECT_THAT(set_out("イルカ"), HasSubstr("日目にいるかに乗って脱出！"));
    EXPECT_EQ(g.g_obj_ed.end_id, 19);
}

// Once she knows the coast well she thinks of an old radio; its call brings a band of pirates to the
// beach, and beating them wins their ship.
TEST_F(EscapeByTaps, ThePiratesShip) {
    prepare_heroine(30);
    build_lookouts();
    practise_with_plenty();
    for (const auto& [part, count] : {std::pair{"銅", 2}, {"磁鉄鉱", 1}, {"針金", 3}, {"電池", 1}})
        carry(part, count);
    carry_tool("鎖分銅", 80);
    carry_tool("鋼のよろい", 100);
    come_to_mind_exploring(Terrain::beach, "旧式通信機");
    equip("btn_armo", "鎖分銅");
    if (can_tap("win_main.mc_mainstat.btn_defence")) equip("btn_defence", "鋼のよろい");
    ASSERT_EQ(body::equipped_id(g, Slot::weapon), item("鎖分銅"));
    make_any("旧式通信機");
    ASSERT_TRUE(heard("どうやら船が助けに来てくれるようだ。")) << tail();

    explore_at([&] { return nearest(Terrain::beach); },
               [&] { return heard("沖に泊めてある海賊船を手に入れた！！"); });
    EXPECT_THAT(set_out("海賊船"), HasSubstr("日目に海賊船で脱出！"));
    EXPECT_EQ(g.g_obj_ed.end_id, 17);
}

// Pieces of an old map lie about the ruins; joined, they mark a forest cell where the fog hides the
// island's treasure. The rescuers whom the radio calls covet it and fight her for their helicopter, which
// a skilled hand flies home.
TEST_F(EscapeByTaps, TheRescuersHelicopter) {
    prepare_heroine(30);
    deft_and_strong(150);
    build_lookouts();
    carry("松やに", 1);
    // The pieces lie about the ruins; a wild or lonely girl would find nothing so rare.
    const ItemId piece = item("古地図の切れ端");
    const Cell ruins = g.g_ev.e3.id1_o.drop_point.front();
    explore_at([&] { return ruins; }, [&] { return world::count_of(g, piece) >= 4; }, 6000);
    practise_with_plenty();
    think_of(RecipeCategory::tool, "古地図");
    make_any("古地図");
    // The joined map names the marked cell.
    const std::optional<Cell> mark = named_cell(log.rfind("これ、地図だ！"));
    ASSERT_TRUE(mark) << tail();
    explore_at([&] { return *mark; }, [&] { return world::count_of(g, item("島の財宝")) > 0; });
    call_for_help();
    if (HasFatalFailure()) return;
    const Cell meadow = inland(Terrain::grassland);
    // The flight asks for a steady hand, which a low mood may halve.
    deft_and_strong(300);
    explore_at([&] { return settled_then([&] { return meadow; }); }, [&] { return g.g_obj_ed.end_id != 0; },
               5000);
    EXPECT_THAT(read_to_diary(), HasSubstr("日目にヘリを操縦し脱出！"));
    EXPECT_EQ(g.g_obj_ed.end_id, 18);
}

// Four strange things lie in the far corners of the island, one in the sea. Holding two of them through a
// night brings the sand of time to mind, and making it at night wakes her from the dream.
TEST_F(EscapeByTaps, TheSandOfTime) {
    prepare_heroine(30);
    deft_and_strong(60);
    build_lookouts();
    practise_with_plenty();
    carry("糸", 2);
    carry("貝殻", 2);
    carry_tool("リールつき釣り竿", 500);
    // Rare things are found only in a settled mood.
    const auto steady = [&](Terrain terrain) { return settled_then([&] { return nearest(terrain); }); };
    const std::pair<Terrain, const char*> finds[] = {{Terrain::forest, "黒き球根"},
                                                     {Terrain::mountain, "月のかけら"},
                                                     {Terrain::grassland, "つちのこの心臓"}};
    for (const auto& [terrain, name] : finds) {
        explore_at([&, terrain] { return steady(terrain); }, [&, name] { return holds(name); }, 6000);
        if (HasFatalFailure()) return;
    }
    // Making a rod of her own shows her how to fish.
    make_any("枝の釣り竿");
    for (int outings = 0; outings < 2000 && !holds("人魚の鱗"); ++outings) {
        travel_to(steady(Terrain::beach));
        care();
        second_page(4);
        if (on_screen("win_main.mc_d_list")) choose_row("mc_d_list", "リールつき釣り竿");
        leave();
    }
    ASSERT_TRUE(holds("人魚の鱗")) << tail();

    sleep();
    think_of(RecipeCategory::tool, "時の砂");
    while (g.g_時間帯 != TimeBand::night) explore();
    if (const std::string why = make_secret(RecipeCategory::tool, "人魚の鱗"); !why.empty())
        FAIL() << why << tail();
    EXPECT_THAT(read_to_diary(), HasSubstr("日目にこれから大富豪♪"));
    EXPECT_EQ(g.g_obj_ed.end_id, 13);
}

// A crowbar at the landing and a suitcase dropped in a forest give a radar; it points at three machine
// parts and a trunk, one part held by the dolphin. The last part brings an armed helicopter, whose shot
// opens the trunk. The parts make a sonar that follows a submarine round the coast, and a rocket fired
// where it lies brings it up with its agents; the last of them beaten, the submarine is hers.
TEST_F(EscapeByTaps, TheSubmarine) {
    prepare_heroine(30);
    deft_and_strong(60);
    build_lookouts();
    practise_with_plenty();
    for (const auto& [part, count] : {std::pair{"電線", 1}, {"火薬", 2}, {"鉄", 2}, {"きれいな貝殻", 1}})
        carry(part, count);
    const Cell landing{g.漂着地x, g.漂着地y};
    explore_at([&] { return landing; }, [&] { return heard("バールを見つけた！"); });
    const AgentChain& agents = g.g_ev.e8;
    explore_at([&] { return agents.id2_o.f0 ? agents.id2_o.地点arr : other_forest(); },
               [&] { return holds_tool("ハンドガン"); });
    const AgentChain::Radar& radar = agents.id3_o;
    explore_at([&] { return radar.no1_o.地点arr; }, [&] { return holds("部品X"); }, 6000);
    explore_at([&] { return radar.no4_o.地点arr; }, [&] { return holds("トランク"); }, 6000);
    // Grown wild from living rough, she understands the dolphin there, which lost a shell like hers.
    explore_at([&] { return radar.no2_o.地点arr; }, [&] { return holds("部品Z"); }, 8000);
    explore_at([&] { return radar.no3_o.地点arr; },
               [&] { return holds("部品Y") && g.scene != Scene::battle; }, 6000);
    EXPECT_TRUE(holds_tool("RPG")) << tail();  // the helicopter's shot opened the trunk

    collect_herself();
    // The sonar comes to mind once she has slept with the last part beside her.
    sleep();
    practise_with_plenty();
    think_of(RecipeCategory::tool, "ソナー");
    make_any("ソナー");
    think_of(RecipeCategory::tool, "ロケット");
    make_any("ロケット");
    // The submarine creeps round the coast a cell a day; she waits on the shore for it to pass.
    const Cell shore = nearest(Terrain::beach);
    explore_at([&] { return shore; }, [&] { return g.g_obj_ed.end_id != 0; }, 8000);
    EXPECT_THAT(read_to_diary(), HasSubstr("日目に潜水艦で脱出！"));
    EXPECT_EQ(g.g_obj_ed.end_id, 14);
}

// Three beasts make themselves heard as more of the map is known, each in a cell of its own terrain; the
// last is followed by two more, and the lion's defeat crowns her.
TEST_F(EscapeByTaps, TheKingOfBeasts) {
    prepare_heroine(40);
    build_lookouts();
    const std::tuple<int, Terrain, TigerStep TigerChain::*, const char*> haunts[] = {
        {25, Terrain::forest, &TigerChain::id1_o, "ブラックタイガーを打ちのめした"},
        {50, Terrain::mountain, &TigerChain::id2_o, "ホワイトタイガーを打ちのめした"},
        {75, Terrain::grassland, &TigerChain::id3_o, "ライオンを打ちのめした"},
    };
    for (const auto& [percent, terrain, tiger, beaten] : haunts) {
        reveal(percent);
        const TigerStep& haunt = g.g_ev.e7.*tiger;
        explore_at([&] { return haunt.f0 ? haunt.地点arr : nearest(terrain); },
                   [&] { return heard(beaten); });
    }
    EXPECT_THAT(read_to_diary(), HasSubstr("日目に島に住むことにした。"));
    EXPECT_EQ(g.g_obj_ed.end_id, 15);
}

}  // namespace
