/*
 * Shows the current activity's web page in a rising dialog. Loading starts with the rise, for an
 * address made to the size of the web view, but the view becomes visible only once the rise is
 * over. Both close and onExit close the page, and whichever comes second finds it already given
 * up.
 */
#include "frontend/common/hosted_web_view.h"
#include "frontend/common/motion.h"
#include "frontend/common/rising_dialog.h"
#include "frontend/dialogs/platform_pages.h"

namespace Mahjong {

/// The web page of the platform's current activity.
class AdvertiseDialog final : public RisingDialog {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override {
        if (!RisingDialog::initWithConfiguration(configuration)) return false;
        page_ = HostedWebView(*this, "adWebView");
        return true;
    }

    using RisingDialog::show;
    void show(const Handler& handler) override {
        RisingDialog::show(handler);
        page_.load(activityAddress(page_.size()));
        // The shell's view cannot move with the dialog.
        afterDelay(kSlideTime, [this] { page_.setVisible(true); });
    }

    void close() override {
        RisingDialog::close();
        // Drops the view, so a delayed call from show that still arrives finds nothing to make
        // visible.
        page_.close();
    }

    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) override {
        RisingDialog::onButtonPressed(tag, button);
        // Read after the base class has handled the press, since the answer can change there.
        const bool leftOpenByScene = isTouchEnabled();
        if (tag == Quillmere::kDelayCloseTag && leftOpenByScene) close();
    }

private:
    std::vector<engine::Node*> parts() const override {
        return nodesNamed(*this, {"ad_bg", Quillmere::kDelayCloseTag});
    }

    void onExit() override {
        page_.close();
        RisingDialog::onExit();
    }

    HostedWebView page_;
};

REGISTER_CLASS(AdvertiseDialog);

}  // namespace Mahjong
