#pragma once

#include <optional>

#include "game/model/types.h"
#include "rules/judge/public_judge.h"
#include "rules/ledger/score_calculator.h"

class VLReqMahJongRequest;
class VLReqMahJongResult;

namespace Mahjong {

class Wall;

/// Puts the hands of the current offline round to the judge, and values and scores their wins.
///
/// A win is always on the game's pao tile, and self-drawn when that tile is the seat's own.
class Referee {
public:
    explicit Referee(const Wall& wall);

    /// Whether some discard leaves the seat's hand ready; those discards become its ready-hand candidates.
    bool checkTing(int seat);
    /// Whether the seat wins now. The answer stands until the seat's next check.
    bool checkHu(int seat);
    bool foundWin(int seat) const { return huResults_[seat].has_value(); }

    // These need a win that checkHu has found.

    /// Its points before any multiplier.
    int huFans(int seat) const { return huResults_[seat]->totalPoints; }
    int getHePaiFan(int seat) const { return multiplied(seat, huFans(seat)); }
    Coins getHePaiCoin(int seat) const;
    /// Describes it in an offer.
    void fillHePaiInfo(int seat, VLReqMahJongRequest& offer);

    /// The seat may double no further.
    static bool doubleLimit(int seat);

    /// The result of the seat's win; null when it has none. Also enters the win in the ledger.
    std::shared_ptr<VLReqMahJongResult> scoreWin(int seat);

private:
    static CHECKPARAM prepareCheckParam(int seat);
    CHECKPARAM prepareWinParam(int seat) const;
    int winMode(int seat, int paoSeat) const;
    /// Scores the split that checkHu found once more, with the winds of the final check.
    std::optional<HURESULT> checkWin(int seat);

    static int taskDouble(int seat);
    /// Points as fans: after the seat's doublings and its mission's reward.
    static int multiplied(int seat, int points);
    static Coins worth(int fans);
    static void payOut(const HURESULT& verdict, VLReqMahJongResult& result);
    void updateBestFan(const HURESULT& verdict) const;

    const Wall& wall_;
    CPublicJudge judge_{kTwoPlayerRule};
    CScoreCalculator scoreCalculator_;
    CHECKPARAM question_{};
    std::optional<HURESULT> huResults_[kSeatCount];
};

}  // namespace Mahjong
