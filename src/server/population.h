// What a typical run looks like. The game judges titles and draws its radar chart against this.
#pragma once

#include "server/content/content.h"
#include "server/store/store.h"

namespace server {

// The averages of the latest real runs that ended before the day `date`, or the authored ones while there
// are too few. Whenever in the day they are taken, and by whichever process, they are the same.
content::Averages population_averages(Store& store, const content::Averages& authored, int date);

}  // namespace server
