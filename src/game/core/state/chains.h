// The story chains. A step is armed by drawing the exploration degree (`探索度`) at which it fires,
// `now_f` says that it is armed for this stay, and `f` that it is done. Their requirements and cells
// are filled in when the chains are placed on a new island.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/fields.h"
#include "game/core/state/cell.h"
#include "game/core/state/codes.h"

// From what a step's exploration degree is drawn.
struct Requirement {
    int base = 0;
    int spread = 0;
    FIELDS(base, spread)
};

// A step that waits at a cell. Each uses the keys that it needs.
struct EventStep {
    Requirement _探索度arr;
    double 探索度 = 0;
    Cell 地点arr;
    bool f = false;
    bool f0 = false;  // its first stage; each chain says what that is
    bool now_f = false;
    int p = 0;       // chance that the next suitable arrival fixes its cell
    ItemId _id = 0;  // what it yields
    FIELDS(_探索度arr, 探索度, 地点arr, f, f0, now_f, p, _id)
};

// The checks that an arrival queues for the explorations of that stay.
enum class SpotCheck {
    first_hut,
    second_hut,
    dog,
    rescue,
    glimpse,
    poacher,
    pirate_band,
    pirate_leader,
    crowbar,
    suitcase,
    radar_part,
    radar_trunk,
    submarine,
};

struct ChainAdmin {
    std::vector<SpotCheck> 探索中チェックarr;
    FIELDS(探索中チェックarr)
};

struct DolphinChain {
    struct Home {
        int p = 10;
        bool f0 = false;  // its cell is fixed
        Cell 地点arr;
        bool e5_f = false;  // it has offered its ride
        bool e8_f = false;  // it is busy with its lost shell
        FIELDS(p, f0, 地点arr, e5_f, e8_f)
    } id1_o;
    bool id2_f = false;  // beaten in battle
    FIELDS(id1_o, id2_f)
};

struct RadioChain {
    struct Huts {
        EventStep no1_o, no2_o, no3_o;  // f0: a note has told where it is
        bool f0 = false;                // the first has been reached, which fixes their order
        bool f = false;
        FIELDS(no1_o, no2_o, no3_o, f0, f)
    } id1_o;
    bool id2_f = false;  // help was called
    bool id3_f = false;  // a disaster has begun since
    bool id4_f = false;  // and ended
    struct Rescue {
        Requirement _探索度arr;
        double 探索度 = 0;
        int least_day = 0;
        FIELDS(_探索度arr, 探索度, least_day)
    } id5_o;
    struct Dog {
        bool f = false;  // it accompanies her
        int hp = 100;
        int st = 60;
        FIELDS(f, hp, st)
    } koro_o;
    bool f = false;
    FIELDS(id1_o, id2_f, id3_f, id4_f, id5_o, koro_o, f)
};

struct MummyChain {
    bool id1_f = false;  // the cursed staff is equipped
    int id1_num = 6;     // appearances left
    bool f = false;
    FIELDS(id1_f, id1_num, f)
};

struct TreasureChain {
    struct OldMap {
        std::vector<Cell> drop_point;  // where its pieces lie
        bool f = false;                // it has been put together
        FIELDS(drop_point, f)
    } id1_o;
    struct Mark {
        Cell 地点arr;
        Requirement _探索度0arr;  // of the fog
        Requirement _探索度arr;
        double 探索度0 = 0;
        double 探索度 = 0;
        bool f0 = false;  // the fog is up
        bool now_f = false;
        FIELDS(地点arr, _探索度0arr, _探索度arr, 探索度0, 探索度, f0, now_f)
    } id3_o;
    bool f = false;
    FIELDS(id1_o, id3_o, f)
};

struct AltarChain {
    struct Altar {
        Requirement _探索度arr;
        double 探索度 = 0;
        bool now_f = false;
        bool saidan = false;  // she stands before it
        bool jk_f = false;    // the fight with the phantom is on
        int jk_no = 0;
        std::string jk_name;
        std::string jk_name0;  // given name
        int jk_hp = 0;
        int jk_st = 0;
        int jk_ag = 0;
        std::array<ItemId, 2> jk_equip{};  // weapon and armour; 0 for none
        FIELDS(_探索度arr, 探索度, now_f, saidan, jk_f, jk_no, jk_name, jk_name0, jk_hp, jk_st, jk_ag,
               jk_equip)
    } id1_o;
    struct Victor {  // the heroine as she was when she won
        int hp = 0;
        int st = 0;
        int ag = 0;
        std::string equip;  // weapon and armour ids, with a blank between
        FIELDS(hp, st, ag, equip)
    } my_jk;
    bool f = false;
    FIELDS(id1_o, my_jk, f)
};

struct PoacherChain {
    EventStep id1_o;  // the dolphin's talk
    struct Poacher {
        Requirement _探索度arr;
        Requirement _探索度arr2{20, 100};  // of the glimpse
        double 探索度 = 0;
        double 探索度2 = 0;
        int p = 10;
        bool f0 = false;  // his cell is fixed
        Cell 地点arr;
        bool f2 = false;  // he has been glimpsed
        bool f = false;
        FIELDS(_探索度arr, _探索度arr2, 探索度, 探索度2, p, f0, 地点arr, f2, f)
    } id2_o;
    EventStep id3_o;    // the dolphin's ride
    int id4 = 3;        // turns allowed against the shark
    bool fail = false;  // she fled from the poacher
    bool f = false;
    FIELDS(id1_o, id2_o, id3_o, id4, fail, f)
};

