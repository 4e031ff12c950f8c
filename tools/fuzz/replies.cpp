// A libFuzzer target for the readers of the replies after start-up: the live ranking, rivals and
// remains of "init" and "saikai", the rankings of "write" and the moved account of "move". The first
// byte chooses the reply; the rest is its body as the server would send it.
#include <cstdint>

#include "game/results/ranking_lists.h"
#include "game/server_client/account.h"
#include "game/server_client/server_errors.h"
#include "game/title/collection.h"
#include "game/title/new_run.h"
#include "game/title/rivals.h"
#include "protocol/form.h"
#include "tools/fuzz/bare_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static fuzzing::BareGame game;
    GameRoot& g = game.g;
    const protocol::Form reply = protocol::Form::decode({reinterpret_cast<const char*>(data) + 1, size - 1});
    server_client::error_code(reply);
    reply.succeeded();

    switch (data[0] % 4) {
        case 0:  // a new run
            g.g_gameinfo.op_norealtimeranking = false;
            title::take_live_ranking(g, reply);
            title::take_rivals_and_remains(g, reply);
            break;
        case 1:  // a resume
            g.g_gameinfo.op_norealtimeranking = data[0] & 4;
            title::take_live_ranking(g, reply);
            break;
        case 2:  // the result
            results::take_score_rankings(g, reply, results::RowNumber::run);
            break;
        default:  // a transfer
            g.g_playerdata.myrec = server_client::parse_lifetime_record(reply);
            server_client::take_confirmed_rank(g.g_playerdata.myrec, reply);
            g.g_playerdata.myrec.icコンプ率 = title::icコンプ率算出(g, g.g_playerdata.myrec.ic);
            server_client::take_account_news(g.g_playerdata, reply);
            break;
    }
    return 0;
}
