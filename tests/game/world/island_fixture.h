// A run on a plain island: she stands in the middle of hidden grassland at a sunny noon, with empty
// hands, no water, no story waiting and pools that hold nothing.
#pragma once

#include "base/list.h"
#include "game/world/facilities.h"
#include "game/world/island.h"
#include "tests/support/fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class IslandTest : public RunTest {
protected:
    static constexpr double lowest = 0;
    static constexpr double highest = 0.999;

    void SetUp() override {
        RunTest::SetUp();
        for (Cell cell : world::all_cells()) g.マップ[cell.x][cell.y] = Terrain::grassland;
        g.りびーる = {};
        g.g_水源地点 = {};
        g.g_ev = {};
        g.g_ev.e10.f = true;
        g.名前 = "なぎ";
        g.天候 = Weather::sunny;
        g.g_kb_obj = {};
        g.g_感情効果obj = {};
        g.食べ物詳細.clear();
        g.g_総カロリー = 0;
        stand_at({4, 4}, Terrain::grassland);
        fill_pools(EncounterKind::nothing);
    }

    void stand_at(Cell cell, Terrain terrain) {
        g.マップ[cell.x][cell.y] = terrain;
        g.りびーる[cell.id()] = true;
        world::enter_cell(g, cell);
    }

    void fill_pools(EncounterKind kind) {
        g.encount.assign(200, kind);
        g.g_enc_key = 0;
    }

    // Adds an item with just the traits that a test is about.
    template <class Describe>
    ItemId invent(std::string name, Describe describe) {
        ItemMasterRecord record;
        record.id = g.アイテムマスタ.size();
        record.name = std::move(name);
        record.単位 = "個";
        describe(record);
        g.アイテムマスタ.records.push_back(record);
        return record.id;
    }
    ItemId invent(std::string name) {
        return invent(std::move(name), [](auto&) {});
    }

    std::vector<PlacedFacility>& facilities() { return g.設置物リスト[world::here_id(g)]; }
    double& degree() { return g.g_地点別探索度[world::here_id(g)]; }

    void build(std::vector<PlacedFacility> placed) {
        facilities() = std::move(placed);
        world::使用設備チェック(g);
    }
};
