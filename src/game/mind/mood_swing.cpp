#include "game/mind/mood_swing.h"

#include "game/core/dice.h"
#include "game/core/format.h"

namespace mind {
namespace {

bool is_relief(Scale scale, double net) {
    if (scale == Scale::穏やか) return net > 0;
    return scale != Scale::集中 && net < 0;
}

}  // namespace

MoodSwing& MoodSwing::rise(Scale scale, double amount) {
    changes_[scale].rises += core::sg2(amount * rise_factor(g_, scale));
    return *this;
}

MoodSwing& MoodSwing::fall(Scale scale, double amount) {
    return fall_without_factor(scale, amount * fall_factor(g_, scale));
}

MoodSwing& MoodSwing::rise_by_share(std::initializer_list<Scale> scales, double share) {
    for (const Scale scale : scales) rise(scale, magnitude(g_, scale) * share);
    return *this;
}

MoodSwing& MoodSwing::fall_by_share(std::initializer_list<Scale> scales, double share) {
    for (const Scale scale : scales) fall(scale, magnitude(g_, scale) * share);
    return *this;
}

MoodSwing& MoodSwing::fall_by_draw(std::initializer_list<Scale> scales, int sides) {
    for (const Scale scale : scales) fall(scale, core::rnd(g_, sides));
    return *this;
}

MoodSwing& MoodSwing::fall_without_factor(Scale scale, double amount) {
    changes_[scale].falls += core::sg2(amount);
    return *this;
}

MoodSwing& MoodSwing::clear(Scale scale) {
    changes_[scale].cleared = true;
    return *this;
}

void MoodSwing::apply() const {
    for (const Scale scale : all_scales) {
        const Change& change = changes_[scale];
        double& value = intensity(g_, scale);
        double net = change.rises - change.falls;
        if (is_relief(scale, net)) net *= relief_factor(g_);
        if (net != 0) value = core::sg2(value + net);
        if (change.cleared) value = 0;
    }
}

}  // namespace mind
