// The state that mind/ owns: the heroine's emotions and heart, her strategy, and the records from
// which her title and her diary are made at the end of a run.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/state/codes.h"

// The numbers are those that the diary stores.
enum class Emotion {
    穏やか = 1,
    必死 = 2,
    ご機嫌 = 3,
    慎重 = 4,
    警戒 = 5,
    現実逃避 = 6,
    自暴自棄 = 7,
    退屈 = 8,
    夢見がち = 9,
    錯乱 = 10,
    寂しい = 11,
    野生化 = 12,
    無気力 = 13,
    集中 = 14,
    覚醒 = 15,
};

enum class Strategy { balance = 0, materials = 1, food = 2, hunting = 3, surveying = 4 };

template <class Value>
struct PerEmotion {
    std::array<Value, 15> values{};

    Value& operator[](Emotion emotion) { return values[static_cast<std::size_t>(emotion) - 1]; }
    const Value& operator[](Emotion emotion) const { return values[static_cast<std::size_t>(emotion) - 1]; }

    FIELDS(values)
};

// The nine scales beneath the emotions, kept to two decimals.
struct EmotionIntensities {
    double 穏やか = 0;
    double 必死 = 0;
    double 慎重 = 0;
    double 現実逃避 = 0;
    double 退屈 = 0;
    double 錯乱 = 0;
    double 孤独 = -10;
    double 野性 = -10;
    double 集中 = 0;

    FIELDS(穏やか, 必死, 慎重, 現実逃避, 退屈, 錯乱, 孤独, 野性, 集中)
};

// What the current emotion does to her. A negative 消費 multiplies the cost of an action by its size
// and a positive one adds that share of the meter; all the others are plain multipliers.
struct EmotionEffect {
    double 所要時間 = 1;
    double 体力消費 = 0;
    double 睡眠消費 = 0;
    double 衛生消費 = 0;
    double 潤い消費 = 0;
    double 腕力 = 1;
    double 敏捷性 = 1;
    double 器用さ = 1;
    double 料理の腕 = 1;
    double 探索度 = 1;
    double 発見率up = 1;
    double 入手数up = 1;
    double レアup = 1;
    double JK = 1;

    FIELDS(所要時間, 体力消費, 睡眠消費, 衛生消費, 潤い消費, 腕力, 敏捷性, 器用さ, 料理の腕, 探索度, 発見率up,
           入手数up, レアup, JK)
};

// Notice an action done over and over. A counter that has run out is absent.
struct RepeatCounters {
    std::optional<int> 叫び, 釣り, 睡眠, 水汲み, 入浴;
    std::map<ItemId, int> 製作, 料理;

    FIELDS(叫び, 釣り, 睡眠, 水汲み, 入浴, 製作, 料理)
};

struct EscapeKind {
    bool いかだ = false;
    bool いかだ以外 = false;

    FIELDS(いかだ, いかだ以外)
};

// What the run has been like, for the title that she earns at its end.
struct TitleCounters {
    int 感情変化数 = 0;
    PerEmotion<int> 感情履歴;  // times adopted
    int 風邪回数 = 0;
    int 腹痛回数 = 0;
    int 毒回数 = 0;
    int 幻覚回数 = 0;
    int 病気回数 = 0;  // their sum, set by the judgement
    int 戦闘完了数 = 0;
    int 猛獣討伐数 = 0;
    int 逃亡数 = 0;
    int a_en_num = 0;  // battles met
    double 累計腹痛値 = 0;
    int 罠製作数 = 0;
    double ナイフ使用pt = 0;
    double t飲食超過量 = 0;  // today's overeating
    double 飲食超過量 = 0;
    int ar_num = 0;  // arrivals
    int hama_days = 0;
    int mori_days = 0;
    int iseki_days = 0;
    int yama_days = 0;
    int morashi_num = 0;
    int strat_num = 0;
    double jkp = 0;
    EscapeKind クリア;

