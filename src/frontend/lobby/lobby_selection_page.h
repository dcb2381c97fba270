#pragma once

#include "engine/label.h"
#include "framework/ui/layer.h"
#include "framework/widgets/number_label.h"
#include "game/model/channel_info.h"

namespace Mahjong {

/// One channel's card in the lobby: its name, its stakes and what it takes to get in.
class LobbySelectionPage final : public Quillmere::Layer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    /// Fills the page, anew if need be. False for a null channel.
    bool initWithChannel(ChannelPtr channel);
    const ChannelPtr& channelInfo() const { return channelInfo_; }

    /// At once.
    void show() override;
    /// With an animation that starts after `delay` seconds. Answers how much later the next page should start.
    float show(float delay);

    /// Whether the touch is on the page and the channel is open.
    bool didHit(const engine::Touch& touch) const { return contains(touch) && channelInfo_->isOpen; }
    /// Whether the touch is on the page and the channel is closed.
    bool isHitHigherChannel(const engine::Touch& touch) const { return contains(touch) && !channelInfo_->isOpen; }

    void onTouchDown() { setColor(Quillmere::kDarkened); }
    void onTouchUp() { setColor(engine::kWhite); }
    void setColor(engine::Color color) override;

private:
    /// Something written on the card, and whether this channel has it.
    struct Detail {
        engine::Node* node;
        bool shown;
    };

    std::vector<Detail> details() const;
    bool contains(const engine::Touch& touch) const;
    bool setFrameFromConstant(engine::Sprite* sprite, const std::string& constant) const;
    void fillCoinNote();
    void animateCard(float delay);

    ChannelPtr channelInfo_;
    engine::Sprite* bk_ = nullptr;
    engine::Sprite* channelName_ = nullptr;
    engine::Label* channelName2_ = nullptr;
    Quillmere::NumberLabel* winMinFan_ = nullptr;
    engine::Sprite* winMinFanDesc_ = nullptr;
    Quillmere::NumberLabel* channelMoney_ = nullptr;
    engine::Sprite* descRoom_ = nullptr;
    Quillmere::NumberLabel* descMoney_ = nullptr;
    engine::Point descRoomPosition_;
    engine::Color nameColor_ = engine::kWhite;
    bool hasNamePicture_ = false;
    bool showWinMinFan_ = false;
    bool showDescMoney_ = true;
};

}  // namespace Mahjong
