// The ids and codes that every part of the game speaks in. The numbers are stored in saves and
// sent to the server, so they never change; `base::code` gives the number of an enumerator.
#pragma once

#include "base/fields.h"

using ItemId = int;    // index into the item master; 0 is no item
using AnimalId = int;  // index into the animal master; 0 is no animal
using PointId = int;   // a map cell, (x - 1) * 7 + y, from 1 to 49
using ClubId = int;    // the heroine's school club, from 1 to 10

enum class Terrain { landing = 0, grassland = 1, forest = 2, mountain = 3, beach = 4, ruins = 5 };

// Water sources found inside a cell. They share one numbering with the terrains.
enum class SpecialTerrain { none = 0, spring = 6, geyser = 7, lake = 8 };

enum class Weather { clear = 0, sunny = 1, cloudy = 2, rain = 3 };

enum class Disaster {
    none = 0,
    drought = 1,
    earthquake = 2,
    storm = 3,
    swarm = 4,
    landslide = 5,  // 土砂崩れ
    landslip = 6,   // 地すべり
};

enum class Illness { stomach_ache = 1, cold = 2, poison = 3, hallucination = 4 };

enum class TimeBand { day = 1, night = 2 };

enum class WaterQuality { none = 0, muddy = 1, rain = 2, clear = 3, clean = 4 };

// A time on the game's clock. One that may be unset is a std::optional of this.
struct TimeTriplet {
    int day = 0;
    int hour = 0;
    int minute = 0;

    bool operator==(const TimeTriplet&) const = default;
    FIELDS(day, hour, minute)
};
