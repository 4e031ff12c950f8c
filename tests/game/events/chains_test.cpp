/*
 * Runs the story's judgements directly on the game state and checks the lines they give, the
 * scene, the enemy and the flags they leave. Most tests set the flags of a chain in g.g_ev, stand
 * her on a cell with a degree of 0, judge her arrival, then raise the degree and judge an
 * exploration. That order matters, because arriving arms the checks that exploring then fires. The
 * fixtures for the altar, the agents and the remarks build on ChainTest and add the state their
 * chain starts from, while NewIslandTest looks only at how the huts are laid out.
 */
#include "game/events/chains.h"
#include "base/number.h"
#include "base/text.h"
#include "game/battle/enemy.h"
#include "game/battle/setup.h"
#include "game/core/tables/ids.h"
#include "game/events/judgements.h"
#include "game/turn/scene.h"
#include "game/world/inventory.h"
#include "tests/game/world/island_fixture.h"

namespace {

using testing::Contains;

class ChainTest : public IslandTest {
protected:
    static constexpr Terrain every_terrain[] = {Terrain::landing,  Terrain::grassland, Terrain::forest,
                                                Terrain::mountain, Terrain::beach,     Terrain::ruins};

    // She explores until the cell's degree is far beyond any step's, and says who she faces.
    AnimalId explore_fully() {
        degree() = 100000;
        // Cleared first so that an enemy left from an earlier fight cannot pass for the one met
        // now. A result of 0 means that no fight began.
        g.id = 0;
        read(events::ev判定_探索時(g));
        return g.scene == Scene::battle ? g.id : 0;
    }

    // Leaves a fight by hand, with no judgement of victory or flight. A test that needs one of
    // those calls it itself before this.
    void back_from_the_fight() {
        g.g_object.戦闘中 = false;
        turn::change_scene(g, Scene::main);
    }

    std::vector<std::string> read(const Script& script) { return lines_of(script); }

    // Nothing is really made and no material is spent: the judgement reads the finished item from
    // g_object.id.
    std::vector<std::string> craft(ItemId id) {
        g.g_object.id = id;
        return read(events::ev判定_製作時(g));
    }
};

TEST_F(ChainTest, ThePirateLeaderWaitsWhereverTheBandLanded) {
    for (const Terrain terrain : every_terrain) {
        // The whole story is reset for each terrain, so that no step armed on the last one carries
        // over.
        g.g_ev = {};
        g.g_ev.e10.f = true;
        g.g_ev.e8.f = true;  // no crowbar at the landing point to come first
        g.g_ev.e6.id3 = 3;
        stand_at({2, 3}, terrain);
        degree() = 0;
        // Making the radio is enough to bring the band to this cell, so no arrival is judged
        // before the first search.
        craft(core::m_旧式通信機id);
        EXPECT_EQ(explore_fully(), core::m_海賊の集団id) << base::code(terrain);
        events::ev判定戦闘逃亡時(g, core::m_海賊の集団id);
        back_from_the_fight();

        g.g_ev.e6.id3 = 0;  // the scattered ones are beaten
        degree() = 0;
        events::ev判定_到着時(g);
        EXPECT_EQ(explore_fully(), core::m_海賊リーダid) << base::code(terrain);
        back_from_the_fight();
    }
}

// The dolphin and the poacher are both recorded on this one beach, and the search must meet the
// poacher.
TEST_F(ChainTest, ThePoacherIsArmedEvenWhereTheDolphinHasBeenMoved) {
    const Cell shore{1, 4};
    g.g_ev.e5.id1_o.f = true;
    g.g_ev.e5.id2_o.f0 = true;
    g.g_ev.e5.id2_o.f2 = true;
    g.g_ev.e5.id2_o.地点arr = shore;
    g.g_ev.e0.id1_o.f0 = true;
    g.g_ev.e0.id1_o.地点arr = shore;  // where the suitcase put her
    stand_at(shore, Terrain::beach);
    degree() = 0;
    events::ev判定_到着時(g);
    EXPECT_EQ(explore_fully(), core::m_密猟者id);
}

TEST_F(ChainTest, ThePoacherNeverSettlesOnTheDolphinsBeach) {
    const Cell shore{1, 4};
    g.g_ev.e5.id1_o.f = true;
    g.g_ev.e5.id2_o.p = 100;
    g.g_ev.e0.id1_o.f0 = true;
    g.g_ev.e0.id1_o.地点arr = shore;
    stand_at(shore, Terrain::beach);
    events::ev判定_到着時(g);
    // The chance and the terrain are the same for both arrivals, and only the cell differs.
    // Refusing {1, 4} and settling on {1, 5} therefore shows that it is the dolphin's cell that is
    // avoided.
    EXPECT_FALSE(g.g_ev.e5.id2_o.f0);
    stand_at({1, 5}, Terrain::beach);
    events::ev判定_到着時(g);
    EXPECT_TRUE(g.g_ev.e5.id2_o.f0);
    EXPECT_EQ(g.g_ev.e5.id2_o.地点arr, (Cell{1, 5}));
}

TEST_F(ChainTest, OnlyAWildHeartUnderstandsTheDolphin) {
    const Cell shore{1, 4};
    for (const bool wild : {false, true}) {
        g.g_ev = {};
        g.g_ev.e10.f = true;
        g.g_ev.e0.id1_o.f0 = true;
        g.g_ev.e0.id1_o.地点arr = shore;
        g.感情 = wild ? Emotion::野生化 : Emotion::穏やか;
        stand_at(shore, Terrain::beach);
        degree() = 0;
        events::ev判定_到着時(g);
        degree() = 100000;
        // The two lines differ only in their exclamation marks, one for the wild and three for the
        // calm. Contains compares whole lines here, so neither can match the other.
        EXPECT_THAT(read(events::ev判定_探索時(g)),
                    Contains(wild ? "イルカが目の前に現れた！" : "イルカが目の前に現れた！！！"));
        EXPECT_EQ(g.scene == Scene::battle, !wild);
        EXPECT_EQ(g.g_ev.e5.id1_o.f, wild);
        EXPECT_EQ(g.g_ev.e9.f, wild);  // she has her way off the island; the raft hints end
        // The calm pass comes first and ends in a battle. Without this the wild pass would begin
        // in the battle scene and fail its own check.
        if (!wild) back_from_the_fight();
    }
}

// Prepares an altar that is ready for a summoning. A summoning uses up saidan, and a refused one
// leaves it set.
class AltarTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        g.g_ev.e4.id1_o.saidan = true;
        g.g_ev.e4.id1_o.jk_name = "みさき";
        g.g_ev.e4.id1_o.jk_hp = 30;
    }
};

