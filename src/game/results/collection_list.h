// The catalogue of all items, with those not found yet masked.
#pragma once

#include <string>

#include "stage/element.h"

struct GameRoot;
struct ItemMasterRecord;

namespace results {

// Lines the categories up in `g_object.ic表示用arr`.
void ic表示用データ生成(GameRoot& g);

void h_record_ic(GameRoot& g, const stage::Event& event);
void icリスト表示(GameRoot& g, int page);

std::string 説明文作成(const ItemMasterRecord& item);

}  // namespace results
