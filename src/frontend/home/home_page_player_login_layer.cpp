/*
 * Shows who is playing: a status text for the login kind and, for a player with a name, the
 * nickname, balance, avatar and perhaps a charge button. updataPlayerInfo is the way in; it picks
 * the text and then either empties the panel or fills it from the local player. That player's data
 * must therefore be up to date before the call.
 */
#include "frontend/home/home_page_player_login_layer.h"

#include "frontend/common/local_player_view.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"

namespace Mahjong {
namespace {

constexpr float kPanelSlideTime = 0.5f;
constexpr char kNameLabel[] = "playerNameLabel";
constexpr char kScoreLabel[] = "scorelabel";
constexpr char kAvatarButton[] = "showPlayerInfo";
constexpr char kChargeButton[] = "charge";

/// Null for a kind that the panel does not know.
const char* statusKey(ELoginType kind) {
    const std::string channel = distributionChannel();
    // On these two channels a guest login appears under a text of its own.
    const bool partnerGuest = channel == partnerChannel::kDremlin || channel == partnerChannel::kFenn;
    const std::pair<ELoginType, const char*> keys[] = {
        {ELoginType::Guest, partnerGuest ? "homePage_playerHeadLayer_dremlin" : "homePage_playerHeadLayer_guest"},
        {ELoginType::Veloran, "homePage_playerHeadLayer_veloran"},
        {ELoginType::Sina, "homePage_playerHeadLayer_sina"},
        {ELoginType::Renren, "homePage_playerHeadLayer_renren"},
        {ELoginType::Special, "EPLT_Special"},
        {ELoginType::Baidu, "homePage_playerHeadLayer_baidu"},
        {kOfflinePlayer, "homePage_playerHeadLayer_single"},
        {kNotLoggedIn, "NoLogin"},
    };
    for (const auto& [known, textKey] : keys) {
        if (known == kind) return textKey;
    }
    return nullptr;
}

}  // namespace

REGISTER_CLASS(HomePagePlayerLoginLayer);

// Cuts down, never up. Up to 10,000 the balance stays exact; 123,456,789 loses 6,789 and becomes
// 123,450,000; from a billion on the step is a hundred million, so 1,234,567,890 becomes
// 1,200,000,000.
Coins roundedForDisplay(Coins coins) {
    constexpr Coins kTenThousand = 10'000;
    constexpr Coins kHundredMillion = 100'000'000;
    constexpr Coins kBillion = 1'000'000'000;
    if (coins <= kTenThousand) return coins;
    return coins - coins % (coins < kBillion ? kTenThousand : kHundredMillion);
}

bool HomePagePlayerLoginLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Sliding::initWithConfiguration(configuration)) return false;
    // Nobody is shown yet, and charging needs a logged-in player.
    setButtonVisible(kChargeButton, false);
    return true;
}

engine::Point HomePagePlayerLoginLayer::awayFrom(engine::Point home) const {
    return {home.x + kWindowWidth / 2, home.y};
}

float HomePagePlayerLoginLayer::slideTime() const {
    return kPanelSlideTime;
}

void HomePagePlayerLoginLayer::updataPlayerInfo(ELoginType kind) {
    const char* status = statusKey(kind);
    // An unknown kind leaves the panel as it was, with the previous player's details.
    if (!status) return;
    setLabelText("playerStatusLabel", xyr::localized(status));
    kind == kNotLoggedIn ? showNobody() : showPlayerInfo(kind);
}

void HomePagePlayerLoginLayer::showNobody() {
    setLabelText(kNameLabel, {});
    setButtonVisible(kChargeButton, false);
    if (auto* score = objectByName<Quillmere::NumberLabel>(kScoreLabel)) {
        // Reset as well as hidden, so that the label keeps no earlier balance.
        score->setNumber(0);
        score->hide();
    }
}

void HomePagePlayerLoginLayer::showPlayerInfo(ELoginType kind) {
    // By now the status text has changed; without a role name the rest of the panel stays as it
    // was.
    if (localPlayer()->roleName.empty()) return;
    showNickName(*this, kNameLabel);

    auto* score = objectByName<Quillmere::NumberLabel>(kScoreLabel);
    if (score) {
        score->setNumber(roundedForDisplay(localPlayer()->coins));
        score->show();
    }
    // The offline player's button is not touched here, so it must have been hidden before.
    // HomePageScene calls playerOffLine first, which does that through showNobody.
    if (kind != kOfflinePlayer) {
        setButtonVisible(kChargeButton, appPayType != payType::kFenn);
        placeAfterScore(buttonOfTag(kChargeButton), score);
    }
    setButtonEnabled(kAvatarButton, true);
    if (const auto frame = avatarFrame(*this)) setButtonFrame(kAvatarButton, frame->name());
    setButtonVisible("setPlayerInfo", true);
}

}  // namespace Mahjong
