// What a typical run looks like. The game judges titles and draws its radar chart against this.
#pragma once

#include "server/content/content.h"
#include "server/store/store.h"

namespace server {

// The averages of the latest real runs, or the authored ones while there are too few.
content::Averages population_averages(Store& store, const content::Averages& authored);

}  // namespace server
