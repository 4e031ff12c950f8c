// One handler a request. Each runs alone, inside one transaction, and may throw a Refusal.
#pragma once

#include "server/bulletins.h"
#include "server/calendar.h"
#include "server/chance.h"
#include "server/refusal.h"
#include "server/reply.h"
#include "server/request.h"

namespace server {

struct Context {
    const settings::Server& settings;
    const content::Content& content;
    Store& store;
    Bulletins& bulletins;
    Chance& chance;
    Moment now;

    // The sender's account. A user id is public, so only the device id proves anything.
    Account authenticate(const Sender& sender) const {
        const std::optional<Account> account = store.find_account(sender.device_id);
        if (!account || account->id != sender.user) throw Refusal{Err::not_yours};
        return *account;
    }

    void require_supported(int version) const {
        require(version >= version_number(settings.required_version), Err::update_required);
    }
};

// accounts.cpp
Reply handle(Context& server, const LoadRequest& request);
Reply handle(Context& server, const MoveRequest& request);

// runs.cpp
Reply handle(Context& server, const InitRequest& request);
Reply handle(Context& server, const ResumeRequest& request);
Reply handle(Context& server, const WriteRequest& request);
Reply handle(Context& server, const RestartRequest& request);
Reply handle(Context& server, const RewardRequest& request);

// messages.cpp
Reply handle(Context& server, const MailRequest& request);
Reply handle(Context& server, const ReportRequest& request);

// Adds the four rankings with their diaries.
void add_rankings(Context& server, Reply& reply);

}  // namespace server
