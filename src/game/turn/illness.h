// The four illnesses. Onsets and cures take effect inside a command; the player learns of them when
// the "&d" pages at the end of its script ask for the messages.
#pragma once

#include <vector>

#include "game/core/script.h"
#include "game/core/state/turn.h"

struct GameRoot;

namespace turn {

// Rolls the onset. For poison set `毒p` and `毒lv` of `g_object` first, for hallucination `幻覚lv`.
void 病気発生判定(GameRoot& g, Illness illness);

// By its flag. A cured illness stays in `g_病気arr` until the player is told.
bool is_ill(GameRoot& g, Illness illness);

// Ends the poison when its time has come.
void 毒回復判定(GameRoot& g);

// An antidote or the toilet, of level 1 to 3, shortens the poison.
void 不定時毒回復判定(GameRoot& g, int lv);

void 幻覚回復判定(GameRoot& g);

// Clears the flag and the penalties, recomputes the abilities and notes the cure for the messages.
void cure(GameRoot& g, Illness illness);

// Holds the value and the chance of a cold, stomach ache or hallucination within bounds, from day 4.
void 病気閾値チェック(GameRoot& g, Illness illness);

// The stomach ache's lower bounds alone, which hold from the first day.
void floor_stomach_ache(GameRoot& g);

enum class Exposure { 探索, 移動, 戻る, 水汲み, 戦闘終了, 罠確認, 釣り, 入浴 };

// Moves the cold's value and chance by the temperature. When it returns true she got colder, and the
// caller rolls the onset.
bool 風邪値増減(GameRoot& g, Exposure action);

void 幻覚増減(GameRoot& g, int chance, int value);

// What time does to the poison and the hallucination while she is busy: the poison ends when it is due,
// and the hallucination's chance and value fall by `relief` and it passes once its value is spent.
void wear_off(GameRoot& g, int relief);

// Rebuilds the flags and penalties from `g_病気arr`, for a resume.
void restore_illnesses(GameRoot& g);

Script 病気回復mes表示(const GameRoot& g, const std::vector<Illness>& cured);
Script 病気発生mes表示(const GameRoot& g, const std::vector<IllnessOnset>& onsets);

// Redraws the abilities that those onsets or cures changed.
void 病気発生ステータス表示更新(GameRoot& g, const std::vector<IllnessOnset>& onsets);
void 病気発生ステータス表示更新(GameRoot& g, const std::vector<Illness>& cured);

void 病気除外(GameRoot& g, const std::vector<Illness>& cured);

// Redraws the icon, the overlay and the handbook's line, and drops `病気発生フラグarr` of `g_object`.
void 病気表示(GameRoot& g);

}  // namespace turn
