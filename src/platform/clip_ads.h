// Rewarded videos without an advertising network: a short clip of our own, shown over the game. It can be
// closed early, and earns the reward only when it has run to its end.
#pragma once

#include "platform/ads.h"
#include "platform/timers.h"
#include "stage/stage.h"

namespace desktop {

class ClipAds : public platform::Ads {
public:
    ClipAds(stage::Stage& stage, platform::Timers& timers) : stage_(stage), timers_(timers) {}

    bool supported() const override { return true; }
    void set_up() override {}
    bool offers_rewarded_videos() const override { return true; }
    std::unique_ptr<platform::AdPlacement> create_placement(std::string_view unit_id,
                                                            platform::AdListener listener) override;

private:
    stage::Stage& stage_;
    platform::Timers& timers_;
};

}  // namespace desktop
