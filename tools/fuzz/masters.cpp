// A libFuzzer target for the builders of the item and animal masters. The first byte chooses how the
// rest is used: as the animal text and the item text, separated by a byte that UTF-8 never uses, or as
// edits to the real item or animal text.
#include <cstdint>
#include <string_view>

#include "game/core/master_builder.h"
#include "game/core/masters.h"
#include "server/content/content.h"
#include "tools/fuzz/edits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const auto& content = server::content::builtin();
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string animals = content.animal;
    std::string items = content.item;
    if (data[0] % 3 == 0) {
        const std::size_t split = input.find('\xff');
        animals = input.substr(0, split);
        items = split == std::string_view::npos ? "" : input.substr(split + 1);
    } else if (data[0] % 3 == 1) {
        animals = fuzzing::edited(animals, input);
    } else {
        items = fuzzing::edited(items, input);
    }
    Masters masters;
    (void)core::build_masters(masters, animals, items);
    return 0;
}
