/*
 * Checks the save record from both sides: what is written for a given game state, and what reading
 * it back does to that state. A test sets fields on g, takes the record as a JSON tree, may alter
 * the tree, and restores it into the same g, comparing the outcome and the fields. The tree comes
 * from opening the saved bytes to their CBOR body, and goes back by encoding and sealing it again.
 * Refused records must leave the game untouched, while incomplete ones are filled in. The last
 * test carries a played run into a second game and compares the two records key by key.
 */
#include "game/saves/save_record.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "base/list.h"
#include "base/text.h"
#include "protocol/signing.h"
#include "tests/support/fixture.h"

namespace {

using nlohmann::json;
using saves::Restore;

class SaveRecord : public RunTest {
protected:
    json record() { return json::from_cbor(saves::record_body(saves::セーブデータ生成(g)).value()); }

    Restore restore_bytes(std::string_view bytes) {
        g.g_playerdata.savedataexist = true;
        return saves::read_savedata(g, bytes);
    }

    // Seals the tree anew, so an altered record is intact as bytes and its contents alone decide
    // the outcome. Damage to the bytes themselves goes through restore_bytes.
    Restore restore(const json& stored) {
        std::string body;
        json::to_cbor(stored, body);
        return restore_bytes(saves::seal_record(body));
    }
};

// The summary is the item counts but item 0's, a "tool" for each tool and each cell's facilities as id
// and durability, each list joined by commas, then the numbers.
TEST_F(SaveRecord, SignsItsSummary) {
    g.持ち物 = {0, 0, 2};
    g.最大体力 = 100;
    g.体力 = 80;
    g.日数 = 3;
    // Cells 0 to 49 joined by commas give 49 commas when all of them are empty.
    const std::string empty_cells(49, ',');
    const auto with_tools = [](GameRoot& g, int count) {
        g.道具詳細.resize(static_cast<std::size_t>(count));
    };
    // In the first case item 0 is left blank, so {0, 0, 2} gives ",0,2"; then come the 49 commas,
    // and maximum strength 100, strength 80, day 3 and nonscore 0 run together as "1008030". In
    // the second, cell 0 holds two facilities, "7,40,9,5", and cell 49 holds "12,300", with the
    // commas between them.
    const struct {
        int tools;
        std::vector<std::pair<int, PlacedFacility>> facilities;  // by cell
        bool nonscore;
        std::string summary;
    } cases[] = {
        {0, {}, false, ",0,2" + empty_cells + "1008030"},
        {2,
         {{0, {7, 40}}, {0, {9, 5}}, {49, {12, 300}}},
         true,
         ",0,2tool,tool7,40,9,5" + empty_cells + "12,300" + "1008031"},
    };
    for (const auto& each : cases) {
        with_tools(g, each.tools);
        // Without this the facilities of the case before would stay in their cells and enter the
        // next summary.
        g.設置物リスト = {};
        for (const auto& [cell, facility] : each.facilities) g.設置物リスト[cell].push_back(facility);
        g.g_gameinfo.op_nonscore = each.nonscore;
        const json stored = record();
        const std::string digest = protocol::natto(each.summary, g.platform.settings.salts.str);
        // Only three characters of the digest are stored as hash, starting at the offset that
        // hash2 holds.
        EXPECT_EQ(stored["hash"], digest.substr(stored["hash2"], 3)) << each.summary;
    }
}

// The record is written straight from the game, yet its bytes must stay those of the tree of its values,
// which the library writes back unchanged, so that every record stored before still reads the same.
TEST_F(SaveRecord, IsTheLibrarysCborOfTheTreeOfItsValues) {
    const double inf = std::numeric_limits<double>::infinity();
    // Values at the edges of CBOR's encodings: 0.5 fits a single-precision real exactly, 0.1 and
    // -1e300 need a double, and -0.0 must keep its sign. Below, 23 fits in the head byte, 24 and
    // 255 take one byte more, 256 takes two and 70000 four. The library also sorts object keys as
    // text, so the names given out of order must come out as "", "a", "b", "魚".
    g.g_探索能力arr = {0.5, 0.1, -1e300, std::nan(""), -inf, -0.0};
    g.exp腕力 = 3e38;
    g.g_迷防id別数obj = {{3, -1}, {25, -25}, {100, 70000}, {1000, -70000}, {2, 2'000'000'000}};
    g.g_reconce_obj = {{"魚", 300}, {"b", 24}, {"a", 255}, {"", 256}};
    g.装備.weapon.reset();
    g.装備.armour = 23;
    g.名前 = std::string(300, 'x');
    const std::string body(saves::record_body(saves::セーブデータ生成(g)).value());
    const json stored = json::from_cbor(body);
    std::string written_again;
    json::to_cbor(stored, written_again);
    EXPECT_EQ(written_again, body);
    for (const auto& [key, value] : stored.items()) {
        if (!key.starts_with("hash")) {
            // Compared as text because NaN equals nothing, itself included; dump writes NaN and
            // the infinities as null.
            EXPECT_EQ(value.dump(), json::parse(saves::field_as_json(g, key)).dump()) << key;
        }
    }
}

TEST_F(SaveRecord, IsRefusedWholeWhenAlteredOrOfTheWrongShape) {
    const json stored = record();
    // A marker set after the record was taken. A refusal has to leave 23 in place, which shows
    // that no field was copied before the check failed; the unaltered record then replaces it.
    g.時間 = 23;
    // The first four keep a valid shape but no longer agree with the hash, as the day, the items
    // and nonscore are part of the summary and hash2 says where to look in the digest. The others
    // have the wrong type, and the empty path replaces the whole tree with 7.
    const std::pair<const char*, json> alterations[] = {
        {"/日数", 50},      {"/持ち物/1", 99}, {"/op_nonscore", true},        {"/hash2", 4000},
        {"/hash", nullptr}, {"/g_sc", "text"}, {"/g_ev/e4/f", json::array()}, {"", 7},
    };
    for (const auto& [path, value] : alterations) {
        json altered = stored;
        altered[json::json_pointer(path)] = value;
        EXPECT_EQ(restore(altered), Restore::refused) << path;
        EXPECT_EQ(g.時間, 23) << path;
    }
    EXPECT_EQ(restore(stored), Restore::restored);
    EXPECT_NE(g.時間, 23);
}

TEST_F(SaveRecord, IsRefusedWhenAnyByteIsDamagedOrMissing) {
    const std::string bytes = saves::セーブデータ生成(g);
    // Tries each position from 1 to 64, then each 211th: 275, 486 and so on. It starts at 1
    // because a prefix of length 0 is the empty save, which gives no_save instead of refused.
    for (std::size_t at = 1; at < bytes.size(); at += at < 64 ? 1 : 211) {
        std::string damaged = bytes;
        damaged[at] ^= 1;
        ASSERT_EQ(restore_bytes(damaged), Restore::refused) << at;
        ASSERT_EQ(restore_bytes(bytes.substr(0, at)), Restore::refused) << at;
    }
    // In CBOR the byte 0x81 opens a list of one item, so this is a million lists inside one
    // another; reading it must end in a refusal, not in an exhausted stack.
    EXPECT_EQ(restore_bytes(std::string(1'000'000, '\x81')), Restore::refused) << "lists nested without end";
    EXPECT_EQ(restore_bytes(""), Restore::no_save);
}

TEST_F(SaveRecord, FitsARunToMastersThatHaveGrown) {
    const MadeCounts recipes = g.製作ボーナス;
    const MadeCounts dishes = g.料理ボーナス;
    // Makes the record look like one from smaller masters: ten items, one recipe with a bonus of 4
    // and no dishes. Restoring has to bring the lists to their present size, keep the 4 and give
    // the dishes their starting values.
    g.持ち物.resize(10);
    g.製作ボーナス = {{recipes.begin()->first, 4}};
    g.料理ボーナス.clear();
    ASSERT_EQ(restore(record()), Restore::restored);
    EXPECT_EQ(base::count(g.持ち物), g.アイテムマスタ.size());
    EXPECT_EQ(g.製作ボーナス.size(), recipes.size());
    EXPECT_EQ(g.製作ボーナス.begin()->second, 4);
    EXPECT_EQ(g.料理ボーナス, dishes);
}

// Mending is chosen field by field: NaN becomes 0 in exp敏捷性 and 退屈 but is carried as it is in
// exp腕力. The weapon comes back empty, its bonus of 9 goes with it, and a g_ex_time of 0 becomes
// 20.
TEST_F(SaveRecord, MendsImpossibleValuesAndCarriesOtherOddOnes) {
    g.装備.weapon = 5;
    g.武器攻撃付加 = 9;
    g.exp敏捷性 = g.g_感情強度obj.退屈 = g.exp腕力 = std::nan("");
    g.g_ex_time = 0;
    ASSERT_EQ(restore(record()), Restore::restored);
    EXPECT_FALSE(g.装備.weapon);
    EXPECT_EQ(g.武器攻撃付加, 0);
    EXPECT_EQ(g.exp敏捷性, 0);
    EXPECT_EQ(g.g_感情強度obj.退屈, 0);
    EXPECT_TRUE(std::isnan(g.exp腕力));
    EXPECT_EQ(g.g_ex_time, 20);
}

TEST_F(SaveRecord, GivesDefaultsToKeysThatAnOldRecordLacks) {
    // The record holds this 3, yet it comes back as 0 below: restoring a record with these gaps
    // can also reset a value that is present.
    g.g_移動回数arr[2][2] = {3, 4};
    json stored = record();
    for (const char* key : {"start_app_ver", "cg_on", "g_rat_dmg_obj", "g_山特殊地形チェックarr"})
        stored.erase(key);
    stored["g_ev"].erase("e10");
    stored["g_ev"]["e2"].erase("id1_num");
    stored["g_cmdopen待ち_arr"].erase(3);
    ASSERT_EQ(restore(stored), Restore::restored);
    EXPECT_EQ(g.g_playerdata.start_app_ver, "classic_version");
    EXPECT_EQ(g.g_移動回数arr[2][2][0], 0);
    EXPECT_TRUE(g.g_gameinfo.cg_on);
    EXPECT_EQ(g.g_rat_dmg_obj.base_p, 30);
    EXPECT_EQ(g.g_山特殊地形チェックarr[49], 800);
    // The default of a missing event is not simply "unset": e10 was erased and comes back true,
    // while e9 is still in the record and stays false.
    EXPECT_TRUE(g.g_ev.e10.f);
    EXPECT_FALSE(g.g_ev.e9.f);
    EXPECT_EQ(g.g_ev.e2.id1_num, 6);
}

// The keys of the record, as the players' stored saves have them.
const std::vector<std::string> record_keys = base::split(
    "g_成長 g_f 食べ物入手回数 災害発生待ちフラグ 変動災害発生率 災害 "
    "災害継続残り 災害影響 日照りフラグ 腹痛確率 腹痛抵抗値 風邪確率 "
    "風邪抵抗値 腹痛値 風邪値 くしゃみ 津波到達時間 災害発生時間 "
    "災害予兆時間 災害による敵ステ変化割合 "
    "日照りによる敵ステ変化割合 嵐の体力消耗量 嵐の耐久度減少値 "
    "武器攻撃付加 防具攻撃付加 防具防御付加 武器防御付加 "
    "武器敏捷性付加 防具敏捷性付加 防寒値 g_探索lv g_使用設備obj 攻撃力 "
    "守備力 g_未発見特殊地形pointer_arr g_特殊地形pointer_arr g_時間帯 "
    "g_cmdopen待ち_arr 日数 時間 分 天候 今の地形 マップ りびーる "
    "g_地点別探索度 g_水源地点 罠チェックパターン 名前 氏名 体力 "
    "最大体力 器用さ 料理の腕 腕力 最大腕力 敏捷性 最大敏捷性 部活 "
    "渇き 最大渇き 睡眠 最大睡眠 最大料理の腕 最大器用さ 衛生 最大衛生 "
    "便意 最大便意 持ち物 装備 水入れ容器 食べ物詳細 設置物リスト "
    "罠リスト 道具詳細 exp体力 exp腕力 exp脚力 exp敏捷性 exp器用さ "
    "exp料理の腕 現在地x 現在地y 漂着地x 漂着地y g_sc g_津波flag g_滞在時間 "
    "g_総カロリー g_感情効果obj g_感情強度obj g_感情発生フラグobj "
    "g_感情履歴obj g_感情継続値obj g_感情最低待ち g_称号関連obj "
    "g_一度だけ記録flag g_favorite_arr g_毒lv g_毒時間arr g_幻覚lv 幻覚値 "
    "g_消費体力 g_虹時間 g_病気arr g_移動回数arr g_腹中arr g_前回探索度 "
    "g_探索lvmes表示済obj g_cmdopenチェック_obj g_前日の天候 g_雨災害発生p "
    "g_飛ばされ時間 g_飛ばされflag g_雷フラグ g_雷hit_p g_雷発生時間arr "
    "g_回収フラグarr g_消失設備フラグarr g_製作熟練度 g_料理熟練度 "
    "g_嵐発生地点 g_ev g_ステup間隔obj g_開始地点id g_有限アイテムobj "
    "g_最大睡眠上昇p g_最大衛生上昇p g_最大潤い上昇p save_num magic_no "
    "op_nonscore op_norealtimeranking item_select_alert start_app_ver g_ic_arr "
    "g_ic更新要フラグ g_obj_ed scene prev_scene g_enc_key g_m_key ダメージ turn id "
    "turn_num g_gamestatus cmd_page exp敏捷性蓄積num 移動先 地点id g_表示mes "
    "クリック有効 g_連続行動obj g_ev_イルカev優先度arr g_取得アイテム数obj "
    "g_討伐動物数obj g_幻覚p g_開示待ちアイテムobj g_開示アイテムobj "
    "g_開示new表示obj 感情 g_探索lv実績arr g_探索lv解禁arr g_探索能力arr "
    "g_diary_obj g_絶対腹中arr g_pdrop g_温度arr g_飲食温まり g_ネズミ発生フラグ "
    "製作ボーナス 料理ボーナス g_reconce_obj g_mkokoro g_kokoro g_kokoro_wait "
    "g_睡眠蓄積値 exp_heart g_りびーるp g_kb_obj g_仮の天候 g_中断調整 "
    "g_地点別探索実績 g_risk_obj g_prev_rank g_risk_his_obj g_錠剤服用済 "
    "g_幻覚抵抗値 毒抵抗値 g_襲撃受け回数 g_直近転倒履歴 g_ng_reset "
    "g_災害影響終了時間arr g_雷終了時間arr g_ev_cg表示flag管理obj g_snd_vol "
    "g_消失回収フラグarr g_pre_inv_dp g_腐らせ回数 g_scene g_shoes_arr g_tori_arr "
    "g_mytori_arr g_迷防id別数obj g_迷防arr g_山特殊地形チェックarr "
    "g_地盤緩みアラート時間 g_his_dat_arr g_prev_jkp g_ex_time g_rat_dmg_obj "
    "g_bath_select_flag g_最大便意上昇p restart_num add_new_sticker_flag add_new_sticker_obj "
    "add_new_additem_id myrank_add_record_no trans_err_cnt g_飲食寒さ g_strat g_backlog_arr "
    "g_gameinfo_btr g_btr_arr hash hash2 hard_mode cg_on",
    " ");

// Checks both directions, so a key added to the record fails as unknown and a key dropped from it
// fails as missing.
TEST_F(SaveRecord, HoldsEveryKeyOfItsTableAndTheReservedOnesAtTheirStartValues) {
    const json stored = record();
    std::vector<std::string> unknown, missing;
    for (const auto& [key, value] : stored.items()) {
        if (!base::contains(record_keys, key)) unknown.push_back(key);
    }
    for (const std::string& key : record_keys) {
        if (!stored.contains(key)) missing.push_back(key);
    }
    EXPECT_THAT(unknown, testing::IsEmpty());
    // Must stop the test: indexing a const json with a key that it lacks is undefined behaviour,
    // and the lines below do index it.
    ASSERT_THAT(missing, testing::IsEmpty());
    EXPECT_EQ(stored["災害影響"], 0);
    EXPECT_EQ(stored["嵐の耐久度減少値"], 0);
    EXPECT_TRUE(stored["日照りによる敵ステ変化割合"].is_number_float());
    EXPECT_EQ(stored["exp脚力"], 0.0);
    EXPECT_TRUE(stored["g_一度だけ記録flag"].is_null());
    EXPECT_EQ(stored["g_ev_イルカev優先度arr"], json::array());
    // A grid counted from 1, with "dummy" as row 0 and null in column 0. The id is (row - 1) * 7 +
    // column, so [2][1] is 7 + 1 = 8 and [7][7] is 42 + 7 = 49.
    const json& points = stored["地点id"];
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(points[0], "dummy");
    EXPECT_TRUE(points[1][0].is_null());
    EXPECT_EQ(std::tuple(points[1][1], points[1][7], points[2][1], points[7][7]), std::tuple(1, 7, 8, 49));
}

// Reserved keys are written with each record but are not needed to read one. The hour serves as
// the marker again: 23 is overwritten only if the restore really happened.
TEST_F(SaveRecord, ARecordWithoutTheReservedKeysStillRestores) {
    json stored = record();
    for (const char* key : {"災害影響", "嵐の耐久度減少値", "日照りによる敵ステ変化割合", "exp脚力",
                            "g_一度だけ記録flag", "g_ev_イルカev優先度arr", "地点id"})
        stored.erase(key);
    g.時間 = 23;
    ASSERT_EQ(restore(stored), Restore::restored);
    EXPECT_NE(g.時間, 23);
}

// Unlike the keys with a default of their own, these two do not keep the game's current 12.5 and
// 7: the real turns into NaN and the integer into 0.
TEST_F(SaveRecord, AKeyThatTheRecordLacksGivesNotANumberToARealAndZeroToAnInteger) {
    g.腹痛確率 = 12.5;
    g.腹痛抵抗値 = 7;
    json stored = record();
    stored.erase("腹痛確率");
    stored.erase("腹痛抵抗値");
    ASSERT_EQ(restore(stored), Restore::restored);
    EXPECT_TRUE(std::isnan(g.腹痛確率));
    EXPECT_EQ(g.腹痛抵抗値, 0);
}

TEST_F(SaveRecord, HoldsACounterForEachEverydayRecordAndGivesAnOldOneTheKindsThatItLacks) {
    json stored = record();
    ASSERT_EQ(stored["g_reconce_obj"].size(), 25u);
    EXPECT_EQ(stored["g_reconce_obj"]["ma_fde"], 0);
    // Stands for an old record that knows a single kind. The other 24 must be added at 0 without
    // disturbing the stored count of 1.
    stored["g_reconce_obj"] = {{"do_eat", 1}};
    ASSERT_EQ(restore(stored), Restore::restored);
    EXPECT_EQ(g.g_reconce_obj.size(), 25u);
    EXPECT_EQ(g.g_reconce_obj["do_eat"], 1);
    EXPECT_EQ(g.g_reconce_obj["do_sl"], 0);
}

TEST_F(SaveRecord, KeepsAFlagForEachOfTheFifteenEmotions) {
    g.g_感情発生フラグobj[Emotion::寂しい] = true;
    const json stored = record();
    ASSERT_EQ(stored.at("g_感情発生フラグobj").at("values").size(), 15u);
    // Cleared so that the flag seen after restoring can only have come from the record.
    g.g_感情発生フラグobj = {};
    ASSERT_EQ(restore(stored), Restore::restored);
    EXPECT_TRUE(g.g_感情発生フラグobj[Emotion::寂しい]);
    EXPECT_FALSE(g.g_感情発生フラグobj[Emotion::穏やか]);
}

TEST_F(SaveRecord, ARestartKeepsTheAwardsAndAGiveBackItsFailures) {
    const json stored = record();
    PlayerAccount& account = g.g_playerdata;
    for (const bool restart : {true, false}) {
        // Set again on each pass because the restore before has overwritten some of them. The
        // record was taken earlier and holds 0 for all three, so a 2 afterwards means kept and a 0
        // means taken from the record.
        account.restart_num = account.add_new_additem_id = account.trans_err_cnt = 2;
        g.g_object.when_restart = restart;
        g.g_object.when_trans_err = !restart;
        restore(stored);
        EXPECT_EQ(account.restart_num, restart ? 2 : 0);
        EXPECT_EQ(account.add_new_additem_id, restart ? 2 : 0);
        EXPECT_EQ(account.trans_err_cnt, restart ? 0 : 2);
    }
}

// Paths are names or list positions joined by dots, and values are JSON text, so a string comes
// with its quotes. A name that does not exist or a value of the wrong type throws instead of being
// ignored, so a misspelt path cannot pass unnoticed.
TEST_F(SaveRecord, FieldsCanBeReadAndSetByPath) {
    saves::set_field_from_json(g, "g_ev.e4.f", "true");
    saves::set_field_from_json(g, "持ち物.3", "7");
    EXPECT_TRUE(g.g_ev.e4.f);
    EXPECT_EQ(g.持ち物[3], 7);
    EXPECT_EQ(saves::field_as_json(g, "名前"), '"' + g.名前 + '"');
    EXPECT_ANY_THROW(saves::field_as_json(g, "g_ev.e99"));
    EXPECT_ANY_THROW(saves::set_field_from_json(g, "g_ev.e4.misspelt", "1"));
    EXPECT_ANY_THROW(saves::set_field_from_json(g, "体力", "\"full\""));
}

TEST(SavedRun, ComesBackInAnotherLaunchWithEveryKey) {
    playtest::Driver played({.seed = 5});
    playtest::reach_title(played);
    playtest::start_run(played, 4);
    // Stops early if the command bar can no longer be tapped, for instance when the run has ended
    // before twelve turns.
    for (int turn = 0; turn < 12 && played.can_tap("win_main.mc_cmdbtn1.btn_1"); ++turn) {
        played.tap("win_main.mc_cmdbtn1.btn_1");
        playtest::read_messages(played);
    }
    played.g.g_prev_jkp = 1;  // 0 is replaced on restoring
    const std::string bytes = saves::セーブデータ生成(played.g);

    // Another seed, so that values which restoring failed to bring over are likely to differ from
    // those of the played run.
    playtest::Driver fresh({.seed = 6});
    playtest::reach_title(fresh);
    fresh.g.g_playerdata.savedataexist = true;
    ASSERT_EQ(saves::read_savedata(fresh.g, bytes), Restore::restored);
    // Restoring puts the stored list into g_temp_ic_arr. It is moved over by hand here, since the
    // record is written from g_ic_arr and the comparison includes that key.
    fresh.g.g_ic_arr = fresh.g.g_temp_ic_arr;

    const json before = json::from_cbor(*saves::record_body(bytes));
    const json after = json::from_cbor(*saves::record_body(saves::セーブデータ生成(fresh.g)));
    // Guards the loop below, which would pass without checking anything if the record were empty.
    EXPECT_GT(before.size(), 200u);
    for (const auto& [key, value] : before.items()) {
        // hash and hash2 are left out: the offset need not be the same in two records of one run,
        // and the three characters change with it.
        if (!key.starts_with("hash")) {
            EXPECT_EQ(after[key], value) << key;
        }
    }
}

}  // namespace
