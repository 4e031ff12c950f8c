// A libFuzzer target for the readers of the start-up reply: the player's account and records, the
// rankings, the population averages, the sticker and starting-item masters, the encounter weights, the
// tuning values and the notices. The input is the reply's body as the server would send it.
#include <cstdint>

#include "game/results/ranking_lists.h"
#include "game/server_client/account.h"
#include "game/server_client/server_data.h"
#include "game/title/collection.h"
#include "game/title/starting_items.h"
#include "protocol/form.h"
#include "tools/fuzz/bare_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::BareGame game;
    GameRoot& g = game.g;
    const protocol::Form reply = protocol::Form::decode({reinterpret_cast<const char*>(data), size});

    PlayerAccount& account = g.g_playerdata;
    account.myrec = server_client::parse_lifetime_record(reply);
    server_client::take_confirmed_rank(account.myrec, reply);
    server_client::take_account_news(account, reply);
    server_client::update_averages(account.myrec);
    server_client::update_provisional_score(account);

    server_client::take_ranking_periods(g.g_gameinfo, reply);
    results::take_score_rankings(g, reply, results::RowNumber::position);
    results::take_good_players(g, reply);
    server_client::take_population(g, reply);
    server_client::take_stickers(g, reply);
    server_client::take_starting_items(g, reply);
    title::additem表示用データ作成改(g);
    server_client::take_encounter_weights(g, reply);
    server_client::take_remote_config(g, reply);
    account.myrec.icコンプ率 = title::icコンプ率算出(g, account.myrec.ic);
    server_client::take_notices(g.g_gameinfo, reply);
    return 0;
}
