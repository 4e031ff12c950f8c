// Sending the result and taking the server's answer. When it does not get through, the player is
// given her last save back and the application ends.
#pragma once

#include <functional>

struct GameRoot;

namespace results {

// Sets `スコア算出終了` once the reply has filled the rankings and the diary is ready to open.
void submit_result(GameRoot& g);

// At start-up: a result that was sent but never answered goes again, and its answer is taken in, before
// `then`. Without one, `then` follows at once.
void send_kept_result(GameRoot& g, std::function<void()> then);

// For a result that could not be worked out.
void abandon_result(GameRoot& g);

// The player has gone on without it: a reply that still comes is dropped, and the waits for it end.
void leave_ending(GameRoot& g);

// Closes the save-error dialog. After a failed transmission, the dialog that quits follows it.
void close_save_error(GameRoot& g);

}  // namespace results
