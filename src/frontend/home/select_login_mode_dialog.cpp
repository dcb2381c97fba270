/*
 * Slides the named bar up from below the screen when shown; on closing it sinks the bar and fades
 * the backdrop, then leaves the rest to the base dialog.
 */
#include "engine/actions.h"
#include "framework/ui/dialog.h"
#include "frontend/common/motion.h"

namespace Mahjong {
namespace {

constexpr char kBar[] = "selectLoginModeLayer";
constexpr engine::Point kBelowScreen{0, -100};
constexpr float kSinkTime = 0.6f;
constexpr float kCloseTime = 0.4f;

}  // namespace

/// The bar of login kinds that rises from the bottom of the home page.
class HomePageSelectLoginModeDialog final : public Quillmere::Dialog {
public:
    using Dialog::show;

    void show(const Handler& handler) override {
        Dialog::show(handler);
        if (Layer* bar = subLayerByName(kBar)) {
            // Placed below the screen first, because the slide starts from wherever the bar
            // stands.
            bar->setPosition(kBelowScreen);
            slideTo(bar, {});
        }
    }

    void close() override {
        slideTo(subLayerByName(kBar), kBelowScreen, kSinkTime);
        if (engine::Node* backdrop = backLayer()) {
            // A fade still running would go on changing the opacity against the new one.
            backdrop->stopAllActions();
            backdrop->runAction(engine::easeSineOut(engine::fadeTo(kCloseTime, 0)));
        }
        Dialog::close();
    }

    bool isDelayDialog() const override { return true; }
    // Shares its constant with the backdrop's fade, so a change moves both.
    float getDelayCloseTime() const override { return kCloseTime; }
};

REGISTER_CLASS(HomePageSelectLoginModeDialog);

}  // namespace Mahjong
