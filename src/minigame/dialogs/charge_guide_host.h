#pragma once

namespace Mahjong {

/// What the charge guide needs of the scene that shows it, besides being a scene.
class ChargeGuideHost {
public:
    /// Leaves the mini-game.
    virtual void onBackButtonDown() = 0;

protected:
    ~ChargeGuideHost() = default;
};

}  // namespace Mahjong
