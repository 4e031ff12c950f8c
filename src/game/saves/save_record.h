// The save record: a snapshot of the run, made of the fields that each state struct lists in its
// FIELDS. A record is restored whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/signing.h"

struct GameRoot;

namespace saves {

// The bytes to store; never empty. The integrity field takes its excerpt at a place that the game's dice
// draw, or that `draw` does.
std::string セーブデータ生成(GameRoot& g);
std::string セーブデータ生成(GameRoot& g, const protocol::Draw& draw);

enum class Restore { no_save = 0, restored = 1, refused = 99 };

// Restores the saved fields only: the resume rebuilds what follows from them.
Restore read_savedata(GameRoot& g, std::string_view record);

// What the rules carry from command to command that a save leaves out, since a resume rolls it anew: the
// encounters rolled ahead and the like, as CBOR; and back, giving whether it could be read.
std::string run_in_hand(GameRoot& g);
bool read_run_in_hand(GameRoot& g, std::string_view cbor);

// A record is its CBOR body behind a checksum. `record_body` gives nothing when the two disagree.
std::string seal_record(std::string_view body);
std::optional<std::string_view> record_body(std::string_view record);

// For tools and tests: a saved field, or a part of one such as "g_ev.e4.f" or "持ち物.12", as JSON.
// `myrec` and a few unsaved fields can be named too. Both throw on a bad path or value.
std::string field_as_json(GameRoot& g, std::string_view path);
void set_field_from_json(GameRoot& g, std::string_view path, std::string_view json);

}  // namespace saves
