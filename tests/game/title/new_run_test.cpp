/*
 * Starts runs from the title with scripted init replies and checks the state that they build: her
 * values, names and armour, the live ranking, the starting items, the known recipes and the
 * rivals. The NewRun fixture waits at the title, where a test can still change options or pick
 * items; after that, start_with or start_run sends the request and plays through to the run.
 * Refused replies use a Driver per case, since each of them ends in a game that has quit.
 */
#include "base/text.h"
#include "game/core/tables/ids.h"
#include "game/title/outfit.h"
#include "game/title/starting_items.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "tests/support/fixture.h"
#include "tests/support/replies.h"

namespace {

using protocol::Verb;
using testing::ElementsAre;

// Every test begins at the title, with the load reply already read and no run started.
class NewRun : public RunTest {
protected:
    void SetUp() override { reach_title(); }

    // The reply has to be replaced before the tap on the start button, which leads to the init
    // request. Three pages follow, each left with the next button.
    void start_with(std::map<std::string, std::string> reply) {
        override_replies(*this, Verb::init, std::move(reply));
        tap("win_title.mc_title.btn_start");
        for (int step = 0; step < 3; ++step) tap("win_title.btn_next");
        settle();
    }

    // The offer and its tick are in two lists matched by position, so both grow together. Call it
    // before the run starts.
    void bring(std::string_view name, int count = 1) {
        g.m_additem_arr.push_back({.id = item(name), .num = count});
        g.g_additem_arr.push_back({.check = true});
    }
};

// One candidate in the form the server sends. The closing comma lets several be joined as they
// are.
std::string rival(int rank, int user, std::string_view name = "海野 なぎ", int day = 5) {
    return base::cat(rank, ",", user, ",", name, ",1800000,", day, ",1,-1,-1,105,100,20,20,30,20,9,");
}

TEST(InitReply, ARefusalBuildsNoRun) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"err", "999", "アプリ更新"},
        {"err", "111", "データ不整合"},
        {"err", "5", "データ登録エラー"},
        {"jk", "12,海野 なぎ", "データ登録エラー"},
    };
    for (const auto& [key, value, mode] : cases) {
        playtest::Driver game;
        playtest::reach_title(game);
        override_replies(game, Verb::init, {{key, value}});
        // The exception is how start_run reports that no run came about. The last check confirms
        // that not even a position was set. The jk case, a girl cut off after her name, ends like
        // err 5.
        EXPECT_ANY_THROW(playtest::start_run(game));
        EXPECT_EQ(game.g.g_dialog_mode, mode);
        EXPECT_TRUE(game.shell.has_quit);
        EXPECT_EQ(game.g.現在地x, 0);
    }
}

TEST_F(NewRun, StartsFromTheRolledValues) {
    start_run(9);
    EXPECT_EQ(g.体力, g.g_成長.初期hp);
    EXPECT_EQ(std::tie(g.最大衛生, g.衛生, g.風邪値, g.g_kokoro), std::tuple(80, 80, -10, 100));
    EXPECT_EQ(text("win_main.mc_param.tf_bu"), "アイドル研究部");
    EXPECT_EQ(g.g_開始地点id, world::here_id(g));
    EXPECT_FALSE(g.g_playerdata.magic_no.empty());
}

TEST_F(NewRun, TheLiveRankingIsSampledBeyondAThousand) {
    start_with({{"dam_dat", base::repeat("名,5,", 1200)}});
    // Of the 1200 entries sent, 1100 are kept. Up to 1000, position and rank agree; the pairs
    // below fit steps of 100 up to rank 5000 (position 1040), of 250 up to 10000 (1060) and of 500
    // up to 30000 (1100).
    ASSERT_EQ(g.g_dam_arr.size(), 1100u);
    for (const auto& [position, rank] :
         {std::pair{1000, 1000}, {1001, 1100}, {1041, 5250}, {1061, 10500}, {1100, 30000}}) {
        EXPECT_EQ(g.g_dam_arr[position - 1].rank, rank);
    }
}

TEST_F(NewRun, AStoryGirlMayHaveOneNameAndUnknownArmour) {
    start_with({{"jk", "4321,なぎ,300,40,50,0 9999"}, {"new_name", "しおり"}});
    const TitleAction& girl = g.g_object;
    EXPECT_EQ(girl.jk_name0, "なぎ");
    // The 0 stays as no armour, while the unknown id 9999 is replaced by a fixed piece.
    EXPECT_THAT(girl.jk_equip, ElementsAre(0, core::m_貝殻のふくid));
    EXPECT_EQ(g.m_ev_jk_obj[4321], "なぎ");
    EXPECT_EQ(g.氏名, "しおり");
}