TEST_F(AltarTest, NoPhantomRisesInTheMiddleOfAnotherFight) {
    g.id = core::犬idデータ;
    battle::start_battle(g);
    // The next test summons the phantom with the same 100 points, so only the fight under way can
    // be what stops it here.
    EXPECT_TRUE(events::ev判定_heart使用時(g, 100).empty());
    EXPECT_TRUE(g.g_ev.e4.id1_o.saidan);
    EXPECT_FALSE(g.g_ev.e4.id1_o.jk_f);
    EXPECT_EQ(g.id, core::犬idデータ);
}

TEST_F(AltarTest, ThePhantomIsNoRivalAfterARivalFight) {
    g.g_object.btr = true;  // left by the last fight
    EXPECT_FALSE(events::ev判定_heart使用時(g, 100).empty());
    EXPECT_EQ(g.scene, Scene::battle);
    EXPECT_FALSE(g.g_object.btr);
    EXPECT_EQ(battle::enemy_kind(g), battle::EnemyKind::phantom);
    EXPECT_FALSE(g.g_ev.e4.id1_o.saidan);
}

// Together with the 100 points used above, this shows that a threshold exists, but not where
// between 1 and 100 it lies.
TEST_F(AltarTest, TooFewPointsSummonNobody) {
    EXPECT_TRUE(events::ev判定_heart使用時(g, 1).empty());
    EXPECT_NE(g.scene, Scene::battle);
}

}  // namespace

namespace {

// The suitcase lies at {3, 3}, which is also the fourth radar spot, so opening it there can arm
// that spot. The second spot, {1, 4}, is where the dolphin is found once the suitcase is open.
class AgentTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        g.g_ev.e8.id2_o.f0 = true;
        g.g_ev.e8.id2_o.地点arr = {3, 3};
        g.g_ev.e8.id3_o.no2_o.地点arr = {1, 4};
        g.g_ev.e8.id3_o.表記用地形 = {Cell{2, 2}, Cell{0, 4}, Cell{5, 5}, Cell{3, 3}};
        g.g_ev.e8.id3_o.no4_o.地点arr = {3, 3};
    }

    // Joins the lines into one text, so a test can look for words anywhere in what was said. It
    // does not judge an arrival, which the caller must do first if the step needs it.
    std::string explore_here() {
        degree() = 100000;
        return base::join(read(events::ev判定_探索時(g)), "\n");
    }
};

