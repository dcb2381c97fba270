/*
 * Runs a panel with two tabs and two web views. One view displays whichever tab is chosen, while
 * the other stays hidden and only loads the channel's announcements. Opening selects the messages
 * tab and then fills the hidden view, at once for ordinary channels, or through an HTTP reply for
 * partner channels. Closing cancels that request, closes both views and asks the game for a fresh
 * count of new notices.
 */
#include "engine/http/http_client.h"
#include "framework/ui/actions.h"
#include "frontend/common/hosted_web_view.h"
#include "frontend/common/motion.h"
#include "frontend/dialogs/platform_pages.h"
#include "game/controller/controller.h"
#include "game/globals.h"
#include "platform/proxy.h"
#include "table/effects/common/sliding_dialog.h"

namespace Mahjong {
namespace {

/// A page has one button for while it is on show, and one for while it is not.
struct Page {
    const char* selectedTag;
    const char* unselectedTag;
    // Called on every showPage(), so the address carries the role name and server URL of that
    // moment.
    std::string (*address)();
};

constexpr Page kMessages{"personalMessageSel", "personalMessageUnSel", personalMessagesAddress};
constexpr Page kAnnouncements{"announcementSel", "announcementUnSel", announcementsAddress};
// Pointers rather than copies, because showPage() finds the chosen page by comparing addresses.
// Pass it one of these objects.
constexpr const Page* kPages[] = {&kMessages, &kAnnouncements};

constexpr char kBulletinRequestTag[] = "NoticeBoxBulletinAddress";
constexpr float kSelectedTabHeightShare = 0.6f;
constexpr float kFadeOutTime = 0.2f;

}  // namespace

/// The player's messages and the announcements, as two web pages. It acts on its own buttons.
class NoticeBoxDialog final : public SlidingDialog, public engine::HttpResponseListener {
public:
    NoticeBoxDialog() : SlidingDialog({kSlideTime, kSlideTime, std::nullopt}) {}

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override {
        if (!SlidingDialog::initWithConfiguration(configuration)) return false;
        noticeView_ = HostedWebView(*this, "notifyWebView");
        announcementView_ = HostedWebView(*this, "announcementWebView");
        parts_ = nodesNamed(*this, {"noticebox", Quillmere::kDelayCloseTag, kMessages.selectedTag,
                                    kMessages.unselectedTag, kAnnouncements.selectedTag, kAnnouncements.unselectedTag});
        for (engine::Node* tab : nodesNamed(*this, {kMessages.selectedTag, kAnnouncements.selectedTag})) {
            // This scales the current size, so it must run once per tab: a height of 100 becomes
            // 60, and a second pass would make it 36.
            tab->setContentSize({tab->contentSize().width, tab->contentSize().height * kSelectedTabHeightShare});
        }
        return true;
    }

    using SlidingDialog::show;
    void show(const Handler& handler) override {
        SlidingDialog::show(handler);
        showPage(kMessages);
        // A partner channel's address is not known yet; onResponseReceive() loads the page when
        // the reply arrives.
        isPartnerChannel() ? requestBulletinAddress() : announcementView_.load(announcementsAddress());
        for (engine::Node* part : parts_) fadeUp(part, kSlideTime);
    }

    void close() override {
        SlidingDialog::close();
        // The request names this dialog as its listener, and a late reply would load a page into a
        // view that is closed below.
        engine::HttpClient::shared().cancel(kBulletinRequestTag);
        closeWebViews();
        // The player has read them now.
        postGameRequest(RequestType_RequestNewNoticeCount);
        for (engine::Node* part : parts_) fadeAway(part, kFadeOutTime);
        // Lasts as long as getDelayCloseTime(), so that the slide can be seen to its end.
        runAction(Quillmere::ActionHide::actionWithDuration(kSlideTime));
    }

    float getDelayCloseTime() const override { return kSlideTime; }

    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) override {
        for (const Page* page : kPages) {
            // Pressing the tab that is already on show matches nothing here, so its page is not
            // loaded again.
            if (tag == page->unselectedTag) showPage(*page);
        }
        SlidingDialog::onButtonPressed(tag, button);
    }

    void onResponseReceive(const engine::HttpRequest&, const engine::HttpResponse& response) override {
        // A failed or unreadable reply leaves the hidden view as it was.
        if (const auto address = bulletinAddressIn(response, distributionChannel())) announcementView_.load(*address);
    }

private:
    void onExit() override {
        // After close() this closes the views a second time, so closing a view twice must stay
        // harmless.
        closeWebViews();
        SlidingDialog::onExit();
    }

    void showPage(const Page& shown) {
        for (const Page* page : kPages) {
            setButtonVisible(page->selectedTag, page == &shown);
            setButtonVisible(page->unselectedTag, page != &shown);
        }
        noticeView_.setVisible(true);
        announcementView_.setVisible(false);
        // Both tabs share this view, so each switch loads the page anew.
        noticeView_.load(shown.address());
    }

    void requestBulletinAddress() {
        const auto request = bulletinAddressRequest(CXyrProxy::getInst().getXyrServerAddr(), distributionChannel());
        if (!request) return;
        // close() cancels by this tag.
        request->tag = kBulletinRequestTag;
        request->listener = this;
        engine::HttpClient::shared().send(request);
    }

    void closeWebViews() {
        noticeView_.close();
        announcementView_.close();
    }

    /// Shows whichever page is chosen.
    HostedWebView noticeView_;
    /// Loads the channel's announcements out of sight.
    HostedWebView announcementView_;
    std::vector<engine::Node*> parts_;
};

REGISTER_CLASS(NoticeBoxDialog);

}  // namespace Mahjong