TEST_F(NewRun, StartingItemsGoWhereTheyBelong) {
    set_points(1000);  // the server charges them
    bring("缶詰", 3);
    bring("ペットボトル");
    bring("ビニール傘");
    bring("たき火");
    bring("縄", 5);
    start_run();
    EXPECT_EQ(world::food_count(g, item("缶詰")), 3);
    EXPECT_EQ(g.水入れ容器.at(0).水質, WaterQuality::clean);
    EXPECT_EQ(g.道具詳細.at(0).id, item("ビニール傘"));
    EXPECT_TRUE(g.g_cmdopenチェック_obj.武器);
    EXPECT_EQ(g.g_使用設備obj.たき火.id, item("たき火"));
    EXPECT_TRUE(element("win_main.mc_rest.mc_fire").visible());
    EXPECT_EQ(world::count_of(g, item("縄")), 5);
    // What was handed out is no longer on the list, so it cannot be given a second time.
    EXPECT_TRUE(title::chosen_starting_items(g).empty());
}

TEST_F(NewRun, RecipesWithinTenOfHerSkillAreKnown) {
    g.器用さ = 5;
    g.g_del_item_arr = {5, 6};
    // Emptied so that only the entries below are sorted into known and waiting.
    g.m_開示待ちアイテムobj = {};
    g.m_開示待ちアイテムobj.製作.道具 = {{.id = 1, .skill = 15},
                                         {.id = 2, .skill = 16},
                                         {.id = 3, .skill = 40},
                                         {.id = 5, .skill = 1},
                                         {.id = 6, .skill = 50}};
    g.m_開示待ちアイテムobj.特殊.設備 = {{.id = 7, .cond1 = 0, .cond2 = {1, 2}}};
    title::disclose_first_recipes(g);
    // With a skill of 5 the limit is 15: recipe 1 is known, and 2, at 16, has to wait. Recipes 5
    // and 6 are on the deleted list and appear in neither, although 5 needs only 1.
    EXPECT_THAT(g.g_開示アイテムobj.製作, ElementsAre(1));
    EXPECT_THAT(g.g_開示待ちアイテムobj.製作.道具, ElementsAre(testing::Field(&PendingRecipeEntry::id, 2),
                                                               testing::Field(&PendingRecipeEntry::id, 3)));
    EXPECT_EQ(g.g_開示待ちアイテムobj.特殊.設備.at(0).f, 3);
}

TEST_F(NewRun, RivalsAreOtherPlayersAndTheirRemainsAreNotPlaced) {
    g.g_gameinfo.btr = true;
    start_with({{"btr_data", rival(9, 903, "ひとこと") + rival(2, 901) + rival(1, g.g_playerdata.usr_id) +
                                 rival(5, 902, "海野 なぎ", 1) + rival(5, 902, "海野 なぎ", 1)},
                {"drop_item", "901 海野 なぎ 0 0 950  そら 9999 0 951 浜 うみ 0 0 "}});
    // Five rows leave three rivals: the player's own is dropped and the repeated 902 counts once.
    // They are sorted by rank, so 901 comes first.
    ASSERT_EQ(g.g_btr_arr.size(), 3u);
    const RivalRecord& best = g.g_btr_arr[0];
    EXPECT_EQ(std::tie(best.usr_id, best.d_hp, best.hp, best.d_st, best.name0),
              std::tuple(901, 1.25, 102, 0.2, "なぎ"));
    EXPECT_EQ(std::tie(best.like_ar, best.like_de), std::tuple(-1, 0));
    // Fits the 5 between 105 and 100 divided by the days before the given one: 5 / 4 is 1.25 on
    // day 5, while on day 1 the divisor stays at 1.
    EXPECT_EQ(g.g_btr_arr[1].d_hp, 5);
    // A name without a space is replaced by the nameless one.
    EXPECT_EQ(g.g_btr_arr[2].name, "名も無きJK");

    // The remains of 901 are left out because she is a rival in this run. The other two come out
    // in reverse order, and the unknown 9999 turns into a fixed item.
    ASSERT_EQ(g.g_pdrop.size(), 2u);
    EXPECT_EQ(g.g_pdrop[0].name, "浜 うみ");
    EXPECT_EQ(g.g_pdrop[1].name, "そら");
    EXPECT_THAT(g.g_pdrop[1].d_id, ElementsAre(core::m_ボロボロの刀id, 0));

    EXPECT_EQ(text("win_main.mc_btr.mc_list3.tf_club"), "アイドル");
    EXPECT_FALSE(on_screen("win_main.mc_btr.mc_list4"));
    tap("win_main.mc_btr.btn_ok");
    read_messages();
    EXPECT_TRUE(can_tap("win_main.mc_cmdbtn1.btn_1"));
}

TEST_F(NewRun, TwelveRivalsAtMost) {
    g.g_gameinfo.btr = true;
    std::string candidates;
    for (int rank = 30; rank > 0; --rank) candidates += rival(rank, 900 + rank);
    start_with({{"btr_data", candidates}});
    std::string groups;
    for (const RivalRecord& each : g.g_btr_arr) groups += base::cat(each.rank_gr_id);
    // Thirty candidates arrive with the worst rank first. One, two, three and six are taken from
    // groups 1 to 4, twelve in all.
    EXPECT_EQ(groups, "122333444444");
    EXPECT_TRUE(std::ranges::is_sorted(g.g_btr_arr, {}, &RivalRecord::rank));
}

}  // namespace
