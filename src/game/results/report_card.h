// The diary's last page: her abilities beside the other players', and the bonuses that she earned.
#pragma once

struct GameRoot;

namespace results {

void write_status_summary(GameRoot& g);
void レーダーチャート生成(GameRoot& g);

// The five best bonuses, and the sum of the others.
void ボーナス表示(GameRoot& g);
void ボーナス項目消去(GameRoot& g);

}  // namespace results
