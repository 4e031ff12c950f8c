// The viewer of what she carries and of what stands on her cell. It takes no time and changes nothing.
#pragma once

struct GameRoot;

namespace battle {

// The command; opens at the first page of the belongings.
void 全持ち物表示(GameRoot& g);

// Switches to the facilities.
void 全設備表示(GameRoot& g);

// Draws a page of `list用データ`, as belongings or as facilities by `list_mode`.
void 全リスト表示(GameRoot& g, int page);

}  // namespace battle
