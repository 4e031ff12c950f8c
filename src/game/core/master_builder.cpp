/*
 * Parses items, then animals, into a fresh `Masters`, and moves it over the caller's only after
 * both succeed; a MalformedField from either becomes the returned report.
 */
#include "game/core/master_builder.h"

#include "game/core/animal_master.h"
#include "game/core/item_master.h"
#include "game/core/master_fields.h"

namespace core {

std::optional<std::string> build_masters(Masters& masters, std::string_view animal_text,
                                         std::string_view item_text) {
    Masters built;
    try {
        アイテムマスタ生成(built, item_text);
        動物マスタ生成(built, animal_text);
    } catch (const MalformedField& fault) {
        return fault.what();
    }
    masters = std::move(built);
    return std::nullopt;
}

}  // namespace core
