// The rises and falls that one action brings to the scales. They are gathered first and applied
// together, so every amount is worked out from the scales as they stood before the action.
#pragma once

#include <initializer_list>

#include "game/core/table.h"
#include "game/mind/scales.h"

namespace mind {

class MoodSwing {
public:
    explicit MoodSwing(GameRoot& g) : g_(g) {}

    // Each takes her club's factor for its direction, even when the amount is negative.
    MoodSwing& rise(Scale scale, double amount);
    MoodSwing& fall(Scale scale, double amount);

    // By a share of each scale's own magnitude.
    MoodSwing& rise_by_share(std::initializer_list<Scale> scales, double share);
    MoodSwing& fall_by_share(std::initializer_list<Scale> scales, double share);

    // By a draw of `rnd(sides)` for each scale.
    MoodSwing& fall_by_draw(std::initializer_list<Scale> scales, int sides);

    MoodSwing& fall_without_factor(Scale scale, double amount);

    // The scale ends at 0, whatever else moves it.
    MoodSwing& clear(Scale scale);

    void apply() const;

private:
    struct Change {
        double rises = 0;
        double falls = 0;
        bool cleared = false;
    };

    GameRoot& g_;
    Table<Scale, Change, 0, all_scales.size() - 1> changes_;
};

}  // namespace mind
