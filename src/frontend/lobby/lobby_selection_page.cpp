/*
 * Fills one channel's card, shows it at once or with an entry animation, and tells whether a touch
 * falls on it. Filling sets the flags from which details() works out which parts belong on the
 * card, and both ways of showing, as well as the tint, go through that list. A card therefore has
 * to be filled before it is shown. Parts that the layout lacks are tolerated throughout.
 */
#include "frontend/lobby/lobby_selection_page.h"

#include "engine/actions.h"
#include "game/globals.h"

namespace Mahjong {
namespace {

using Quillmere::NumberLabel;

constexpr int kReasonTooFewCoins = 1;
constexpr float kTouchMargin = 10;

constexpr float kStagger = 0.2f;
constexpr float kDetailsDelay = 0.2f;
constexpr float kFadeTime = 0.3f;
constexpr float kEntryScale = 0.8f;
constexpr engine::Point kEntryRise{0, 30};
constexpr float kRiseTime = 0.2f;

// The node should be hidden beforehand, since it is shown only after the delay and then fades in
// while the other action runs.
engine::ActionRef appearing(float delay, const engine::ActionRef& meanwhile = nullptr) {
    return engine::sequence(engine::delay(delay), engine::show(), engine::spawn(engine::fadeIn(kFadeTime), meanwhile));
}

/// A tint laid over a colour of its own, as the engine lays a tint over a picture.
engine::Color tinted(engine::Color own, engine::Color tint) {
    constexpr int kFull = 255;
    // The product is worked out as an int, so it cannot overflow a byte: 200 under a tint of 128
    // gives 25600 / 255 = 100. A tint of 255 changes nothing.
    const auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / kFull); };
    return {times(own.r, tint.r), times(own.g, tint.g), times(own.b, tint.b)};
}

void setShown(engine::Node* node, bool shown) {
    // An entry animation still running would show or fade the node later on. Stopping it can leave
    // the node half faded, hence the full opacity below.
    node->stopAllActions();
    if (auto* number = dynamic_cast<NumberLabel*>(node)) return shown ? number->show() : number->hide();
    node->setOpacity(engine::kOpaque);
    node->setVisible(shown);
}

void reveal(engine::Node* node, const engine::ActionRef& action) {
    if (auto* number = dynamic_cast<NumberLabel*>(node)) return number->showWithSubAction(action);
    node->runAction(action);
}

}  // namespace

REGISTER_CLASS(LobbySelectionPage);

bool LobbySelectionPage::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    bk_ = objectByName<engine::Sprite>("bk");
    channelName_ = objectByName<engine::Sprite>("channelName");
    channelName2_ = objectByName<engine::Label>("channelName2");
    // Read before the first tint, because setColor overwrites the label's colour and works from
    // this one each time.
    if (channelName2_) nameColor_ = channelName2_->color();
    winMinFan_ = objectByName<NumberLabel>("winMinFan");
    winMinFanDesc_ = objectByName<engine::Sprite>("winMinFanDesc");
    channelMoney_ = objectByName<NumberLabel>("channelMoney");
    descRoom_ = objectByName<engine::Sprite>("descRoom");
    descMoney_ = objectByName<NumberLabel>("descMoney");

    if (bk_) {
        // Anchored at its centre, the picture grows from the middle. Placed at half its size, it
        // still covers the area from the origin to its size, which contains() relies on.
        bk_->setAnchorPoint(engine::kAnchorCenter);
        bk_->setPosition(bk_->contentSize().center());
        bk_->setVisible(false);
    }
    // Kept because fillCoinNote may move the picture to the number's place and must be able to
    // bring it back.
    if (descRoom_) descRoomPosition_ = descRoom_->position();
    for (const Detail& detail : details()) setShown(detail.node, false);
    return true;
}

// Built anew on each call from the current flags. Missing nodes are dropped, so callers need no
// null checks.
std::vector<LobbySelectionPage::Detail> LobbySelectionPage::details() const {
    std::vector<Detail> details{
        {channelName_, hasNamePicture_}, {channelName2_, !hasNamePicture_},
        {winMinFan_, showWinMinFan_},    {winMinFanDesc_, showWinMinFan_},
        {channelMoney_, true},           {descRoom_, true},
        {descMoney_, showDescMoney_},
    };
    std::erase_if(details, [](const Detail& detail) { return !detail.node; });
    return details;
}

