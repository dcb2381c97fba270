#pragma once

#include "table/scene/game_play_ui_layer.h"

namespace Mahjong {

/// Lets the player pick one of two or three sequences. It is a layer that is shown and hidden in place, not a modal
/// dialog.
class GamePlayUILayer::GamePlayUI_ChiDialog : public Quillmere::Layer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    /// Opens above the chi button, whose lower-left corner is at `buttonPosition`.
    void showWithPosition(engine::Point buttonPosition);

private:
    void onItemSelected(std::size_t index);
};

}  // namespace Mahjong
