#pragma once

#include "frontend/common/motion.h"
#include "table/tiles/observing.h"

namespace Mahjong {

/// The home page's title and the buttons along its edges.
class HomePageMainLayer final : public ObservingLayer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    void show() override;
    void hide() override;

    void setAnnouncementButtonVisible(bool visible);
    /// The buttons whose place the login-mode dialog takes.
    void setSelectLoginModeButtonVisible(bool visible);
    void setNewNoticeVisible(bool visible) { setObjectVisible("newNotice", visible); }

private:
    void onEnter() override;
    void onGetNewNoticeCountFinished(const Parameters& parameters, const Completion& completion);
    void setPartnerButtonsVisible(bool visible);

    std::vector<Departing> parts_;
};

}  // namespace Mahjong