    FIELDS(感情変化数, 感情履歴, 風邪回数, 腹痛回数, 毒回数, 幻覚回数, 病気回数, 戦闘完了数, 猛獣討伐数,
           逃亡数, a_en_num, 累計腹痛値, 罠製作数, ナイフ使用pt, t飲食超過量, 飲食超過量, ar_num, hama_days,
           mori_days, iseki_days, yama_days, morashi_num, strat_num, jkp, クリア)
};

// The values that one kind of diary record carries. They are stored as text, so codes are numbers here.
struct DiaryDetails {
    std::optional<int> id{};
    std::optional<int> type{};
    std::optional<int> reason{};
    std::optional<int> feel{};
    std::optional<int> num{};
    std::optional<int> weather{};
    std::optional<int> 時間帯id{};
    std::optional<PointId> 地点{};
    std::optional<AnimalId> 動物id{};
    std::optional<ItemId> 武器id{};
    std::optional<ItemId> bed_id{};
    std::optional<ItemId> she_id{};
    std::optional<int> name_no{};
    std::optional<double> 量{};
};

struct DiaryActionRecord : DiaryDetails {
    std::string a_id;            // the kind, such as "do_eat"
    std::string a_id2;           // the kind as recorded, once `a_id` is folded into "di" or "su"
    std::optional<Terrain> geo;  // absent for mass production
    int day = 0;
    int 時間 = 0;
    int 分換算 = 0;  // the absolute minute
    // Keys of a diary that another version wrote, as they came; the run's own records have none, so
    // they are not saved.
    std::map<std::string, std::string> other_keys;

    FIELDS(a_id, a_id2, geo, day, 時間, 分換算, id, type, reason, feel, num, weather, 時間帯id, 地点, 動物id,
           武器id, bed_id, she_id, name_no, 量)
};

struct MakeCount {
    ItemId id = 0;
    int num = 0;
    std::string 属性;  // "mar" weapon, "mtr" trap or "co" dish

    FIELDS(id, num, 属性)
};

struct DiaryLog {
    std::vector<DiaryActionRecord> arec_arr;
    std::vector<MakeCount> mrec_arr;  // what was made today
    int treccry = 0;                  // today's shouts

    FIELDS(arec_arr, mrec_arr, treccry)
};

// One line of the action log in the handbook.
struct BacklogEntry {
    int d = 0;                   // the day
    std::array<int, 2> point{};  // x and y of the cell
    std::string log;

    FIELDS(d, point, log)
};

struct MindState {
    Emotion 感情 = Emotion::穏やか;
    PerEmotion<double> g_感情継続値obj;  // how long each is held before exploring may replace it
    int g_感情最低待ち = 0;
    PerEmotion<int> g_感情履歴obj;         // how recently each was felt
    PerEmotion<bool> g_感情発生フラグobj;  // one flag an emotion, kept by the save and cleared by each run
    EmotionEffect g_感情効果obj;
    EmotionIntensities g_感情強度obj;
    RepeatCounters g_連続行動obj;

    int g_kokoro = 0;  // heart points
    int g_mkokoro = 0;
    int g_kokoro_wait = 0;  // minutes before they refill by themselves
    int exp_heart = 0;

    Strategy g_strat = Strategy::balance;

    TitleCounters g_称号関連obj;
    DiaryLog g_diary_obj;
    std::map<std::string, int> g_reconce_obj;  // records stored so far of each everyday kind
    std::vector<BacklogEntry> g_backlog_arr;

    FIELDS(感情, g_感情継続値obj, g_感情最低待ち, g_感情履歴obj, g_感情発生フラグobj, g_感情効果obj,
           g_感情強度obj, g_連続行動obj, g_kokoro, g_mkokoro, g_kokoro_wait, exp_heart, g_strat,
           g_称号関連obj, g_diary_obj, g_reconce_obj, g_backlog_arr)
};

struct MindAction {
    bool 連続行動 = false;  // some repeat counter stands high
    int heart使用可能量 = 0;
    bool heart実行不可 = false;
    Strategy temp_strat = Strategy::balance;  // the choice being made on the strategy panel
};
