/*
 * Moves the three layers of the offline lobby in and out and keeps two of them up to date from
 * notifications. The top bar slides in and refills itself when the local player's data changes,
 * and the room buttons follow the channel list. Both handlers pass the completion on whatever the
 * outcome, so that the sender can continue. The bottom bar only adds the place it slides away to.
 */
#include "frontend/single_lobby/single_lobby_layers.h"

#include <algorithm>

#include "engine/label.h"
#include "framework/bridge/progress.h"
#include "frontend/common/local_player_view.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"

namespace Mahjong {
namespace {

constexpr char kNameLabel[] = "nickName";
constexpr float kTopBarLift = kWindowHeight / 4;
constexpr float kBottomBarAway = -kWindowHeight / 5;

}  // namespace

REGISTER_CLASS(SingleLobbyUPLayer);
REGISTER_CLASS(SingleLobbyRoomLayer);
REGISTER_CLASS(SingleLobbyDownLayer);

// Looks the channel up in the current list on each call, so the answer follows a refresh. The
// first channel of the type wins.
ChannelPtr SingleRoom::channel() const {
    const Channels& channels = gameContext().channels();
    const auto found = std::ranges::find(channels, static_cast<int>(type), &ChannelInfo::type);
    return found == channels.end() ? nullptr : *found;
}

bool SingleLobbyUPLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Sliding::initWithConfiguration(configuration)) return false;
    // Has to be read here, before showNickName first writes to the label, because the layout's
    // text serves as the prefix for each later name.
    if (const auto* name = objectByName<engine::Label>(kNameLabel)) nickNamePrefix_ = name->text();
    scoreLabel_.initWithLayer(
        this, {.point = constants().point("scorePosition"), .scale = constants().get("scoreScale", 1.0f)});
    return true;
}

void SingleLobbyUPLayer::onEnter() {
    Sliding::onEnter();
    observe(NotificationType_PlayerInfoChanged, &SingleLobbyUPLayer::onPlayerInfoChanged);
}

engine::Point SingleLobbyUPLayer::awayFrom(engine::Point home) const {
    return {home.x, home.y + kTopBarLift};
}

void SingleLobbyUPLayer::onPlayerInfoChanged(const Parameters& parameters, const Completion& completion) {
    // News about other seats is ignored. The first news about the local player is also what brings
    // the bar in, so it never slides in without its data.
    if (const PlayerInfo& player = *localPlayer(); key::kPlayerSeat.in(parameters) == player.seat) {
        show();
        setButtonVisible("man", player.sex == SexType::Male);
        setButtonVisible("woman", player.sex == SexType::Female);
        showNickName(*this, kNameLabel, nickNamePrefix_);
        scoreLabel_.setScore(player.coins);
    }
    Quillmere::callFunctionAsync(completion);
}

// Pairs each part with the place it leaves for. The ground drops by a window's height, while
// buttons keep their height and go sideways: one 200 wide goes to x = -200 on the left, or to 200
// past the right edge.
bool SingleLobbyRoomLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    const Placed ground(objectByName("bk"));
    parts_.push_back({ground, {ground.home.x, -kWindowHeight}});
    for (const SingleRoom& room : kSingleRooms) {
        const Placed button(buttonOfTag(room.buttonTag));
        const float width = button.size().width;
        parts_.push_back({button, {room.onLeft ? -width : kWindowWidth + width, button.home.y}});
    }
    return true;
}

void SingleLobbyRoomLayer::onEnter() {
    Observing::onEnter();
    observe(NotificationType_ChannelListUpdated, &SingleLobbyRoomLayer::onChannelListUpdated);
}

void SingleLobbyRoomLayer::show() {
    for (const Departing& part : parts_) slideIn(part.placed.node, part.placed.home);
}

void SingleLobbyRoomLayer::hide() {
    for (const Departing& part : parts_) slideOut(part.placed.node, part.away);
}

void SingleLobbyRoomLayer::onChannelListUpdated(const Parameters& parameters, const Completion& completion) {
    // Called before the result is looked at, so the early return on failure cannot skip it.
    Quillmere::callFunctionAsync(completion);
    if (!key::kIsSuccessful.in(parameters))
        return Quillmere::progressDismissWithError(xyr::localized("NoRoomNoReason"));
    for (const SingleRoom& room : kSingleRooms) {
        // A room without a channel in the list leaves its button as it was.
        if (const ChannelPtr channel = room.channel()) setButtonEnabled(room.buttonTag, channel->isOpen);
    }
}

// A fixed height below the window's lower edge, whatever the bar's home, whereas the top bar's
// lift is added to its home.
engine::Point SingleLobbyDownLayer::awayFrom(engine::Point home) const {
    return {home.x, kBottomBarAway};
}

}  // namespace Mahjong