struct PirateChain {
    bool id1_f = false;  // the old radio was made
    EventStep id2_o;     // the band's landing; done once she has fled from it
    int id3 = 3;         // scattered pirates left
    EventStep id4_o;     // the leader
    bool f = false;
    FIELDS(id1_f, id2_o, id3, id4_o, f)
};

struct TigerStep {
    Requirement _探索度arr;
    double 探索度 = 0;
    bool f0 = false;  // its cell is fixed
    Cell 地点arr;
    bool now_f = false;
    bool f2 = false;  // its roar was heard during this stay
    int how_num = 3;  // hints left
    int hp = 0;       // carried from one fight to the next
    bool f = false;
    FIELDS(_探索度arr, 探索度, f0, 地点arr, now_f, f2, how_num, hp, f)
};

struct TigerChain {
    TigerStep id1_o, id2_o, id3_o;  // black, white, sabre-toothed
    bool f = false;
    FIELDS(id1_o, id2_o, id3_o, f)
};

struct AgentChain {
    EventStep id1_o;      // the crowbar
    EventStep id2_o;      // the suitcase; f0: its cell is fixed
    bool id25_f = false;  // it has been opened
    struct Radar {
        EventStep no1_o;
        EventStep no2_o;                 // f0: the dolphin has told of its shell
        EventStep no3_o;                 // f0: the helicopter was beaten
        EventStep no4_o;                 // f0: the trunk was opened
        std::array<Cell, 4> 表記用地形;  // the four cells as the radar shows them
        bool f = false;
        FIELDS(no1_o, no2_o, no3_o, no4_o, 表記用地形, f)
    } id3_o;
    struct Submarine {
        Cell 地点arr;
        bool f = false;  // the sonar was made
        int num = 7;     // agents roaming the island
        FIELDS(地点arr, f, num)
    } id4_o;
    bool id5_f = false;  // the rocket was made
    struct Surfacing {
        Requirement _探索度arr;
        double 探索度 = 0;
        bool f0 = false;  // the submarine is at her cell
        bool f = false;
        int num = 3;  // last agents to beat
        FIELDS(_探索度arr, 探索度, f0, f, num)
    } id6_o;
    bool f = false;
    FIELDS(id1_o, id2_o, id25_f, id3_o, id4_o, id5_f, id6_o, f)
};

struct RaftHint {
    bool f0 = false;  // armed
    double mu = 0;    // the degree at which it is spoken
    bool f1 = false;  // spoken
    bool f2 = false;  // the last hint only: its material has been found
    bool f3 = false;  // the last hint only: she knows the raft's recipe
    FIELDS(f0, mu, f1, f2, f3)
};

struct RaftChain {
    RaftHint id1_o, id2_o, id3_o, id4_o, id5_o, id6_o, id7_o, id8_o;
    bool id1_f = false, id2_f = false, id3_f = false, id4_f = false;  // the hint is closed
    bool id5_f = false, id6_f = false, id7_f = false, id8_f = false;
    bool id9_f = false;  // the raft was made
    Requirement must_expr_arr{20, 20};
    bool f = false;
    FIELDS(id1_o, id2_o, id3_o, id4_o, id5_o, id6_o, id7_o, id8_o, id1_f, id2_f, id3_f, id4_f, id5_f, id6_f,
           id7_f, id8_f, id9_f, must_expr_arr, f)
};

// One-time remarks; a counter leads up to the remark of its number.
struct RemarkChain {
    bool id1_f = false;   // the landing
    bool id2_f = false;   // strength
    bool id3_f = false;   // hygiene
    bool id4_f = false;   // stamina
    bool id5_f = false;   // agility
    bool id6_f = false;   // good sleep
    bool id7_f = false;   // bare hands
    bool id8_f = false;   // bad food
    bool id9_f = false;   // bad water
    bool id10_f = false;  // the toilet
    bool id11_f = false;  // shouting
    int id6_num = 0, id7_num = 0, id8_num = 0, id9_num = 0, id11_num = 0;
    bool f = false;
    FIELDS(id1_f, id2_f, id3_f, id4_f, id5_f, id6_f, id7_f, id8_f, id9_f, id10_f, id11_f, id6_num, id7_num,
           id8_num, id9_num, id11_num, f)
};

struct DivinationChain {
    int id1_num = 0;     // mysterious items found
    bool id1_f = false;  // the hint was spoken
    bool f = false;
    FIELDS(id1_num, id1_f, f)
};

struct EventChains {
    ChainAdmin admin;
    DolphinChain e0;
    RadioChain e1;
    MummyChain e2;
    TreasureChain e3;
    AltarChain e4;
    PoacherChain e5;
    PirateChain e6;
    TigerChain e7;
    AgentChain e8;
    RaftChain e9;
    RemarkChain e10;
    DivinationChain e11;
    FIELDS(admin, e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11)
};
