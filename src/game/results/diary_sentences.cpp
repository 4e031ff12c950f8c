/*
 * Turns diary records into lines of Japanese text. For each record, 日記作成 writes the day and hour
 * and calls sentence_of, which finds the table row whose kinds hold the record's a_id. That row's
 * beginning function builds the variable words from the record, and its fixed ending completes
 * them. A number that the record lacks is looked up as `absent`, so an incomplete record still
 * yields a line. The game state is only read, for names.
 */
#include "game/results/diary_sentences.h"

#include <span>

#include "base/list.h"
#include "base/number.h"
#include "base/text.h"
#include "game/core/game_root.h"
#include "game/core/tables/names.h"
#include "game/mind/emotion.h"
#include "game/results/result_texts.h"

namespace results {
namespace {

using base::cat;
using Record = DiaryActionRecord;

constexpr int absent = -1;  // in no table
constexpr int caused_by_food = 1;
constexpr int washed_with_item = 1;

struct Name {
    int number;
    std::string_view text;
};

// Matched against record.type, not record.id. Type 1 is left out because bath() then names the
// item she washed with.
constexpr Name bathing_places[] = {{0, "温泉"}, {2, "海"}, {3, "湖"}, {4, "湧き水"}, {5, "飲み水"}};
// Matched against record.id. The numbering is separate from that of bathing_places: 湧き水 is 3 here
// and 4 there, so the two tables can't be merged.
constexpr Name water_sources[] = {{1, "雨水"}, {2, "朝露"}, {3, "湧き水"}, {4, "湖"}, {5, "設備"}};

constexpr Name strategies[] = {
    {0, "方針なし"},       {1, "素材を優先して集める"}, {2, "食材を優先して集める"},
    {3, "狩猟に専念する"}, {4, "開拓に専念する"},
};

// These texts are whole sentences with their own punctuation, which is why the "do_ev" row has no
// ending.
constexpr Name story_events[] = {
    {10, "廃屋を見つけた。"},
    {20, "コロが仲間になった！"},
    {30, "コロが静かに息を引き取った。"},
    {40, "通信機で助けを呼んだ。"},
    {50, "島の財宝を手に入れた！"},
    {60, "金の王冠を手に入れた！"},
    {70, "レーダーを起動した！"},
    {80, "ソナーを起動した！"},
    {90, "海賊を1人ずつ駆逐していった。"},
    {100, "バトルロワイアルに勝利した！！"},
};

// An empty optional compares unequal to every number, so a missing number and an unlisted one both
// end in `unknown`. The scan goes by the stored number, not the position, so the tables may have
// gaps.
std::string named(std::span<const Name> names, std::optional<int> number) {
    for (const Name& name : names) {
        if (name.number == number) return std::string(name.text);
    }
    return std::string(unknown);
}

// The ways in which a sentence can begin.

std::string nothing(const GameRoot&, const Record&) {
    return "";
}

std::string item(const GameRoot& g, const Record& record) {
    return item_name(g, record.id.value_or(absent));
}

std::string animal(const GameRoot& g, const Record& record) {
    return animal_name(g, record.id.value_or(absent));
}

std::string terrain(const GameRoot&, const Record& record) {
    return name_in<Terrain>(core::地形データ, record.geo ? base::code(*record.geo) : absent);
}

// Takes no GameRoot and so can't stand in the sentence table itself; caught_cold and
// weather_and_terrain build on it.
std::string weather(const Record& record) {
    return name_in<Weather>(core::天気データ, record.weather.value_or(absent));
}

std::string water_quality(const GameRoot&, const Record& record) {
    return name_in<WaterQuality>(core::m_水質obj, record.id.value_or(absent));
}

std::string disaster(const GameRoot&, const Record& record) {
    return name_in<Disaster>(core::m災害id, record.id.value_or(absent));
}

std::string emotion(const GameRoot&, const Record& record) {
    const int number = record.feel.value_or(absent);
    // The range is checked before the cast, so a number outside the known emotions gives `unknown`
    // and never reaches emotion_name.
    if (number < base::code(Emotion::穏やか) || number > base::code(Emotion::覚醒))
        return std::string(unknown);
    return std::string(mind::emotion_name(Emotion{number}));
}

std::string story_girl(const GameRoot& g, const Record& record) {
    return story_girl_name(g, record.name_no.value_or(absent));
}

// With the table as a template argument, each instance is an ordinary function with the signature
// that Sentence::beginning expects. A lambda capturing the table wouldn't convert to that plain
// function pointer.
template <const auto& names>
std::string one_of(const GameRoot&, const Record& record) {
    return named(names, record.id);
}

// An item followed by `particle`, or other words when she did without one.
std::string item_or(const GameRoot& g, std::optional<ItemId> id, std::string_view particle,
                    std::string_view without) {
    // Zero means that she used nothing, while an empty optional means that the record doesn't say.
    // The empty one isn't equal to 0, so it takes the item branch and is looked up as `absent`.
    return id == 0 ? std::string(without) : cat(item_name(g, id.value_or(absent)), particle);
}

std::string weapon_and_prey(const GameRoot& g, const Record& record) {
    // The particle is empty because で follows in both cases: bare hands give 素手で and then the
    // animal's name.
    return cat(item_or(g, record.武器id, "", "素手"), "で", animal_name(g, record.動物id.value_or(absent)));
}

// Both halves are adverbial phrases that lean on the row's ending. With both ids 0 the line reads
// 野ざらしで地べたに横になった。
std::string shelter_and_bed(const GameRoot& g, const Record& record) {
    return item_or(g, record.she_id, "のもとで", "野ざらしで") +
           item_or(g, record.bed_id, "の上に", "地べたに");
}

// The type decides which field names the place. Type 1 reads the item from record.id; any other
// type is itself the number of the place, so type 2 gives 海で体を洗った。
std::string bath(const GameRoot& g, const Record& record) {
    return record.type == washed_with_item ? item(g, record) : named(bathing_places, record.type);
}

std::string weather_and_terrain(const GameRoot& g, const Record& record) {
    return cat(weather(record), "の日に", terrain(g, record));
}

std::string amount_of_water(const GameRoot&, const Record& record) {
    return record.量 ? cat("水を", *record.量) : cat("水を", unknown);
}

// Illnesses, ambushes and the toilet make whole sentences of their own.

std::string caught_cold(const Record& record) {
    // Without a time band the day alone is named, so the phrase changes from "の" plus the band to
    // "の日に".
    if (!record.時間帯id) return cat(weather(record), "の日に風邪を引いた。");
    return cat(weather(record), "の", name_in<TimeBand>(core::m_時間帯, *record.時間帯id),
               "に風邪を引いた。");
}

// record.a_id2 picks the illness. For "di_ha" and "di_po", record.reason then decides whether
// record.id is an item she ate or an animal she fought, so the same number is read from different
// tables. An unlisted illness gives an empty text.
std::string illness(const GameRoot& g, const Record& record) {
    const std::string& kind = record.a_id2;
    const auto from_food_or_fight = [&](std::string_view food, std::string_view fight) {
        return record.reason == caused_by_food ? cat(item(g, record), food) : cat(animal(g, record), fight);
    };
    // The stomach aches need an id to name their cause. Without one, no later test matches either
    // and the text stays empty.
    if (kind == "di_st" && record.id) return cat(item(g, record), "を食べて腹痛になった。");
    if (kind == "di_st2" && record.id) return cat(water_quality(g, record), "を飲んで腹痛になった。");
    if (kind == "di_co") return caught_cold(record);
    if (kind == "di_ha")
        return from_food_or_fight("を食べて幻覚症状になった。", "との戦いで幻覚症状になった。");
    if (kind == "di_po") return from_food_or_fight("を食べて毒に侵された。", "との戦いで毒に侵された。");
    return "";
}

// The moment of the attack comes from record.a_id2 and the attacker from record.id. An unlisted
// moment gives an empty text.
std::string ambush(const GameRoot& g, const Record& record) {
    constexpr std::pair<std::string_view, std::string_view> moments[] = {
        {"su_sl", "睡眠中に"}, {"su_ba", "洗体中に"}, {"su_to", "トイレ中に"}, {"su_dr", "水飲み中に"}};
    for (const auto& [kind, moment] : moments) {
        if (record.a_id2 == kind) return cat(moment, animal(g, record), "に襲われた！");
    }
    return "";
}

std::string toilet(const GameRoot& g, const Record& record) {
    return item_or(g, record.id, "で用を足した。", "その場で用を足した。");
}

// One row of the table. `beginning` is called without a null check, so a row with no variable
// words must use `nothing`. An `ending` that is left out is an empty view, for beginnings that
// supply the whole sentence.
struct Sentence {
    std::vector<std::string_view> kinds;
    std::string (*beginning)(const GameRoot&, const Record&);
    std::string_view ending;
};

// The particle after the variable words belongs to the ending, so one beginning can serve many
// rows: `terrain` is followed by で, に or の. Each kind stands in one row, so the order of rows
// doesn't affect the result.
const Sentence sentences[] = {
    {{"do_strat"}, one_of<strategies>, "方針を立てた。"},
    {{"do_ev"}, one_of<story_events>},
    {{"ev_ba"}, animal, "を仕留めた。"},
    {{"jk_feel"}, emotion, "状態になった。"},
    {{"bat_ba"}, weapon_and_prey, "を仕留めた。"},
    {{"di"}, illness},
    {{"do_ba"}, bath, "で体を洗った。"},
    {{"ge_ei"}, item, "を手に入れた。"},
    {{"ge_ri"}, item, "を手に入れた！"},
    {{"ac_cry"}, weather_and_terrain, "で叫んでまわった。"},
    {{"fi_sp"}, terrain, "で湧き水を見つけた！"},
    {{"fi_la"}, terrain, "で湖を見つけた！"},
    {{"fi_ho"}, terrain, "で間欠泉を見つけた！"},
    {{"sl_ca"}, nothing, "ケーキの夢を見た。"},
    {{"fi_an"}, nothing, "遺跡を発見した！"},
    {{"sl_tr"}, nothing, "修学旅行の夢を見た。"},
    {{"ex_long"}, terrain, "に長期滞在した。"},
    {{"ma_she"}, item, "を建てた。"},
    {{"ma_ar", "ma_de", "ma_fto", "ma_fsh", "ma_ftool", "ma_bu", "ma_tr", "ma_co1", "ma_co2", "ma_co3",
      "ma_fu", "ma_mi", "ma_wa"},
     item,
     "を作った。"},
    {{"ma_mtr", "ma_co", "ma_mar"}, item, "を量産した。"},
    {{"ma_ho"}, nothing, "温泉を作った。"},
    {{"ma_hotspring"}, nothing, "温泉設備を作った。"},
    {{"do_fish"}, nothing, "釣りに興じた。"},
    {{"do_mo"}, nothing, "獲物を求めて移動した。"},
    {{"do_cry"}, nothing, "叫び声をあげた。"},
    {{"do_cry2"}, nothing, "おたけびをあげた！！"},
    {{"do_eat"}, item, "を食べた。"},
    {{"do_drink"}, amount_of_water, "くらい飲んだ。"},
    {{"do_bat"}, animal, "を打ちのめした！"},
    {{"do_es"}, animal, "から逃げだした！"},
    {{"do_sl"}, shelter_and_bed, "横になった。"},
    {{"do_to"}, toilet},
    {{"do_to2"}, nothing, "我慢できずその場で用を足した。"},
    {{"do_stu"}, terrain, "でつまずいた。"},
    {{"su"}, ambush},
    {{"do_dr"}, one_of<water_sources>, "から水を集めた。"},
    {{"oc_dis"}, disaster, "が発生した！"},
    {{"ex_lv2"}, terrain, "の踏破率が中になった！"},
    {{"ex_lv3"}, terrain, "の踏破率が高になった！！"},
    {{"ev_jk"}, story_girl, "に引導を渡した！！"},
};

// The first row that lists the kind wins. An unknown kind gives an empty text, and 日記作成 still
// writes its line with the day and hour.
std::string sentence_of(const GameRoot& g, const Record& record) {
    for (const Sentence& sentence : sentences) {
        if (base::contains(sentence.kinds, record.a_id))
            return cat(sentence.beginning(g, record), sentence.ending);
    }
    return "";
}

}  // namespace

std::string 日記作成(const GameRoot& g, const std::vector<DiaryActionRecord>& diary) {
    std::vector<std::string> lines;
    int previous_day = 0;
    for (const Record& record : diary) {
        // The day is written when it differs from that of the record just before, so the records
        // must come in order of time. Days 1, 1, 2 are headed "1日目 ", " " and "2日目 ".
        const std::string day = record.day == previous_day ? " " : cat(record.day, "日目 ");
        // A long stay spans many hours, so its line names none.
        const std::string hour = record.a_id == "ex_long" ? "" : cat(record.時間, "時頃 ");
        lines.push_back(cat(day, hour, sentence_of(g, record)));
        previous_day = record.day;
    }
    return base::join(lines, "\n");
}

}  // namespace results
