/*
 * Lays numbered marks over a panel and removes them by rebuilding the same names, so the caller's
 * counter must match the marks added.
 */
#include "game/craft/marks.h"

#include "base/text.h"

namespace craft {

stage::Element& add_mark(stage::Element& panel, const MarkKind& kind, int number, stage::Element& marked) {
    stage::Element& mark = panel.add(kind.symbol, base::cat(kind.name, number));
    mark.move_to(panel.to_local(marked[kind.anchor].to_stage({})));
    // Lets a tap reach the button or row underneath.
    mark.set_takes_pointer(false);
    return mark;
}

void remove_marks(stage::Element& panel, const MarkKind& kind, int& count) {
    for (; count > 0; --count) {
        if (stage::Element* mark = panel.find(base::cat(kind.name, count))) mark->remove();
    }
}

}  // namespace craft