TEST_F(AgentTest, ASuitcaseStaysShutUntilTheCrowbarOfTheLandingIsFound) {
    g.道具詳細 = {{.id = core::m_バールid, .耐久 = 10}};  // made, not found
    stand_at({3, 3}, Terrain::forest);
    degree() = 0;
    events::ev判定_到着時(g);
    const std::string found = explore_here();
    EXPECT_THAT(found, HasSubstr("パラシュートのついたスーツケースを見つけた。"));
    // She has not tried the suitcase at all, so neither the line for success nor the one for
    // failure may appear.
    EXPECT_THAT(found, Not(HasSubstr("こじ開けた")));
    EXPECT_THAT(found, Not(HasSubstr("びくともしない")));
    EXPECT_EQ(world::count_of(g, core::m_スーツケースid), 1);

    stand_at({2, 5}, Terrain::landing);
    degree() = 0;
    events::ev判定_到着時(g);
    // The suitcase is in her belongings by now, so finding the crowbar opens it at once, far from
    // where it lay, and uses it up.
    EXPECT_THAT(explore_here(), HasSubstr("こじ開けた"));
    EXPECT_EQ(world::count_of(g, core::m_スーツケースid), 0);
    EXPECT_EQ(g.g_ev.e0.id1_o.地点arr, (Cell{1, 4}));
    EXPECT_TRUE(g.g_ev.e0.id1_o.e8_f);
}

TEST_F(AgentTest, OpenedOnARadarSpotItArmsThatSpotAtOnce) {
    // Stands for the crowbar having been found at the landing, which the tool in her list does not
    // prove by itself.
    g.g_ev.e8.id1_o.f = true;
    g.道具詳細 = {{.id = core::m_バールid, .耐久 = 10}};
    stand_at({3, 3}, Terrain::forest);
    degree() = 0;
    events::ev判定_到着時(g);
    EXPECT_THAT(explore_here(), HasSubstr("現在地に小型レーダーを設置しました。"));
    // Checked before any further arrival: the opening itself must arm the spot, as she is already
    // standing on it.
    EXPECT_THAT(g.g_ev.admin.探索中チェックarr, Contains(SpotCheck::radar_trunk));
    degree() = 0;
    g.g_ev.e8.id3_o.no4_o.探索度 = 1;
    EXPECT_THAT(explore_here(), HasSubstr("トランク"));
    EXPECT_TRUE(g.g_ev.e8.id3_o.no4_o.f);
}

}  // namespace

