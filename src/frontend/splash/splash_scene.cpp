/*
 * Takes the player from the opening screen to the home page. When the transition is over, the
 * stored profile is repaired and the back key enabled, then the pay type picks either the title
 * animation or the carrier's view. Both routes load the configuration and audio before they end in
 * navigateToNextScene(kHomePage).
 */
#include "frontend/splash/splash_scene.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/user_defaults.h"
#include "framework/audio/audio_manager.h"
#include "framework/bridge/profile_keys.h"
#include "framework/bridge/shell_views.h"
#include "framework/config/config_files_manager.h"
#include "game/globals.h"
#include "kit/text/string_buffer.h"

namespace Mahjong {
namespace {

namespace profileKey = Quillmere::profileKey;

constexpr int kHomePage = 0;
constexpr float kLogoFadeTime = 1;
constexpr float kBeforeCarrierView = 0.1f;
constexpr float kAfterCarrierView = 0.3f;

void repairProfile() {
    engine::UserDefaults& store = engine::userDefaults();
    // A missing version reads as one below the current, so a fresh profile gets the default name
    // just as an outdated one does.
    if (store.getInt(profileKey::kVersion, profileKey::kCurrentVersion - 1) != profileKey::kCurrentVersion) {
        store.setString(profileKey::kRoleName, xyr::localized("defaultUserName"));
    }
}

void loadStartupResources() {
    Quillmere::ConfigFilesManager::sharedConfigManager()->cacheConfigFilesUnderFolder("resource/configurations");
    Quillmere::AudioManager::sharedAudioManager()->initialize();
    if (isPartnerChannel()) linkRoomIDBase = kPartnerRoomIDBase;
}

}  // namespace

REGISTER_CLASS(SplashScene);

void SplashScene::onTransitionFinished() {
    MahjongScene::onTransitionFinished();
    repairProfile();
    setBackKeyEnabled(true);
    if (appPayType != payType::kTorrel) return Quillmere::callFunctionAsync(whileOnStage([this] { afterEnter(); }));

    // The carrier's edition shows the carrier's own loading view in place of the title.
    afterDelay(kBeforeCarrierView,
               [this] { Quillmere::showTorrelLoading(whileOnStage([this](bool) { goToNextScene(); })); });
    // The step above is only scheduled, so loading is done before the carrier's view appears.
    loadStartupResources();
}

void SplashScene::afterEnter() {
    loadStartupResources();
    playAni(whileOnStage([this] { navigateToNextScene(kHomePage); }));
}

void SplashScene::playAni(const Completion& completion) {
    auto* logo = objectByName<engine::Sprite>("logo");
    const auto title = engine::findFrame(constants().text("sprites.logo"));
    // Without a logo or its frame there is nothing to animate, but the completion still runs, or
    // the game would stay on this screen.
    if (!logo || !title) return Quillmere::callFunctionAsync(completion);

    // Fade out, swap the frame while the logo is invisible, fade in: 2 seconds. On kFenn only the
    // fade-out runs, so it takes 1.
    std::vector<engine::ActionRef> steps{engine::fadeOut(kLogoFadeTime)};
    if (distributionChannel() != partnerChannel::kFenn) {
        steps.push_back(engine::call([logo, title] { logo->setFrame(title); }));
        steps.push_back(engine::fadeIn(kLogoFadeTime));
    }
    steps.push_back(engine::call([this, completion] {
        // From here the next scene is on its way, and a back key press would end the game instead.
        setBackKeyEnabled(false);
        Quillmere::callFunctionAsync(completion);
    }));
    logo->runAction(engine::sequence(steps));
}

void SplashScene::goToNextScene() {
    afterDelay(kAfterCarrierView, [this] { navigateToNextScene(kHomePage); });
}

void SplashScene::onBackKey() {
    engine::director().end();
}

}  // namespace Mahjong
