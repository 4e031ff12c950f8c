/*
 * Checks what passing time does to a run: the clock, midnight, day and night, warmth, the heart,
 * enemies, the weather and how hot or cold it feels. Most clock tests put a state into g, advance
 * it with 時間加算 and look at g or the screen, while the Sky tests call the weather and temperature
 * functions directly. A run begins on day 1 at noon, and the expected times are counted from
 * there. Where a result depends on chance, the dice are fixed first.
 */
#include "game/turn/clock.h"

#include "base/number.h"
#include "base/text.h"
#include "game/core/game_time.h"
#include "game/core/run_reset.h"
#include "game/turn/temperature.h"
#include "game/turn/weather.h"
#include "game/world/island.h"
#include "game/world/scenery.h"
#include "tests/support/fixture.h"

namespace {

class Clock : public RunTest {
protected:
    void set_time(int day, int hour, int minute) {
        g.日数 = day;
        g.時間 = hour;
        g.分 = minute;
    }
    TimeTriplet now() const { return {g.日数, g.時間, g.分}; }
    // The frame of the sky behind a place: "day" with its sun, or "night" with the moon.
    std::string sky_of(Terrain place) { return std::string(element(sky_path(place)).label()); }
    static std::string sky_path(Terrain place) {
        // The path holds for a place that isn't on screen too, so tests can look at a sky before
        // she gets there.
        return base::cat("win_main.mc_bkg.mc", base::code(place), ".sky");
    }
};

TEST_F(Clock, RunsTheDayChangeAtEveryMidnight) {
    g.今の地形 = Terrain::forest;
    g.g_称号関連obj.t飲食超過量 = 12;
    g.g_diary_obj.treccry = 3;
    // The display lasts two days, so the two midnights below are just enough to empty the list.
    g.g_開示new表示obj = {.表示期間 = 2, .製作 = {.道具 = {1}, .装備 = {}, .設備 = {}}, .料理 = {}};
    const double loneliness = g.g_感情強度obj.孤独;

    // 3000 minutes are 50 hours, from day 1 at noon to day 3 at 14:00. That crosses two midnights
    // in one call, and the day change must run for both: mori_days counts 2.
    turn::時間加算(g, 3000);

    EXPECT_EQ(now(), (TimeTriplet{3, 14, 0}));
    EXPECT_EQ(g.g_称号関連obj.mori_days, 2);
    // The first midnight moves the day's 12 into the total. It is still 12 after the second, so
    // one day's amount isn't counted twice.
    EXPECT_EQ(g.g_称号関連obj.飲食超過量, 12);
    EXPECT_EQ(g.g_diary_obj.treccry, 0);
    EXPECT_TRUE(g.g_開示new表示obj.製作.道具.empty());
    EXPECT_GT(g.g_感情強度obj.孤独, loneliness);
}

TEST_F(Clock, HerMoodStretchesTimeUnlessSheSleeps) {
    // 22 minutes times 1.4 is 30.8, which becomes 31 on the clock and in the time counted for her
    // mood.
    g.g_感情効果obj.所要時間 = 1.4;
    turn::時間加算(g, 22);
    EXPECT_EQ(now(), (TimeTriplet{1, 12, 31}));
    EXPECT_EQ(g.g_object.経過時間_感情用, 31);

    // With sleeping time set, the factor is left out: 12:31 plus 22 is 12:53.
    g.g_object.睡眠時間 = 22;
    turn::時間加算(g, 22);
    EXPECT_EQ(now(), (TimeTriplet{1, 12, 53}));
}

TEST_F(Clock, NightDarkensTheSceneFromTenToFour) {
    set_time(1, 21, 50);
    // 21:50 plus 20 minutes is 22:10, past the start of the night at ten.
    turn::時間加算(g, 20);
    EXPECT_EQ(g.g_時間帯, TimeBand::night);
    EXPECT_EQ(element("win_main.mc_bkg").tint(), stage::Tint::brightness(0.62));
    EXPECT_TRUE(on_screen(sky_path(Terrain::grassland)));
    EXPECT_EQ(sky_of(Terrain::grassland), "night");
    EXPECT_EQ(sky_of(Terrain::beach), "night") << "where she arrives later";

    // 349 minutes after 22:10 is 3:59, the last minute of the night. One more makes it four
    // o'clock and day.
    turn::時間加算(g, 349);
    EXPECT_EQ(g.g_時間帯, TimeBand::night);
    turn::時間加算(g, 1);
    EXPECT_EQ(g.g_時間帯, TimeBand::day);
    EXPECT_EQ(element("win_main.mc_bkg").tint(), stage::Tint{});
    EXPECT_EQ(sky_of(Terrain::grassland), "day");
    EXPECT_EQ(sky_of(Terrain::beach), "day");
}

// However the time band was reached, a place that is shown is drawn under its sky.
TEST_F(Clock, APlaceIsShownUnderTheSkyOfTheBand) {
    // Night comes twice so that each place is also shown again after it was drawn by day. The band
    // is set by hand, so no passing of time has changed the skies: 背景表示 itself must do it.
    for (const TimeBand band : {TimeBand::night, TimeBand::day, TimeBand::night}) {
        g.g_時間帯 = band;
        for (const Terrain place : {Terrain::beach, Terrain::forest, Terrain::landing}) {
            world::背景表示(g, place);
            EXPECT_EQ(sky_of(place), band == TimeBand::night ? "night" : "day") << base::code(place);
        }
    }
}

TEST_F(Clock, ANewRunAfterANightBeginsUnderTheDaySky) {
    set_time(1, 21, 50);
    turn::時間加算(g, 20);
    ASSERT_EQ(element("win_main.mc_bkg").tint(), stage::Tint::brightness(0.62));

    // The run is abandoned at night, so the band, the dark tint and the sky would carry over into
    // the next one unless they are reset on the way.
    core::init(g, core::InitStatus::back_to_title);
    start_run();
    EXPECT_EQ(g.g_時間帯, TimeBand::day);
    EXPECT_EQ(element("win_main.mc_bkg").tint(), stage::Tint{});
    EXPECT_EQ(sky_of(Terrain::grassland), "day");
}

TEST_F(Clock, AChillWaitsForTheWarmthOfAMealToPass) {
    g.g_飲食温まり = {.lv = 1, .分 = 30};
    g.g_飲食寒さ = {.lv = 1, .分 = 50};
    // The 40 minutes use up the 30 of warmth, and the 10 left over are not taken from the chill,
    // which keeps its 50. From now on the chill's icon is the one shown.
    turn::時間加算(g, 40);
    EXPECT_EQ(g.g_飲食温まり.分, 0);
    EXPECT_EQ(g.g_飲食寒さ.分, 50);
    EXPECT_FALSE(on_screen("win_main.mc_mainstat.ic_temp_up"));
    EXPECT_TRUE(on_screen("win_main.mc_mainstat.ic_temp_down"));
}

TEST_F(Clock, TheHeartMendsAfterItsWait) {
    struct Case {
        Emotion emotion;
        int wait, minutes, wait_after, gain;
    };
    // Time spent on the wait earns nothing, even when some is left over: 60 minutes end a wait of
    // 5 without a gain. 退屈 slows both parts: 21 minutes take 11 off the wait, and 90 minutes give
    // 2 where 穏やか gives 3. Below 10 minutes there is no gain.
    for (const Case& c : {Case{Emotion::穏やか, 5, 60, 0, 0}, Case{Emotion::退屈, 50, 21, 39, 0},
                          Case{Emotion::穏やか, 0, 9, 0, 0}, Case{Emotion::穏やか, 0, 10, 0, 1},
                          Case{Emotion::穏やか, 0, 90, 0, 3}, Case{Emotion::退屈, 0, 90, 0, 2}}) {
        // Mood, heart and wait are set anew for each case, but the clock runs on. The cases ask
        // for 280 minutes in all, so from noon no midnight falls among them.
        g.感情 = c.emotion;
        g.g_kokoro = 50;
        g.g_kokoro_wait = c.wait;
        turn::時間加算(g, c.minutes);
        EXPECT_EQ(g.g_kokoro_wait, c.wait_after) << c.minutes;
        EXPECT_EQ(g.g_kokoro, 50 + c.gain) << c.minutes;
    }
}

TEST_F(Clock, EnemiesGrowStrongerLateInARun) {
    struct Case {
        bool hard;
        int day, strength;
    };
    // Normally day 81 gives 1 and day 91 gives 2, a step of ten days. In hard mode the steps are
    // day 11 and day 16, five days apart. At that pace day 900 would reach 178, but the strength
    // stops at 100.
    for (const Case& c : {Case{false, 20, 0}, Case{false, 80, 0}, Case{false, 81, 1}, Case{false, 91, 2},
                          Case{true, 11, 1}, Case{true, 16, 2}, Case{true, 900, 100}}) {
        g.g_gameinfo.hard_mode = c.hard;
        g.日数 = c.day;
        turn::update_enemy_strength(g);
        EXPECT_EQ(g.敵強化値, c.strength) << c.day;
    }
}

TEST_F(Clock, AClearMorningAfterRainMayBringARainbow) {
    g.天候 = Weather::rain;
    // The provisional weather is what the coming midnight draws from, so rain turning clear is
    // prepared here and the lowest roll does the rest.
    g.g_仮の天候 = Weather::clear;
    dice.always = 0;
    turn::時間加算(g, 12 * 60);
    // Twelve hours from noon is the midnight into day 2, and the rainbow is set for 4:01 that
    // morning. The next midnight takes it back to 0.
    EXPECT_EQ(g.g_虹時間, core::日時分を分に(2, 4, 1));

    turn::時間加算(g, 24 * 60);
    EXPECT_EQ(g.g_虹時間, 0);
}

using Sky = RunTest;

TEST_F(Sky, TheForecastAndTheCellsFacilitiesBiasTheDraw) {
    struct Case {
        int rain_makers;
        Weather forecast;
        int roll;
        Weather today;
    };
    using enum Weather;
    // Under a cloudy forecast rolls up to 30 are sunny, 31 to 85 cloudy, and 86 is already rain.
    // Twelve rain makers turn a clear forecast to rain from 36 on.
    for (const Case& c : {Case{0, cloudy, 30, sunny}, Case{0, cloudy, 31, cloudy},
                          Case{0, cloudy, 85, cloudy}, Case{0, cloudy, 86, rain}, Case{12, clear, 35, clear},
                          Case{12, clear, 36, rain}, Case{12, rain, 1, rain}}) {
        g.設置物リスト[world::here_id(g)].assign(c.rain_makers, {.id = 136, .耐久 = 10});
        g.g_仮の天候 = c.forecast;
        // The forecast for the next day depends on the fixed 16 and not on c.roll: it is clear
        // without rain makers and rain with twelve, whatever today becomes.
        dice.roll(16, 100).roll(c.roll, 100);
        turn::天候設定(g);
        EXPECT_EQ(g.天候, c.today) << c.roll;
        EXPECT_EQ(g.g_仮の天候, c.rain_makers > 0 ? rain : clear);
    }
}

TEST_F(Sky, ClearDaysAddUpUntilAStormForcesRain) {
    dice.always = 0;
    // Three draws leave the count at 2, the value from which the disaster tests seed a drought.
    for (int day = 0; day < 3; ++day) turn::天候設定(g);
    EXPECT_EQ(g.日照りフラグ, 2);

    g.災害 = Disaster::storm;
    // The dice are still at their lowest, which has just given dry days, so the rain comes from
    // the storm alone. It also ends the dry spell.
    turn::天候設定(g);
    EXPECT_EQ(g.天候, Weather::rain);
    EXPECT_EQ(g.日照りフラグ, 0);
}

TEST_F(Sky, TemperatureFollowsWeatherHourAndPlace) {
    struct Case {
        Weather weather;
        TimeBand band;
        Terrain terrain;
        Disaster disaster;
        int felt;
        const char* name;
    };
    using enum Weather;
    constexpr auto day = TimeBand::day, night = TimeBand::night;
    // A clear beach feels 3 by day and -3 by night, and a drought adds one degree, enough to go
    // from 暑 to 極暑. Cold adds up in the same way to -10 for ruins in a stormy, rainy night.
    for (const Case& c : {Case{sunny, day, Terrain::grassland, Disaster::none, 1, "快適"},
                          Case{clear, day, Terrain::beach, Disaster::none, 3, "暑"},
                          Case{clear, day, Terrain::beach, Disaster::drought, 4, "極暑"},
                          Case{clear, day, Terrain::ruins, Disaster::none, -1, "涼"},
                          Case{rain, day, Terrain::forest, Disaster::none, -1, "涼"},
                          Case{clear, night, Terrain::beach, Disaster::none, -3, "寒"},
                          Case{rain, night, Terrain::ruins, Disaster::storm, -10, "極寒"}}) {
        g.天候 = c.weather;
        g.g_時間帯 = c.band;
        g.今の地形 = c.terrain;
        g.災害 = c.disaster;
        // The calculation must come before the display, which shows the name for the stored
        // result.
        turn::温度算出(g);
        turn::温度表示(g);
        EXPECT_EQ(g.g_温度arr.felt, c.felt);
        EXPECT_EQ(text("win_main.mc_mainstat.ic_temp.tf_name"), c.name);
    }
}

TEST_F(Sky, ShelterAndFireMakeCampAndBathBearable) {
    // Finds the first item in the master with the wanted level of one trait, so the cases needn't
    // name item ids. Level 0 gives id 0, which stands for no facility.
    const auto of_level = [this](int FacilityTraits::*kind, int level) {
        for (const ItemMasterRecord& item : g.アイテムマスタ.all()) {
            if (level > 0 && item.*kind == level) return item.id;
        }
        return 0;
    };
    struct Case {
        Weather weather;
        Temperature outside;
        int shelter, fire, camp, bath;
    };
    constexpr Temperature mild{}, hot{.warmth = 4}, wet{.cold = 3, .wetness = 2, .clothing = 2};
    // In the rain a fire of level 3 without shelter leaves the camp at -2, the same as no fire,
    // but lifts the bath from -4 to -3. Shelter 7 with a fire of level 1 brings the camp to 2 and
    // does nothing for the bath.
    for (const Case& c : {Case{Weather::cloudy, mild, 0, 1, 2, 1}, Case{Weather::cloudy, mild, 0, 3, 0, 2},
                          Case{Weather::clear, hot, 4, 0, 2, 4}, Case{Weather::rain, wet, 0, 0, -2, -4},
                          Case{Weather::rain, wet, 0, 3, -2, -3}, Case{Weather::rain, wet, 7, 1, 2, -4}}) {
        g.天候 = c.weather;
        g.g_温度arr = c.outside;
        g.g_使用設備obj.シェルター.id = of_level(&FacilityTraits::シェルター, c.shelter);
        g.g_使用設備obj.たき火.id = of_level(&FacilityTraits::たき火, c.fire);
        EXPECT_EQ(turn::拠点温度算出(g), c.camp) << c.shelter << " " << c.fire;
        EXPECT_EQ(turn::入浴温度算出(g), c.bath) << c.shelter << " " << c.fire;
    }
}

}  // namespace