namespace {

TEST_F(ChainTest, TheOldMapLeadsThroughTheFogToTheTreasure) {
    const Cell marked{2, 2};
    g.g_ev.e3.id3_o.地点arr = marked;
    g.g_ev.e3.id3_o._探索度0arr = {10, 10};
    g.g_ev.e3.id3_o._探索度arr = {20, 10};
    EXPECT_THAT(craft(core::m_古地図id), Contains("地点（ 2 , 2 ）付近に、うっすらと印がついている。"));
    EXPECT_TRUE(g.g_ev.e3.id1_o.f);

    stand_at(marked, Terrain::forest);
    degree() = 0;
    events::ev判定_到着時(g);
    // The degree stops exactly at the fog's step, so the fog is seen before the treasure.
    // explore_fully then goes past the step of the treasure.
    degree() = g.g_ev.e3.id3_o.探索度0;
    EXPECT_THAT(read(events::ev判定_探索時(g)), Contains("あたりに深い霧が立ちこめてきた。"));
    EXPECT_TRUE(g.g_ev.e3.id3_o.f0);
    EXPECT_EQ(explore_fully(), 0);  // no fight guards it
    EXPECT_TRUE(g.g_ev.e3.f);
    EXPECT_FALSE(g.g_ev.e3.id3_o.f0);  // the fog lifts
    EXPECT_EQ(world::count_of(g, core::m_島の財宝id), 1);
}

TEST_F(ChainTest, ATigerThatRoaredAnswersHerShout) {
    g.g_りびーるp = 30;
    stand_at({3, 2}, Terrain::forest);
    degree() = 0;
    events::ev判定_到着時(g);
    EXPECT_TRUE(g.g_ev.e7.id1_o.now_f);
    degree() = 100000;
    // Exploring only lets the tiger be heard; it is her shout that brings it out and starts the
    // fight.
    EXPECT_THAT(read(events::ev判定_探索時(g)), Contains(HasSubstr("雄たけびが聞こえる")));
    EXPECT_THAT(read(events::ev判定_叫び時(g)), Contains(HasSubstr("ブラックタイガーが悠然と現れた")));
    EXPECT_EQ(g.id, core::m_ブラックタイガーid);
    EXPECT_EQ(g.scene, Scene::battle);
}

// Once the sonar is made, the submarine goes round the island's edge, a cell a day.
TEST_F(ChainTest, TheSubmarineRoundsTheCoastAndWaitsWhereSheStands) {
    AgentChain& chain = g.g_ev.e8;
    chain.id4_o.f = true;
    // Covers the four corners of the 7 by 7 island, where the course turns, and one plain step
    // along an edge. From {1, 7} it goes to {2, 7}, and from {7, 7} to {7, 6}.
    const std::pair<Cell, Cell> moves[] = {
        {{1, 7}, {2, 7}}, {{7, 7}, {7, 6}}, {{7, 1}, {6, 1}}, {{1, 1}, {1, 2}}, {{1, 6}, {1, 7}}};
    for (const auto& [from, to] : moves) {
        chain.id4_o.地点arr = from;
        events::ev判定_日付変更時(g);
        EXPECT_EQ(chain.id4_o.地点arr, to) << from.x << "," << from.y;
    }

    stand_at({6, 1}, Terrain::beach);
    g.g_ev.admin.探索中チェックarr.clear();
    // One cell short of her on its course, so the next change of day brings it from {7, 1} to {6,
    // 1}, where she stands.
    chain.id4_o.地点arr = {7, 1};
    events::ev判定_日付変更時(g);
    EXPECT_TRUE(chain.id6_o.f0);
    EXPECT_THAT(g.g_ev.admin.探索中チェックarr, ElementsAre(SpotCheck::submarine));

    events::ev判定_日付変更時(g);  // it sails on; the check stays but can no longer fire
    EXPECT_FALSE(chain.id6_o.f0);
    // The degree is high and this flag is set, so the submarine's absence is what must keep the
    // check from firing.
    chain.id5_f = true;
    degree() = 100000;
    EXPECT_TRUE(events::ev判定_探索時(g).empty());
    EXPECT_NE(g.scene, Scene::battle);
}

// A hint is armed at one exploration and spoken at a later one; speaking one disarms the others.
TEST_F(ChainTest, TheRaftHintsComeOneAtATimeOnTheBeach) {
    stand_at({1, 3}, Terrain::beach);
    g.日数 = 25;
    g.g_探索lv = 2;
    std::vector<std::string> spoken;
    for (int explore = 0; explore < 8; ++explore) {
        // The degree grows from 0 to 7000 over the eight explorations. ElementsAre then wants
        // exactly these lines in this order, so a hint that came twice or too early would fail.
        degree() = explore * 1000;
        for (const std::string& line : read(events::ev判定_探索時(g))) spoken.push_back(line);
    }
    EXPECT_THAT(spoken, ElementsAre(HasSubstr("船が通ったりしないかなぁ"), HasSubstr("沖に船は見えない"),
                                    HasSubstr("はまべには、脱出に使えそうな物はない"),
                                    HasSubstr("自分でいかだを作って")));
    const RaftChain& raft = g.g_ev.e9;
    EXPECT_TRUE(raft.id1_f && raft.id2_f && raft.id3_f);
    EXPECT_FALSE(raft.id4_f);  // her thirtieth day has not come
}

class NewIslandTest : public RunTest {};

TEST_F(NewIslandTest, TheHutsStandOffHerRowAndColumn) {
    // One layout could keep the rule by luck, so twenty are made.
    for (int run = 0; run < 20; ++run) {
        events::イベント初期設定(g);
        const RadioChain::Huts& huts = g.g_ev.e1.id1_o;
        const Cell cells[] = {huts.no1_o.地点arr, huts.no2_o.地点arr, huts.no3_o.地点arr};
        for (const Cell cell : cells) {
            EXPECT_NE(cell.x, g.現在地x);
            EXPECT_NE(cell.y, g.現在地y);
            // Coordinates from 2 to 6 keep the huts off the outer ring of the island.
            EXPECT_TRUE(cell.x >= 2 && cell.x <= 6 && cell.y >= 2 && cell.y <= 6) << cell.x << "," << cell.y;
        }
        EXPECT_NE(cells[0], cells[1]);
        EXPECT_NE(cells[1], cells[2]);
        EXPECT_NE(cells[0], cells[2]);
    }
}

}  // namespace

