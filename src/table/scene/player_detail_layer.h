#pragma once

#include <map>
#include <string>

#include "table/scene/player_summary.h"

namespace Mahjong {

class LocalPlayerInfo;

/// A player's record, which slides in over their edge of the table. The opponent's leaves again by itself.
class PlayerInfo_DetialLayer : public Quillmere::Layer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    using Layer::hide;
    using Layer::show;
    void show(bool isLocal);
    void hide(bool isLocal);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void fill(const PlayerInfo& player);
    void showFigure(const std::string& label, int value);
    void showProgress(const LocalPlayerInfo& player);
    engine::Point place(bool isLocal, bool shown) const;

    PlayerSummary summary_{*this};
    engine::Sprite* background_ = nullptr;
    engine::Node* nickName_ = nullptr;
    engine::Node* levelBadge_ = nullptr;
    engine::Sprite* levelBar_ = nullptr;
    engine::Point nickNameHome_;
    engine::Rect levelBarRect_;
    /// The configured text of each label that shows a figure, by the label's name.
    std::map<std::string, std::string> patterns_;
};

}  // namespace Mahjong
