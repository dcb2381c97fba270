#pragma once

#include "table/tiles/mahjong_scene.h"

namespace Mahjong {

/// The first screen: it checks the stored profile, finishes starting up, and shows the title.
class SplashScene final : public MahjongScene {
public:
    void onBackKey() override;

private:
    void onTransitionFinished() override;

    void afterEnter();
    void playAni(const Completion& completion);
    void goToNextScene();
};

}  // namespace Mahjong
