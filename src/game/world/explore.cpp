/*
 * Runs one explore action from the passing of time to the meeting, gathering every page in a
 * single Script that is played at the end. Time and exertion come first, so collapse is judged on
 * her strength after the effort. A collapse or a story event ends the action early; otherwise the
 * land, the length of the stay, the weather and the meeting follow in turn.
 */
#include "game/world/explore.h"

#include <utility>

#include "base/number.h"
#include "game/core/dice.h"
#include "game/core/game_root.h"
#include "game/core/game_time.h"
#include "game/core/tables/tuning.h"
#include "game/events/judgements.h"
#include "game/mind/diary_log.h"
#include "game/results/action_score.h"
#include "game/turn/clock.h"
#include "game/turn/illness.h"
#include "game/turn/status.h"
#include "game/ui/message.h"
#include "game/world/birds.h"
#include "game/world/exploration.h"
#include "game/world/facilities.h"
#include "game/world/meetings.h"
#include "game/world/reveal.h"
#include "game/world/revival.h"
#include "game/world/sky.h"
#include "game/world/special_terrain.h"

namespace world {
namespace {

constexpr int exhausted_exploring = 14;
constexpr double forgotten_elsewhere = 0.5;
constexpr int long_stay = 3 * core::minutes_per_day;
constexpr int after_a_sneeze = -100;

int duration(const GameRoot& g) {
    const double saved = core::m_見晴obj.探索cost減p[level_in_use(g, FacilityKind::見晴台)];
    return g.g_ex_time - base::ceil_int(g.g_ex_time * saved);
}

void learn_the_land(GameRoot& g, Script& script) {
    script.append(探索度加算(g, core::m_探索度関連単位.増加)).page_break();
    探索度減算(g, forgotten_elsewhere);
    script.append(周囲地形チェック_到着後数歩(g)).page_break();
    script.append(特殊地形チェック(g)).page_break();
    script.append(周囲地形チェック_到着後数歩_山(g)).page_break();
}

// The diary entry is written only by the call that carries the stay across the three-day mark, so
// the old time must be compared before the minutes are added.
void 長期滞在チェック(GameRoot& g, int minutes) {
    const bool was_short = g.g_滞在時間 < long_stay;
    g.g_滞在時間 += minutes;
    if (was_short && g.g_滞在時間 >= long_stay) mind::rec(g, "ex_long");
}

// A sneeze warns that a cold has become possible. Mostly it gives the empty text.
std::string sneeze(GameRoot& g) {
    const bool chilled = g.風邪確率 >= 0;
    if (chilled && g.くしゃみ > 0 && core::chance(g, 30)) {
        g.くしゃみ = after_a_sneeze;
        return core::rnd(g, 2) == 1 ? "「くしょん！」" : "「へっくし！」";
    }
    // The counter has to be above 0 before she can sneeze. From -100, steps of at most 50 need at
    // least three calls to bring it there.
    g.くしゃみ += core::rnd(g, chilled ? 50 : 30);
    return {};
}

void feel_the_weather(GameRoot& g, Script& script) {
    if (turn::風邪値増減(g, turn::Exposure::探索)) turn::病気発生判定(g, Illness::cold);
    script.append(ch_umb(g));
    script.say(sneeze(g));
}

void explore(GameRoot& g, Script& script) {
    ++g.g_enc_key;
    const int minutes = duration(g);
    turn::時間加算(g, minutes);
    turn::ステ減少(g, turn::Exertion::探索);
    script.command("%p", "探索");
    results::zscore(g, results::ScoredAction::探索);
    if (g.体力 <= 0) {
        collapse_exhausted(g, script, exhausted_exploring);
        return;
    }
    // A story replaces the rest of the action: the cell's degree, the stay time and the weather
    // effects are left as they were, and there is no meeting.
    if (const Script story = events::ev判定_探索時(g); !story.empty()) {
        script.append(story);
        return;
    }

    // Judged here, ahead of the steps that change the land and her health, but its pages are added
    // only after theirs.
    const Script rainbow = 虹発見判定(g, minutes);
    learn_the_land(g, script);
    長期滞在チェック(g, minutes);
    feel_the_weather(g, script);
    script.append(rainbow);
    turn::wear_off(g, 1);
    prepare_meeting(g, script);
    script.append(鳥加入(g));
    meet(g, script, Roaming::exploring);
}

}  // namespace

void 探索(GameRoot& g) {
    core::begin_action(g);
    Script script;
    explore(g, script);
    ui::play_script(g, std::move(script));
}

std::string 野生化改善チェック(GameRoot& g, Handiwork work) {
    // The even chance is rolled for crafting only; cooking gives the line every time while she is
    // wild.
    if (g.感情 != Emotion::野生化 || (work == Handiwork::craft && !core::chance(g, 50))) return {};
    return g.名前 + "は忘れていた何かを思い出しかけた。";
}

}  // namespace world
