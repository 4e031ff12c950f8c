/*
 * Registers a handler under a key made from its own address, so unbinding needs no stored handle.
 * Listeners keep a reference to the root, which must therefore outlive them and stay where it is.
 */
#include "game/core/binding.h"

namespace core {
namespace {

stage::ListenerKey key_of(Handler handler) {
    return reinterpret_cast<stage::ListenerKey>(handler);
}

}  // namespace

void bind(GameRoot& g, stage::Element& element, Handler handler, stage::On on) {
    element.listen(on, key_of(handler), [&g, handler](const stage::Event& event) { handler(g, event); });
}

void unbind(stage::Element& element, Handler handler, stage::On on) {
    element.unlisten(on, key_of(handler));
}

}  // namespace core
