/*
 * Decides whether thunder, storm winds, a tidal wave or a slide hits the heroine, and plays out
 * the hit. The `check_` functions watch the clock, the terrain and the scene, while the strikes
 * take stamina, let `dies` settle between death and a charm, and then damage facilities or set her
 * down on another cell. Pages are appended to the caller's script, and the returned `Aftermath`
 * tells it whether further checks may follow. Flags in `g_object` carry the rest of the outcome,
 * such as a forced move or a finished run.
 */
#include "game/turn/disaster_blows.h"

#include <algorithm>
#include <array>

#include "base/list.h"
#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/grid.h"
#include "game/core/tables/ids.h"
#include "game/core/tables/names.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/turn/clock.h"
#include "game/turn/disaster.h"
#include "game/turn/scene.h"
#include "game/turn/status.h"
#include "game/world/encounters.h"
#include "game/world/facilities.h"
#include "game/world/facility_wear.h"
#include "game/world/inventory.h"
#include "game/world/island.h"
#include "game/world/map_screen.h"
#include "game/world/reveal.h"
#include "game/world/revival.h"

namespace turn {
namespace {

using core::rnd;

namespace end {
constexpr int tidal_wave = 21;
constexpr int landslide = 33;
constexpr int landslip = 34;
constexpr int lightning = 35;
constexpr int thrown_down = 36;
constexpr int blown_to_sea = 37;
}  // namespace end

// One line that begins with her name.
Script about_her(const GameRoot& g, const char* rest) {
    return Script().page(g.名前 + rest);
}

// Expects the damage to be taken already. False covers two cases, stamina left or a charm spent,
// so a caller that gets false goes on with a living heroine. The two texts serve the death and the
// collapse before a revival.
bool dies(GameRoot& g, Script& script, int end_id, const char* last_words, const char* collapse) {
    if (g.体力 > 0) return false;
    return world::die_or_revive(g, script, end_id, about_her(g, last_words), about_her(g, collapse)) ==
           world::Fate::died;
}

// No charm saves her from these.
void die_outright(GameRoot& g, Script& script, int end_id, const Script& last_words) {
    // No damage is drawn on the paths that lead here, so stamina is set to 0 by hand.
    g.体力 = 0;
    script.append(world::death_pages(g, end_id, last_words));
}

bool asleep_in_cave(const GameRoot& g) {
    return g.g_使用設備obj.シェルター.id == core::m_横穴idデータ && g.g_object.睡眠中特殊災害flag;
}

// Forest, ruins and mountain cover her as well as a shelter does.
bool out_in_the_open(const GameRoot& g) {
    return base::is_one_of(g.今の地形, Terrain::landing, Terrain::grassland, Terrain::beach) &&
           !g.g_object.inシェルター;
}

void wreck_facilities(GameRoot& g, Script& script, int chance, int greatest_loss) {
    script.append(
        broken_facility_line(g, world::耐久減少_災害(g, chance, greatest_loss), "が損壊しました。"));
    // The facility she is using may be among those that just broke, so it is checked again after
    // the damage.
    world::使用設備チェック(g);
}

// Sets her down on another cell, which ends any journey, and returns the pages of her arrival.
Script carry_to(GameRoot& g, Cell cell) {
    change_scene(g, Scene::main);
    g.g_scene = Whereabouts::at_cell;
    g.g_object.特殊災害 = true;
    g.win_main["mc_mainstat.mc_exp1"].hide();

    world::enter_cell(g, cell);
    world::draw_map(g);
    world::使用設備チェック(g);
    world::reload_pre_inv(g);
    const Script story = events::ev判定_到着時(g);
    world::end_stay(g);
    world::エンカウント更新(g, world::PoolTrigger::移動先到着);
    if (g.今の地形 == Terrain::ruins) mind::rec(g, "fi_an", {.weather = base::code(g.天候)});

    // By now she has already moved. Only the pages are held back, so that the caller can first
    // tell how she got there.
    Script arrival;
    arrival.page_break().say(std::string(core::地形表現データ[g.今の地形]));
    if (g.今の地形 == Terrain::mountain) arrival.say(world::周囲地形チェック_山到着時(g));
    return arrival.page_break().append(story).command("co", "到着");
}

Aftermath strike_tidal_wave(GameRoot& g, Script& script) {
    constexpr const char* swallowed = "は地震によって発生した津波に飲みこまれてしまった！";
    // The barriers scale the whole blow: a draw of 101 gives 200, and a share of 0.5 leaves 100.
    体力減少(g, base::floor_int((99 + rnd(g, 199)) * (1 - 津波の被害低下割合(g))));
    script.say({"遠くから轟音が聞こえる。", "振り向くと水の壁がこちらにせまってくる！！"});
    script.command("d0", "津波").page("「きゃぁあああぁぁぁぁ！！」");
    if (g.体力 > 0)
        script.append(about_her(g, "は地震によって発生した津波から何とか生還した。"))
            .command("fe", "_大災害");
    if (dies(g, script, end::tidal_wave, swallowed, swallowed)) return Aftermath::stop;
    // Reached both by a survivor and by one whom a charm brought back, so the facilities suffer in
    // either case.
    wreck_facilities(g, script, 100, 60);
    return Aftermath::go_on;
}

Aftermath strike_lightning(GameRoot& g, Script& script) {
    constexpr const char* charred = "は丸焦げになった。";
    g.g_雷hit_p = 0;
    // `struck` matches neither branch of `check_thunder`, so one thunderstorm hits her at most
    // once, yet its end time still runs and closes it.
    g.g_雷フラグ = Thunder::struck;
    体力減少(g, 50 + rnd(g, 101));
    script.command("d0", "落雷").say({"「っ！！」", "突然、雷が落ち" + g.名前 + "の全身に電流が走った！！"});
    if (g.体力 > 0) {
        script.command("fe", "_大災害");
        return Aftermath::go_on;
    }
    if (dies(g, script, end::lightning, charred, charred)) g.g_object.mes終了 = true;
    // Stops after a revival too, so the storm winds cannot follow in the same round.
    return Aftermath::stop;
}

// She loses half of one kind of the light things that she carries loose.
void drop_belongings(GameRoot& g, Script& script) {
    std::vector<ItemId> loose;
    for (const ItemMasterRecord& item : g.アイテムマスタ.all()) {
        if (base::is_one_of(item.ic_type, 10, 60) && world::count_of(g, item.id) > 0)
            loose.push_back(item.id);
    }
    if (loose.empty()) return;
    const ItemId dropped = core::pick(g, loose);
    // Rounded up, so of five she loses three, and a single one is lost altogether.
    world::add_count(g, dropped, -base::ceil_int(world::count_of(g, dropped) * 0.5));
    script.page("持ち物をいくつか落としてしまった。");
}

void blow_out_to_sea(GameRoot& g, Script& script) {
    Script last_words;
    last_words.page("浜辺に近いところにいたため、暴風により海上に飛ばされてしまった！");
    last_words.command("da", "_災害ダメージ").append(about_her(g, "は海の藻屑となった…"));
    script.command("d0", "嵐5");
    die_outright(g, script, end::blown_to_sea, last_words);
}

Aftermath blow_away(GameRoot& g, Script& script) {
    script.page({"「いやぁぁ！！」", g.名前 + "は暴風に吸い込まれ上空に巻き上げられた！！"});
    script.command("d0", "嵐3").page("「きゃっ！！」");
    // `check_storm_winds` dropped the wind's time when it raised this flag, so lowering it keeps
    // the same storm from lifting her twice.
    g.g_飛ばされflag = false;
    g.g_object.特殊災害 = true;
    Cell landing = world::here(g);
    // Each axis moves by -3 to 2: a draw of 0 takes her three cells back, 5 two cells forward, and
    // 3 leaves it unchanged. With 3 on both she comes down where she stood.
    landing.x += rnd(g, 6) - 3;
    landing.y += rnd(g, 6) - 3;
    g.g_object.嵐海上 = !core::on_island(landing.x, landing.y);
    // Beyond the island she is lost at once, before any damage is drawn, and a charm is not asked
    // for.
    if (g.g_object.嵐海上) {
        blow_out_to_sea(g, script);
        return Aftermath::stop;
    }

    体力減少(g, 100 + rnd(g, 100));
    if (g.体力 <= 0) {
        // A charm brings her back where she stood.
        dies(g, script, end::thrown_down, "は地面にたたきつけられ全身を強く打った。",
             "は地面にたたきつけられ全身を強く打った");
        return Aftermath::stop;
    }
    script.append(about_her(g, "は地上に落下したが何とか一命を取り留めた。")).command("fe", "_大災害");
    // Moves her now, but the arrival pages go in last, after the lines on the wind and on what she
    // dropped.
    const Script arrival = carry_to(g, landing);
    script.command("d0", "嵐4").say("暴風によりどこかに飛ばされたようだ。");
    drop_belongings(g, script);
    script.append(arrival);
    return Aftermath::go_on;
}

constexpr const char* buried = "はその場に生き埋めになってしまった。";

}  // namespace

Aftermath strike_landslide(GameRoot& g, Script& script) {
    script.command("d0", "土砂崩れ").say("前日の雨で緩んだ崖が突然崩れ、頭上から岩石が降ってきた！！");
    // Asleep in the cave she gets no damage roll and no charm; elsewhere the blow goes through
    // stamina and `dies`.
    if (asleep_in_cave(g)) {
        die_outright(g, script, end::landslide,
                     Script().page("横穴の中にいた" + g.名前 + "は逃げる間もなく生き埋めになってしまった。"));
    } else {
        // Takes 20 to 199, against 20 to 69 for a landslip, which carries her off instead.
        体力減少(g, 20 + rnd(g, 180));
        script.say("「きゃあ！」");
        if (!dies(g, script, end::landslide, buried, buried)) {
            wreck_facilities(g, script, 20, 50);
            return Aftermath::go_on;
        }
    }
    // Only deaths get here, in the cave or under the rocks; a survivor, revived or not, has
    // returned above.
    g.g_object.mes終了 = true;
    return Aftermath::stop;
}

Aftermath strike_landslip(GameRoot& g, Script& script) {
    script.command("d0", "地すべり")
        .say("前日の雨で緩んだ地面が突然崩れだし、" + g.名前 + "は土砂に流された！！");
    if (asleep_in_cave(g)) {
        die_outright(g, script, end::landslip,
                     Script().page("横穴の中にいた" + g.名前 + "は逃げる間もなく地面に埋もれてしまった。"));
        return Aftermath::stop;
    }
    体力減少(g, 20 + rnd(g, 50));
    script.say("「きゃあ！」");
    if (dies(g, script, end::landslip, "は地面に埋もれて二度と這い上がることはなかった。", buried)) {
        return Aftermath::stop;
    }
    wreck_facilities(g, script, 20, 40);

    // Mountains never lie on the coast, so every neighbour is on the island.
    static constexpr std::array<Cell, 4> slopes{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    // One step along a single axis, never diagonal: from (4, 7) the pick {0, -1} leads to (4, 6).
    const Cell slope = core::pick(g, slopes);
    const Script arrival = carry_to(g, {g.現在地x + slope.x, g.現在地y + slope.y});
    script.command("d0", "地すべり2").append(about_her(g, "は土石流によりどこかに流された。"));
    script.command("fe", "_大災害").append(arrival);
    return Aftermath::go_on;
}

Aftermath check_tidal_wave(GameRoot& g, Script& script) {
    if (!is_due(g, g.津波到達時間)) return Aftermath::go_on;
    // Used up before her place is looked at, so a wave that comes while she is travelling or off
    // the beach is gone for good, not put off.
    g.津波到達時間.reset();
    if (g.今の地形 != Terrain::beach || is_travelling(g)) return Aftermath::go_on;
    // During a battle the wave is only noted in the flag; the blow itself falls here in the main
    // scene alone.
    if (g.scene == Scene::battle) g.g_津波flag = true;
    return g.scene == Scene::main ? strike_tidal_wave(g, script) : Aftermath::go_on;
}

Aftermath check_thunder(GameRoot& g, Script& script) {
    // The round that announces the thunder never strikes, which leaves her one action to find
    // cover.
    if (g.g_雷フラグ == Thunder::scheduled && is_due(g, g.g_雷発生時間arr)) {
        g.g_雷発生時間arr.reset();
        g.g_雷フラグ = Thunder::thundering;
        script.command("d0", "雷");
        script.say({"雨が激しくなり、雷鳴が轟いている。", "「何か隠れられるようなところがあればいいけど…」"});
    } else if (g.g_雷フラグ == Thunder::thundering) {
        // Grows with each check, from 3 over 3.25 up to 5, and then falls back to 3. It also grows
        // while she is under cover.
        g.g_雷hit_p += 0.25;
        if (g.g_雷hit_p > 5) g.g_雷hit_p = 3;
        if (core::chance(g, g.g_雷hit_p) && out_in_the_open(g)) return strike_lightning(g, script);
    }
    return Aftermath::go_on;
}

Aftermath check_storm_winds(GameRoot& g, Script& script) {
    if (g.災害 != Disaster::storm || is_travelling(g)) return Aftermath::go_on;
    const bool at_its_heart = world::here_id(g) == g.g_嵐発生地点;
    if (at_its_heart && is_due(g, g.g_飛ばされ時間)) {
        script.command("d0", "嵐2");
        script.page({"「ひぃぃっ！！」", "体が宙に浮きそうなくらいの風が吹き荒れ始めた！！",
                     "「風が防げるようなところにいたほうがいいかも。」"});
        g.g_飛ばされflag = true;
        g.g_飛ばされ時間.reset();
    }
    // Not an alternative to the block above: the round that raises the flag can already lift her.
    if (!g.g_飛ばされflag || g.g_object.特殊災害禁止 || !out_in_the_open(g)) return Aftermath::go_on;
    // Awake, she must be in the cell where the storm began and also lose the roll. With the sleep
    // flag set, neither is needed, only open ground.
    const bool caught = (core::chance(g, 3) && at_its_heart) || g.g_object.睡眠中特殊災害flag;
    return caught ? blow_away(g, script) : Aftermath::go_on;
}

double 津波の被害低下割合(const GameRoot& g) {
    struct Barrier {
        ItemId id;
        double share;
        int still_counted;
    };
    // A fresh copy on each call, since the counts are used up below. One 264 and one 263 give 0.6;
    // a third 264 adds nothing, and two already reach the cap of 0.8.
    std::array<Barrier, 2> barriers{{{263, 0.1, 10}, {264, 0.5, 2}}};
    double share = 0;
    for (const PlacedFacility& placed : g.設置物リスト.at(world::here_id(g))) {
        for (Barrier& barrier : barriers) {
            if (barrier.id == placed.id && barrier.still_counted-- > 0) share += barrier.share;
        }
    }
    return std::min(share, 0.8);
}

}  // namespace turn