bool LobbySelectionPage::initWithChannel(ChannelPtr channel) {
    if (!channel) return false;
    channelInfo_ = std::move(channel);
    // Without a picture for this id the sprite keeps its former frame, but details() then hides it
    // and shows the written name instead.
    hasNamePicture_ = setFrameFromConstant(channelName_, std::to_string(channelInfo_->id));
    if (channelName2_) channelName2_->setText(channelInfo_->name);
    fillCoinNote();
    showWinMinFan_ = channelInfo_->winNeedMinFan > 0;
    if (winMinFan_) winMinFan_->setNumber(channelInfo_->winNeedMinFan);
    if (channelMoney_) channelMoney_->setNumber(static_cast<std::int32_t>(channelInfo_->scorePerFan));
    setColor(channelInfo_->isOpen ? engine::kWhite : Quillmere::kDarkened);
    return true;
}

// An open channel with carryCoins of 2000 shows "carrycoin" and 2000; with 0 it shows "lowmoney"
// and minJoinCoins. A channel closed for too few coins also shows "lowmoney" and minJoinCoins.
// Closed for another reason, it shows "moneymuch" without a number, and the picture moves to the
// number's place.
void LobbySelectionPage::fillCoinNote() {
    const ChannelInfo& channel = *channelInfo_;
    const bool carriesCoins = channel.isOpen && channel.carryCoins != 0;
    showDescMoney_ = channel.isOpen || channel.cannotJoinReason == kReasonTooFewCoins;

    setFrameFromConstant(descRoom_, !showDescMoney_ ? "moneymuch" : carriesCoins ? "carrycoin" : "lowmoney");
    if (descRoom_) descRoom_->setPosition(showDescMoney_ || !descMoney_ ? descRoomPosition_ : descMoney_->position());
    if (descMoney_) descMoney_->setNumber(carriesCoins ? channel.carryCoins : channel.minJoinCoins);
}

bool LobbySelectionPage::setFrameFromConstant(engine::Sprite* sprite, const std::string& constant) const {
    const auto frame = engine::findFrame(constants().text(constant));
    if (!sprite || !frame) return false;
    sprite->setFrame(frame);
    return true;
}

void LobbySelectionPage::show() {
    // Also stops a rise still under way, which would otherwise carry the card past the position
    // its caller has just set.
    setShown(this, true);
    if (bk_) {
        setShown(bk_, true);
        bk_->setScale(1);
    }
    for (const Detail& detail : details()) setShown(detail.node, detail.shown);
    // Shown again at once, a card keeps its coin note only under a pictured name.
    if (descRoom_) setShown(descRoom_, hasNamePicture_);
}

float LobbySelectionPage::show(float delay) {
    // Has to precede animateCard, as it stops the card's own actions and would end the rise that
    // is started there.
    setShown(this, true);
    animateCard(delay);
    for (const Detail& detail : details()) {
        setShown(detail.node, false);
        if (detail.shown) reveal(detail.node, appearing(delay + kDetailsDelay));
    }
    return kStagger;
}

// A partner channel's card starts 30 below its place and rises by the same amount, so the final
// position must be set before this runs. Other cards grow from 0.8 to full size while they fade
// in.
void LobbySelectionPage::animateCard(float delay) {
    const bool rises = isPartnerChannel();
    if (rises) {
        setPosition(position() - kEntryRise);
        runAction(engine::sequence(engine::delay(delay), engine::moveBy(kRiseTime, kEntryRise)));
    }
    if (!bk_) return;
    setShown(bk_, false);
    bk_->setScale(rises ? 1 : kEntryScale);
    bk_->runAction(appearing(delay, engine::scaleTo(kFadeTime, 1)));
}

void LobbySelectionPage::setColor(engine::Color color) {
    if (bk_) bk_->setColor(color);
    for (const Detail& detail : details()) detail.node->setColor(color);
    // A name written as text keeps the gold of the pictured names.
    if (channelName2_) channelName2_->setColor(tinted(nameColor_, color));
}

// The null check also protects didHit and isHitHigherChannel, which read the channel only after
// this has answered true. The margin widens the card by 10 on each side: a width of 200 takes x
// between -10 and 210, so cards less than 20 apart overlap.
bool LobbySelectionPage::contains(const engine::Touch& touch) const {
    if (!channelInfo_ || !bk_) return false;
    const engine::Point point = toLocal(touch.location);
    const engine::Size size = bk_->contentSize();
    return point.x > -kTouchMargin && point.x < size.width + kTouchMargin && point.y > -kTouchMargin &&
           point.y < size.height + kTouchMargin;
}

}  // namespace Mahjong
