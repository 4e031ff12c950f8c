/*
 * Reads the error code out of a reply, picks out the two codes that mean inconsistent data, and
 * words the fatal dialogs for failed requests.
 */
#include "game/server_client/server_errors.h"

#include "base/list.h"
#include "base/number.h"
#include "game/ui/dialog.h"
#include "protocol/form.h"
#include "protocol/replies.h"

namespace server_client {

namespace keys = protocol::keys;

int error_code(const protocol::Form& reply) {
    return base::to_int(reply[keys::err]);
}

bool is_inconsistent(const protocol::Form& reply) {
    // Both codes count alike, so callers need not tell them apart; 999, say, gives false.
    return base::is_one_of(error_code(reply), 111, 112);
}

void show_inconsistent_data(GameRoot& g) {
    ui::show_fatal_dialog(g, "データ不整合",
                          "データ不整合エラーが発生しました。アプリを再起動してください。");
}

void show_server_unreachable(GameRoot& g) {
    ui::show_fatal_dialog(
        g, "サーバ起動エラー",
        "通信障害が発生したか、サーバが停止しています。電波状況をお確かめの上、同様のエラーが続くようであればご連絡ください。");
}

}  // namespace server_client
