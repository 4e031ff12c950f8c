// Rewarded videos without an advertising network: a short clip of our own, shown over the game. It can be
// closed early, and earns the reward only when it has run to its end.
#pragma once

#include "platform/ads.h"
#include "platform/timers.h"
#include "stage/stage.h"

namespace platform {

class ClipAds : public Ads {
public:
    ClipAds(stage::Stage& stage, Timers& timers) : stage_(stage), timers_(timers) {}

    bool supported() const override { return true; }
    void set_up() override {}
    bool offers_rewarded_videos() const override { return true; }
    std::unique_ptr<AdPlacement> create_placement(std::string_view unit_id, AdListener listener) override;

private:
    stage::Stage& stage_;
    Timers& timers_;
};

}  // namespace platform
