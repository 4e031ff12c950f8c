// The items and animals that the game's rules name by id. The content must hold each of them.
#pragma once

#include <array>

namespace server::content::fixed {

// Handed over by the rules themselves, so they need no source in the content: the first bottle and
// food, what remains and the girl at the altar leave, the hair in every trap, and the story's gifts.
inline constexpr std::array gifts{14,  86,  44,  126, 348, 349, 420, 24,  25,  34,  222, 267, 280, 281, 282,
                                  283, 284, 294, 296, 297, 298, 299, 300, 303, 304, 305, 306, 329, 390};

// Gifts that some of their stories hand over without the game noticing the collection.
inline constexpr std::array quiet_gifts{34, 281, 282};

// Given once, at a step of a story. Finding one earlier would derail it.
inline constexpr std::array story_only{24, 34, 280, 281, 282, 294, 296, 297, 298, 299};

inline constexpr std::array shoes{386, 387};
inline constexpr std::array fires{140, 141, 142};
constexpr int charcoal = 246;
constexpr int mushroom_log = 252;
inline constexpr std::array mushrooms{248, 249, 250, 251};
constexpr int crowbar = 299;
constexpr int dolphin_shell = 302;
constexpr int gold_crown = 37;
constexpr int raft = 137;

// Met only when a story calls them: beating one moves the story on or ends the run, and the rat
// swarm comes only as a disaster draws near.
inline constexpr std::array story_opponents{20, 21, 48, 51, 54, 66,  69,  70, 71,
                                            72, 74, 75, 76, 77, 100, 101, 107};
inline constexpr std::array roaming_opponents{73};
constexpr int mummy = 21;

}  // namespace server::content::fixed
