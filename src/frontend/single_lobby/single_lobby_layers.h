#pragma once

#include <array>

#include "frontend/common/sliding_layer.h"
#include "game/model/channel_info.h"
#include "table/tiles/observing.h"
#include "table/tiles/score_label.h"

namespace Mahjong {

/// The offline rooms from the lowest stakes up; the values are the channels' types.
enum class SingleChannelType { Beginner = 1, Intermediate, Advanced, Master };

struct SingleRoom {
    SingleChannelType type;
    const char* buttonTag;
    bool onLeft;

    /// Null when the channel list has none of this type.
    ChannelPtr channel() const;
};

inline constexpr std::array<SingleRoom, 4> kSingleRooms{{
    {SingleChannelType::Beginner, "chuduanchang", true},
    {SingleChannelType::Intermediate, "zhongduanchang", false},
    {SingleChannelType::Advanced, "gaoduanchang", true},
    {SingleChannelType::Master, "dashisai", false},
}};

/// The top bar: the offline player's picture, name and coins.
class SingleLobbyUPLayer final : public Sliding<ObservingLayer> {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

private:
    void onEnter() override;
    engine::Point awayFrom(engine::Point home) const override;
    void onPlayerInfoChanged(const Parameters& parameters, const Completion& completion);

    ScoreLabel scoreLabel_;
    std::string nickNamePrefix_;
};

/// The four rooms' buttons.
class SingleLobbyRoomLayer final : public ObservingLayer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    void show() override;
    void hide() override;

private:
    void onEnter() override;
    void onChannelListUpdated(const Parameters& parameters, const Completion& completion);

    std::vector<Departing> parts_;
};

/// The bottom bar.
class SingleLobbyDownLayer final : public Sliding<Quillmere::Layer> {
    engine::Point awayFrom(engine::Point home) const override;
};

}  // namespace Mahjong
