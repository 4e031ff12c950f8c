// Drinking water from a container, or straight from a spring, a lake, a facility or the rain.
#pragma once

struct GameRoot;

namespace body {

// `index` is the container's place in `水入れ容器`; a direct drink ignores it.
void h_水飲み決定(GameRoot& g, int index);

}  // namespace body
