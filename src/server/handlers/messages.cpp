// What players send to the makers. The operator reads it with the server's subcommands.
#include "protocol/replies.h"
#include "server/handlers/handlers.h"

namespace server {

namespace keys = protocol::keys;

// A mail over the day's limit is not stored, and the player learns it from the flag in an ordinary
// reply; a report over its limit is refused with an error instead.
Reply handle(Context& server, const MailRequest& request) {
    Account account = server.authenticate(request.sender);
    const bool is_taken = account.mails.take(server.now.day, server.settings.mails_per_day);
    if (is_taken) {
        server.store.add_mail(account.id, server.now.time, request.text);
        server.store.save(account);
    }
    Reply reply;
    reply.own.set(keys::limit_flag, is_taken ? 0 : 1);
    return reply;
}

Reply handle(Context& server, const ReportRequest& request) {
    Account account = server.authenticate(request.sender);
    require(account.reports.take(server.now.day, server.settings.reports_per_day), Err::daily_limit);
    server.store.add_report(account.id, server.now.time, request.text);
    // The day's count was taken on this local copy of the account, so it lasts only once saved.
    server.store.save(account);
    return {};
}

}  // namespace server
