/*
 * Lays the online lobby's channels out as cards and turns touches on them into calls of the
 * layer's three handlers. A channel list that arrives refills the cards already there and animates
 * further ones in, while a failed refresh darkens them and shuts touches off. A touch must pass
 * the time gap and the coin check before a card looks pressed, and the channel is entered only at
 * the lift. The pressed card is a bare pointer to one that pages_ holds, so it must be cleared
 * before cards are removed.
 */
#include "frontend/lobby/lobby_selection_layer.h"

#include <algorithm>

#include "engine/clock.h"
#include "frontend/common/front_end_scene.h"
#include "game/globals.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

/// Seconds after a touch in which no other counts.
constexpr double kTouchGap = 1.8;

// With either of these pay types a shortage still ends the touch, but no handler hears of it.
bool editionOffersCoins() {
    return appPayType != payType::kTorrel && appPayType != payType::kFenn;
}

}  // namespace

REGISTER_CLASS(LobbySelectionLayer);

bool isFreeChannel(int channelId) {
    return channelId == linkRoomIDBase + 1;
}

bool LobbySelectionLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Sliding::initWithConfiguration(configuration)) return false;
    pageConfiguration_ = configuration.text("pagecfg");
    pagePositions_ = configuration.points("positions");
    return true;
}

void LobbySelectionLayer::onEnter() {
    Sliding::onEnter();
    observe(NotificationType_ChannelListUpdated, &LobbySelectionLayer::onGameChannelRefreshCompleted);
}

void LobbySelectionLayer::onGameChannelRefreshCompleted(const Parameters& parameters, const Completion& completion) {
    // Comes first, because showChannels may remove the very card this points to.
    pressedPage_ = nullptr;
    const bool successful = key::kIsSuccessful.in(parameters);
    if (successful) {
        showChannels(gameContext().channels());
    } else {
        for (const auto& page : pages_) page->setColor(Quillmere::kDarkened);
    }
    // After a failure the cards stay dark and deaf to touches until a list arrives, which also
    // gives them their colours back.
    setTouchEnabled(successful);
    Quillmere::callFunctionAsync(completion);
}

void LobbySelectionLayer::showChannels(const Channels& channels) {
    // Six channels on four positions give four cards. If the next list has two channels, the last
    // two cards are removed and the first two are refilled.
    const std::size_t count = std::min(channels.size(), pagePositions_.size());
    for (; pages_.size() > count; pages_.pop_back()) removeChild(pages_.back());

    const std::size_t reused = pages_.size();
    for (std::size_t slot = 0; slot < reused; ++slot) {
        pages_[slot]->initWithChannel(channels[slot]);
        pages_[slot]->setPosition(pagePositions_[slot]);
        pages_[slot]->show();
    }
    // Only new cards are animated, each starting after the one before it: with a step of 0.2
    // seconds, the third starts at 0.4. A skipped slot adds no delay.
    float delay = 0;
    for (std::size_t slot = reused; slot < count; ++slot) {
        const auto page = layerWithConfiguration<LobbySelectionPage>(pageConfiguration_);
        if (!page || !page->initWithChannel(channels[slot])) continue;
        page->setPosition(pagePositions_[slot]);
        addChild(page);
        pages_.push_back(page);
        delay += page->show(delay);
    }
}

bool LobbySelectionLayer::onTouchBegan(const engine::Touch& touch) {
    const double now = engine::Clock::monotonic();
    // The tolerance keeps rounding from refusing a touch right at the gap. Only a touch that
    // counts restarts it: after one at 10.0, one at 11.0 is dropped and one at 11.9 counts.
    if (now - lastTouchTime_ < kTouchGap - engine::kTimeTolerance) return false;
    lastTouchTime_ = now;

    // Closed cards go first, so where touch areas overlap, a closed channel that is too dear wins
    // over an open one. A closed channel whose price the player can pay is passed over.
    for (const auto& page : pages_) {
        if (page->isHitHigherChannel(touch) && reportShortage(*page->channelInfo())) return false;
    }
    LobbySelectionPage* page = openPageUnder(touch);
    if (!page || reportShortage(*page->channelInfo())) return false;
    press(page);
    return true;
}

// True means that coins are short, whether or not a handler was called. With 3000 coins, a closed
// channel asking for 5000 is reported, but an open one is not. An open channel is refused only if
// it is the free one and the player has no coins.
bool LobbySelectionLayer::reportShortage(const ChannelInfo& channel) const {
    const Coins coins = localPlayer()->coins;
    const bool penniless = isFreeChannel(channel.id) && coins == 0;
    if (!penniless && (channel.isOpen || coins >= channel.minJoinCoins)) return false;

    const auto& report = penniless ? moneyNotEnoughChannelFunc : touchedHigherChannelFunc;
    if (report && editionOffersCoins()) report(channel.minJoinCoins);
    return true;
}

void LobbySelectionLayer::onTouchMoved(const engine::Touch& touch) {
    // The pressed card keeps the touch for as long as it is hit, so the look does not jump between
    // cards that overlap.
    if (pressedPage_ && pressedPage_->didHit(touch)) return;
    // Where the edges of two cards meet, the later one is pressed. The earlier is left as it is: darkened, it would
    // stay so after the lift, like a closed channel, as only the pressed card is let go.
    const auto later = std::ranges::find_if(pages_.rbegin(), pages_.rend(),
                                            [&touch](const auto& page) { return page->didHit(touch); });
    press(later == pages_.rend() ? nullptr : later->get());
}

// The channel entered is the one under the lift, which need not be where the touch began. A lift
// beside the open cards enters nothing.
void LobbySelectionLayer::onTouchEnded(const engine::Touch& touch) {
    press(nullptr);
    const LobbySelectionPage* page = openPageUnder(touch);
    if (!page) return;
    playButtonSound();
    if (enterChannelFunc) enterChannelFunc(page->channelInfo()->id);
}

LobbySelectionPage* LobbySelectionLayer::openPageUnder(const engine::Touch& touch) const {
    const auto hit = std::ranges::find_if(pages_, [&touch](const auto& page) { return page->didHit(touch); });
    return hit == pages_.end() ? nullptr : hit->get();
}

// The old card is let go before the new one darkens, so pressing the same card again leaves it
// dark. Letting go paints a card white, which suits open channels only, so callers pass just cards
// that didHit accepted, or null.
void LobbySelectionLayer::press(LobbySelectionPage* page) {
    if (pressedPage_) pressedPage_->onTouchUp();
    pressedPage_ = page;
    if (pressedPage_) pressedPage_->onTouchDown();
}

}  // namespace Mahjong
