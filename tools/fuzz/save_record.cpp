// A libFuzzer target for restoring a save record. The first byte chooses how the rest is used: as the
// stored bytes, as a body behind a good checksum, or as edits to the body of a good record, which
// mostly leave the values that the integrity field vouches for alone and so reach the restore itself.
#include <cstdint>
#include <string>

#include "game/saves/save_record.h"
#include "tools/fuzz/bare_game.h"
#include "tools/fuzz/edits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static fuzzing::BareGame game;
    static const std::string good_body(saves::record_body(saves::セーブデータ生成(game.g)).value());
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::string record(input);
    if (data[0] % 3 == 1) record = saves::seal_record(input);
    if (data[0] % 3 == 2) record = saves::seal_record(fuzzing::edited(good_body, input));
    game.g.g_playerdata.savedataexist = true;
    saves::read_savedata(game.g, record);
    return 0;
}
