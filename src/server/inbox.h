// The operator's side of feedback mails and problem reports. It works while the server runs.
#pragma once

#include <string>

#include "server/store/store.h"
#include "settings/settings.h"

namespace server {

// Every mail and the beginning of every report, a line each.
std::string list_inbox(Store& store, const settings::Server& settings);

// These two throw std::runtime_error with a line for the operator.
std::string whole_report(Store& store, int id);
void answer_mail(Store& store, int id, const std::string& text, int points);

}  // namespace server
