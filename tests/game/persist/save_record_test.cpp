/*
 * Writes a run into a save record, changes or damages the record, and reads it back to see what is
 * restored, mended or refused. Most tests open the record's body as a JSON tree, edit that tree
 * and seal it again before reading; others work on the raw bytes. Reading puts the values into the
 * same g that they came from, so a test changes g in between to tell restored values from ones
 * that were simply left alone. The last test carries a played run over to a second game and
 * compares the two records key by key.
 */
#include "game/persist/save_record.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "protocol/signing.h"
#include "support/fixture.h"

namespace {

using nlohmann::json;
using persist::Restore;

class SaveRecord : public RunTest {
protected:
    json record() { return json::from_cbor(persist::record_body(persist::セーブデータ生成(g)).value()); }

    Restore restore_bytes(std::string_view bytes) {
        // Set before each read, so that the account counts as one that has a save.
        g.g_playerdata.savedataexist = true;
        return persist::read_savedata(g, bytes);
    }

    Restore restore(const json& stored) {
        std::string body;
        json::to_cbor(stored, body);
        // The edited body gets a fresh seal, so a refusal comes from what the record says and not
        // from a seal that no longer fits.
        return restore_bytes(persist::seal_record(body));
    }
};

TEST_F(SaveRecord, SignsItsSummary) {
    g.持ち物 = {0, 0, 2};
    g.道具詳細.clear();
    g.設置物リスト = {};
    g.最大体力 = 100;
    g.体力 = 80;
    g.日数 = 3;
    const json stored = record();
    // The expected text lists the items, then runs 100, 80 and 3, her maximum strength, strength
    // and day, together without separators.
    const std::string digest =
        protocol::natto(",0,2" + std::string(49, ',') + "1008030", g.platform.settings.salts.str);
    // Just three characters of the digest are stored; hash2 tells where in the digest they begin.
    EXPECT_EQ(stored["hash"], digest.substr(stored["hash2"], 3));
}

// The record is written straight from the game, yet its bytes must stay those of the tree of its values,
// which the library writes back unchanged, so that every record stored before still reads the same.
TEST_F(SaveRecord, IsTheLibrarysCborOfTheTreeOfItsValues) {
    const double inf = std::numeric_limits<double>::infinity();
    // These values meet different cases of the number format: 0.5 fits a short float exactly, 0.1
    // does not, -1e300 is out of its range, and the last ones are not ordinary numbers at all.
    g.g_探索能力arr = {0.5, 0.1, -1e300, std::nan(""), -inf, -0.0};
    g.exp腕力 = 3e38;
    // CBOR packs small integers into the first byte, up to 23 and down to -24, and adds bytes
    // beyond that. The values here, like the 23 and the 300 characters below, lie on both sides of
    // such steps.
    g.g_迷防id別数obj = {{3, -1}, {25, -25}, {100, 70000}, {1000, -70000}, {2, 2'000'000'000}};
    g.g_reconce_obj = {{"魚", 300}, {"b", 24}, {"a", 255}, {"", 256}};
    g.装備.weapon.reset();
    g.装備.armour = 23;
    g.名前 = std::string(300, 'x');
    const std::string body(persist::record_body(persist::セーブデータ生成(g)).value());
    const json stored = json::from_cbor(body);
    std::string written_again;
    json::to_cbor(stored, written_again);
    EXPECT_EQ(written_again, body);
    for (const auto& [key, value] : stored.items()) {
        if (!key.starts_with("hash")) {
            // Compared as printed text, because NaN is never equal to itself but prints the same
            // on both sides.
            EXPECT_EQ(value.dump(), json::parse(persist::field_as_json(g, key)).dump()) << key;
        }
    }
}

TEST_F(SaveRecord, IsRefusedWholeWhenAlteredOrOfTheWrongShape) {
    const json stored = record();
    // Changed after the record was made, so that even a partly applied record would show: the hour
    // must still be 23 after each refusal.
    g.時間 = 23;
    const std::pair<const char*, json> alterations[] = {
        {"/日数", 50},      {"/持ち物/1", 99}, {"/op_nonscore", true},        {"/hash2", 4000},
        {"/hash", nullptr}, {"/g_sc", "text"}, {"/g_ev/e4/f", json::array()}, {"", 7},
    };
    for (const auto& [path, value] : alterations) {
        // Each case alters a fresh copy, so one alteration is judged at a time. The empty path
        // replaces the whole record by a number.
        json altered = stored;
        altered[json::json_pointer(path)] = value;
        EXPECT_EQ(restore(altered), Restore::refused) << path;
        EXPECT_EQ(g.時間, 23) << path;
    }
    EXPECT_EQ(restore(stored), Restore::restored);
    EXPECT_NE(g.時間, 23);
}

TEST_F(SaveRecord, IsRefusedWhenAnyByteIsDamagedOrMissing) {
    const std::string bytes = persist::セーブデータ生成(g);
    // Every position in the first 64 bytes is tried and then one in 211. It starts at 1 because a
    // cut to length 0 is an empty record, which counts as no save and not as a refusal.
    for (std::size_t at = 1; at < bytes.size(); at += at < 64 ? 1 : 211) {
        std::string damaged = bytes;
        damaged[at] ^= 1;
        ASSERT_EQ(restore_bytes(damaged), Restore::refused) << at;
        ASSERT_EQ(restore_bytes(bytes.substr(0, at)), Restore::refused) << at;
    }
    EXPECT_EQ(restore_bytes(std::string(1'000'000, '\x81')), Restore::refused) << "lists nested without end";
    EXPECT_EQ(restore_bytes(""), Restore::no_save);
}

TEST_F(SaveRecord, FitsARunToMastersThatHaveGrown) {
    const MadeCounts recipes = g.製作ボーナス;
    const MadeCounts dishes = g.料理ボーナス;
    // Makes the record look as if it came from a time with fewer items and recipes; reading must
    // bring the lists back to full length and keep the 4 that was stored.
    g.持ち物.resize(10);
    g.製作ボーナス = {{recipes.begin()->first, 4}};
    g.料理ボーナス.clear();
    ASSERT_EQ(restore(record()), Restore::restored);
    EXPECT_EQ(base::count(g.持ち物), g.アイテムマスタ.size());
    EXPECT_EQ(g.製作ボーナス.size(), recipes.size());
    EXPECT_EQ(g.製作ボーナス.begin()->second, 4);
    EXPECT_EQ(g.料理ボーナス, dishes);
}

TEST_F(SaveRecord, MendsImpossibleValuesAndCarriesOtherOddOnes) {
    // The weapon is an index into the tools; one that points at no tool is dropped, and its attack
    // bonus goes with it.
    g.装備.weapon = 5;
    g.武器攻撃付加 = 9;
    g.exp敏捷性 = g.g_感情強度obj.退屈 = g.exp腕力 = std::nan("");
    g.g_ex_time = 0;
    ASSERT_EQ(restore(record()), Restore::restored);
    EXPECT_FALSE(g.装備.weapon);
    EXPECT_EQ(g.武器攻撃付加, 0);
    EXPECT_EQ(g.exp敏捷性, 0);
    EXPECT_EQ(g.g_感情強度obj.退屈, 0);
    // Not every NaN is mended: this one is carried through as it was, while the two above become
    // 0.
    EXPECT_TRUE(std::isnan(g.exp腕力));
    EXPECT_EQ(g.g_ex_time, 20);
}

TEST_F(SaveRecord, GivesDefaultsToKeysThatAnOldRecordLacks) {
    // This key stays in the record, yet the 3 is not there after reading.
    g.g_移動回数arr[2][2] = {3, 4};
    json stored = record();
    for (const char* key : {"start_app_ver", "cg_on", "g_rat_dmg_obj", "g_山特殊地形チェックarr"})
        stored.erase(key);
    stored["g_ev"].erase("e10");
    stored["g_ev"]["e2"].erase("id1_num");
    // Here one element is missing from a list and not a whole key, and the record must still be
    // accepted.
    stored["g_cmdopen待ち_arr"].erase(3);
    ASSERT_EQ(restore(stored), Restore::restored);
    EXPECT_EQ(g.g_playerdata.start_app_ver, "classic_version");
    EXPECT_EQ(g.g_移動回数arr[2][2][0], 0);
    EXPECT_TRUE(g.g_gameinfo.cg_on);
    EXPECT_EQ(g.g_rat_dmg_obj.base_p, 30);
    EXPECT_EQ(g.g_山特殊地形チェックarr[49], 800);
    // The default of a missing event is its own: e10 comes back switched on, while e9, still in
    // the record, is off.
    EXPECT_TRUE(g.g_ev.e10.f);
    EXPECT_FALSE(g.g_ev.e9.f);
    EXPECT_EQ(g.g_ev.e2.id1_num, 6);
}

TEST_F(SaveRecord, KeepsAFlagForEachOfTheFifteenEmotions) {
    g.g_感情発生フラグobj[Emotion::寂しい] = true;
    const json stored = record();
    ASSERT_EQ(stored.at("g_感情発生フラグobj").at("values").size(), 15u);
    // The flags are wiped before reading, so the one that is set afterwards can come from nowhere
    // but the record.
    g.g_感情発生フラグobj = {};
    ASSERT_EQ(restore(stored), Restore::restored);
    EXPECT_TRUE(g.g_感情発生フラグobj[Emotion::寂しい]);
    EXPECT_FALSE(g.g_感情発生フラグobj[Emotion::穏やか]);
}

TEST_F(SaveRecord, ARestartKeepsTheAwardsAndAGiveBackItsFailures) {
    const json stored = record();
    PlayerAccount& account = g.g_playerdata;
    for (const bool restart : {true, false}) {
        // Set to 2 again for each case, since the read before has put some of them back to 0.
        account.restart_num = account.add_new_additem_id = account.trans_err_cnt = 2;
        g.g_object.when_restart = restart;
        g.g_object.when_trans_err = !restart;
        restore(stored);
        // The two cases mirror each other: a restart keeps the first two counters and resets the
        // failures, a give back does the opposite.
        EXPECT_EQ(account.restart_num, restart ? 2 : 0);
        EXPECT_EQ(account.add_new_additem_id, restart ? 2 : 0);
        EXPECT_EQ(account.trans_err_cnt, restart ? 0 : 2);
    }
}

TEST_F(SaveRecord, FieldsCanBeReadAndSetByPath) {
    persist::set_field_from_json(g, "g_ev.e4.f", "true");
    // In a path a number picks an element of a list, counted from 0.
    persist::set_field_from_json(g, "持ち物.3", "7");
    EXPECT_TRUE(g.g_ev.e4.f);
    EXPECT_EQ(g.持ち物[3], 7);
    EXPECT_EQ(persist::field_as_json(g, "名前"), '"' + g.名前 + '"');
    // An unknown name or a value of the wrong type throws, so a slip in a path cannot pass
    // unnoticed.
    EXPECT_ANY_THROW(persist::field_as_json(g, "g_ev.e99"));
    EXPECT_ANY_THROW(persist::set_field_from_json(g, "g_ev.e4.misspelt", "1"));
    EXPECT_ANY_THROW(persist::set_field_from_json(g, "体力", "\"full\""));
}

TEST(SavedRun, ComesBackInAnotherLaunchWithEveryKey) {
    playtest::Driver played({.seed = 5});
    playtest::reach_title(played);
    playtest::start_run(played, 4);
    for (int turn = 0; turn < 12 && played.can_tap("win_main.mc_cmdbtn1.btn_1"); ++turn) {
        played.tap("win_main.mc_cmdbtn1.btn_1");
        playtest::read_messages(played);
    }
    played.g.g_prev_jkp = 1;  // 0 is replaced on restoring
    const std::string bytes = persist::セーブデータ生成(played.g);

    // Another seed gives the second game its own random start, so agreement between the two has to
    // come from the record.
    playtest::Driver fresh({.seed = 6});
    playtest::reach_title(fresh);
    fresh.g.g_playerdata.savedataexist = true;
    ASSERT_EQ(persist::read_savedata(fresh.g, bytes), Restore::restored);
    // After reading, this list is still waiting in g_temp_ic_arr; without the copy the second
    // record would differ from the first.
    fresh.g.g_ic_arr = fresh.g.g_temp_ic_arr;

    const json before = json::from_cbor(*persist::record_body(bytes));
    const json after = json::from_cbor(*persist::record_body(persist::セーブデータ生成(fresh.g)));
    // Makes sure that there is something to compare, as the loop below would pass on an empty
    // record.
    EXPECT_GT(before.size(), 200u);
    for (const auto& [key, value] : before.items()) {
        if (!key.starts_with("hash")) {
            EXPECT_EQ(after[key], value) << key;
        }
    }
}

}  // namespace
