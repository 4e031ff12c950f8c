// A row of `mc_d_list` for something that wears out and is described by its catalogue text.
#pragma once

#include <string>

#include "base/text.h"
#include "game/core/item.h"
#include "stage/element.h"

namespace ui {

inline void fill_durable_row(stage::Element& row, const ItemMasterRecord& item, const std::string& type,
                             int durability) {
    row["tf_name"].set_text("■ " + item.name);
    row["tf_type"].set_text(type);
    row["tf_mydu"].set_text(base::cat(durability));
    row["tf_du"].set_text(base::cat(item.耐久));
    row["tf_mes"].set_text("※" + item.説明);
    row["btn_decide"].show();
}

}  // namespace ui
