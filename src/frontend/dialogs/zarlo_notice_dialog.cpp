/*
 * Slides an invitation in over the home page, and passes a press on its enter button to that page.
 * It leaves sideways while the backdrop fades, and the dialog's delayed close waits for that
 * slide.
 */
#include "frontend/common/motion.h"
#include "frontend/home/home_page_scene.h"

namespace Mahjong {
namespace {

constexpr char kEnterButton[] = "enterLook";
constexpr float kBackdropFadeTime = 0.6f;
constexpr float kLeaveTime = 0.8f;

}  // namespace

/// The home page's invitation to the coin mini-game.
class ZarloNoticeDialog final : public Quillmere::Dialog {
public:
    using Dialog::show;
    void show(const Handler& handler) override {
        Dialog::show(handler);
        for (engine::Node* part :
             nodesNamed(*this, {"bgBox", "zarloHead", "title", "words", Quillmere::kDelayCloseTag, kEnterButton})) {
            fadeUp(part, kSlideTime);
        }
        // The slide starts from wherever the dialog stands, so it is first moved one window height
        // away from its resting place at the origin.
        setPosition(0, -kWindowHeight);
        slideTo(this, {});
    }

    void close() override {
        Dialog::close();
        fadeAway(backLayer(), kBackdropFadeTime);
        slideTo(this, {-kWindowWidth, 0}, kLeaveTime);
    }

    bool isDelayDialog() const override { return true; }
    // The same time as the slide in close(); if it were shorter, the dialog would go before it has
    // left the window.
    float getDelayCloseTime() const override { return kLeaveTime; }

    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) override {
        if (tag == kEnterButton) onEnterLookDown();
        Dialog::onButtonPressed(tag, button);
    }

private:
    void onEnterLookDown() {
        // Under any other parent the button starts nothing. The home page itself checks for
        // network and login.
        if (auto* homePage = dynamic_cast<HomePageScene*>(parent())) homePage->onZarloDown();
    }
};

REGISTER_CLASS(ZarloNoticeDialog);

}  // namespace Mahjong
