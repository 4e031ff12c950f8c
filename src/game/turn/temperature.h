// What the heroine feels of warmth, cold, wetness and her clothing: a small number around 0.
#pragma once

struct GameRoot;

namespace turn {

void 温度算出(GameRoot& g);
void 温度表示(GameRoot& g);

// At rest, with the shelter, fire and bed in use.
int 拠点温度算出(const GameRoot& g);

// While bathing: without clothing, but with the fire and a hot spring.
int 入浴温度算出(const GameRoot& g);

}  // namespace turn
