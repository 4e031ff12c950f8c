#include "server/content/compiler.h"

#include <stdexcept>

#include "server/content/reading.h"
#include "server/content/wire.h"

namespace server::content {

Island read_island(base::Bundle files, Problems& problems) {
    const std::size_t known = problems.size();
    Source source(files, problems);
    // Without the names of a file that does not parse, every reference to them would be reported.
    if (problems.size() > known) return {};

    Reading reading;
    read_items(source, reading);
    read_animals(source, reading);
    read_balance(source, reading.island);
    read_rewards(source, reading);
    read_people(source, reading);
    source.refuse_unknown_keys();
    return std::move(reading.island);
}

const Content& builtin() {
    static const Content content = [] {
        Problems problems;
        const Island island = read_island(bundled::content(), problems);
        if (!problems.empty()) throw std::runtime_error(describe(problems));
        return to_content(island);
    }();
    return content;
}

}  // namespace server::content
