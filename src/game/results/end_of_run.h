// The end of a run: it is scored, entered into the lifetime record and sent to the server.
#pragma once

struct GameRoot;

namespace results {

// `クリア` and `end_id` of `g_obj_ed` must be set.
void 終了処理(GameRoot& g);

}  // namespace results
