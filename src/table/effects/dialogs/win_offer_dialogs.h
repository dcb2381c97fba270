#pragma once

#include "framework/ui/dialog.h"
#include "table/tiles/score_label.h"

class VLReqMahJongRequest;

namespace Mahjong {

/// A dialog about the offer of a win, which shows the amount at stake.
class WinOfferDialog : public Quillmere::Dialog {
public:
    /// Fails without "scoreAreaLength".
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    using Dialog::show;
    /// Closes the dialog if there is no offer.
    void show(const Handler& handler) override;

protected:
    enum class Stake { Gain, Loss };

    explicit WinOfferDialog(Stake stake) : stake_(stake) {}

    virtual void showOffer(const VLReqMahJongRequest& offer) = 0;

private:
    Stake stake_;
    ScoreLabel scoreLabel_;
    float scoreAreaLength_ = 0;
};

/// Lets the player take the win or, where the offer allows it, double and play on.
class WinRequestDialog : public WinOfferDialog {
public:
    WinRequestDialog() : WinOfferDialog(Stake::Gain) {}

private:
    void showOffer(const VLReqMahJongRequest& offer) override;
    void offerWinAlone();
};

/// Shown online while the opponent decides whether to win or to double.
class WaitingForDoubleDialog : public WinOfferDialog {
public:
    WaitingForDoubleDialog() : WinOfferDialog(Stake::Loss) {}

private:
    void showOffer(const VLReqMahJongRequest& offer) override;
};

}  // namespace Mahjong
