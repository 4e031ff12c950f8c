// A libFuzzer target for the readers of the start-up reply: the player's account and records, the
// rankings, the population averages, the sticker and starting-item masters, the encounter weights, the
// tuning values and the notices. The input is the reply's body as the server would send it.
#include <cstdint>

#include "game/persist/account.h"
#include "game/persist/rankings.h"
#include "game/persist/server_data.h"
#include "game/title/collection.h"
#include "game/title/starting_items.h"
#include "protocol/form.h"
#include "tools/fuzz/bare_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::BareGame game;
    GameRoot& g = game.g;
    const protocol::Form reply = protocol::Form::decode({reinterpret_cast<const char*>(data), size});

    PlayerAccount& account = g.g_playerdata;
    account.myrec = persist::parse_lifetime_record(reply);
    persist::take_confirmed_rank(account.myrec, reply);
    persist::take_account_news(account, reply);
    persist::update_averages(account.myrec);
    persist::update_provisional_score(account);

    persist::take_ranking_periods(g.g_gameinfo, reply);
    persist::take_score_rankings(g, reply, persist::RowNumber::position);
    persist::take_good_players(g, reply);
    persist::take_population(g, reply);
    persist::take_stickers(g, reply);
    persist::take_starting_items(g, reply);
    title::additem表示用データ作成改(g);
    persist::take_encounter_weights(g, reply);
    persist::take_remote_config(g, reply);
    account.myrec.icコンプ率 = title::icコンプ率算出(g, account.myrec.ic);
    persist::take_notices(g.g_gameinfo, reply);
    return 0;
}