namespace {

TEST_F(ChainTest, TheMummyComesBeforeAHeldBackWave) {
    stand_at({1, 3}, Terrain::beach);
    g.g_ev.e2.id1_f = true;
    g.g_ev.e2.id1_num = 6;
    g.g_津波flag = true;
    EXPECT_EQ(explore_fully(), core::ミイラ男idデータ);
    // The wave must stay pending while the mummy takes this search, or it would be lost.
    EXPECT_TRUE(g.g_津波flag);
    back_from_the_fight();

    g.g_ev.e2.id1_f = false;  // the staff is put away
    // Enough to live through the wave, which takes 200 and leaves 300. The next test gives her
    // 150, which is not.
    g.体力 = 500;
    dice.always = lowest;
    const std::vector<std::string> wave = read(events::ev判定_探索時(g));
    EXPECT_THAT(wave, Contains("*d0津波"));
    EXPECT_THAT(wave, Contains("*fe_大災害"));
    EXPECT_EQ(g.体力, 500 - 200);
    EXPECT_FALSE(g.g_津波flag);
}

TEST_F(ChainTest, AWaveThatSwallowsHerEndsTheRun) {
    stand_at({1, 3}, Terrain::beach);
    // None is held, so that the charm cannot bear on the result.
    world::set_count(g, core::m_お守りid, 0);
    g.g_津波flag = true;
    g.体力 = 150;
    const std::vector<std::string> pages = read(events::ev判定_探索時(g));
    EXPECT_THAT(pages, Contains("*e1死亡"));
    EXPECT_EQ(g.g_obj_ed.end_id, 21);
    EXPECT_FALSE(g.g_obj_ed.クリア);
}

// She has the 150 stamina that the wave on the beach would use up, so keeping all of it shows that
// no wave struck.
TEST_F(ChainTest, AWaveHeldBackIsForgottenOffTheBeach) {
    g.g_津波flag = true;
    g.体力 = 150;
    events::ev判定_探索時(g);
    EXPECT_FALSE(g.g_津波flag);
    EXPECT_EQ(g.体力, 150);
}

}  // namespace

namespace {

// Empties the remark chain after the base has set it up and leaves only the landing done. The
// backlog is cleared so that its size counts the remarks of the test alone.
class RemarkTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        g.g_ev.e10 = {};
        g.g_ev.e10.id1_f = true;  // she has landed
        g.g_backlog_arr.clear();
    }
};

// Of the five drinks the first, second, fourth and fifth are bad. The fourth is the third bad one
// and brings the remark, and the fifth must stay silent.
TEST_F(RemarkTest, TheThirdBadDrinkMakesHerWary) {
    g.g_object.腹痛上昇値 = 2;
    EXPECT_TRUE(events::ev判定_飲水時(g).empty());
    EXPECT_TRUE(events::ev判定_飲水時(g).empty());
    g.g_object.腹痛上昇値 = 0;  // a clean drink does not count
    EXPECT_TRUE(events::ev判定_飲水時(g).empty());
    g.g_object.腹痛上昇値 = 2;
    EXPECT_FALSE(events::ev判定_飲水時(g).empty());
    EXPECT_TRUE(events::ev判定_飲水時(g).empty());  // once a run
    EXPECT_EQ(g.g_backlog_arr.size(), 1u);
}

TEST_F(RemarkTest, HerThirdShoutOrAWildHeartMakesHerFeelLikeABeast) {
    for (int shout = 1; shout <= 2; ++shout) EXPECT_TRUE(events::ev判定_叫び時(g).empty());
    EXPECT_FALSE(events::ev判定_叫び時(g).empty());
    EXPECT_TRUE(g.g_object.叫び時キャンセル無しflag);

    g.g_ev.e10 = {};
    // The chain was just emptied, so this is a first shout, and the strength of 野性 must bring the
    // remark in place of the count.
    g.g_感情強度obj.野性 = 15;
    EXPECT_FALSE(events::ev判定_叫び時(g).empty());
}

}  // namespace
