#pragma once

#include "framework/ui/scene.h"
#include "table/tiles/observing.h"

namespace Mahjong {

/// The base of every scene of the game.
class MahjongScene : public Observing<Quillmere::Scene> {
protected:
    void onEnter() override;

    /// A purchase may end while any scene is showing.
    virtual void onPlayerXyranRechargeResult(const Parameters& parameters, const Completion& completion);

    /// Tells the current stage that this scene has come, and from where, or has gone, and to where.
    void announceEntry(RequestType sceneRequest) const;
    void announceExit(RequestType sceneRequest) const;
};

}  // namespace Mahjong
