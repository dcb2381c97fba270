#pragma once

#include <string>
#include <vector>

#include "framework/ui/frame_animation.h"
#include "table/tiles/observing.h"

namespace Mahjong {

/// Throws the two dice: the local player's white one and the opponent's blue one.
class GamePlayEffect_DiceLayer : public ObservingLayer {
public:
    /// Fails without the two rolling animations.
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

private:
    struct Die {
        Quillmere::IFrameAnimation* roll;
        engine::Ref<engine::Sprite> sprite;
        /// The frame of a face is this followed by its points.
        std::string faces;
        engine::Point begin;
        engine::Point middle;
        engine::Point end;
    };

    bool addDie(const std::string& side, const std::string& faces);
    void onCastDice(const Parameters& parameters, const Completion& completion);
    static void castDiceAction(const Die& die, int points, const Completion& done);

    std::vector<Die> dice_;
};

}  // namespace Mahjong
