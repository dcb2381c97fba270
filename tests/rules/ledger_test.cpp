/*
 * Checks how the score ledger of a two-seat game records wins and kongs, and what each seat has
 * gained once they are settled. Cases set a ledger up with ledgerWith, add scores, then read its
 * entries, its debts or the totals from settle. Those totals are gains and losses, not balances of
 * coins.
 */
#include <gmock/gmock.h>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "rules/ledger/score_calculator.h"

namespace {

using namespace rules;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

VLReqMahJongResult winOf(int seat, int fans) {
    VLReqMahJongResult result;
    VLWinInfo& win = *result.add_swininfo();
    win.set_nwinseat(seat);
    win.set_nmaxfans(fans);
    return result;
}

CScoreCalculator ledgerWith(bool debts, std::array<int, kSeatCount> coins) {
    CScoreCalculator ledger;
    ledger.InitInstance(debts, kSeatCount);
    ledger.SetScore(kAddedKongScore, 1);
    ledger.SetPlayerScore(coins.data(), coins.data());
    return ledger;
}

std::array<int, kSeatCount> settle(CScoreCalculator& ledger) {
    std::array<int, kSeatCount> gains{};
    ledger.GetPlayerScore(gains.data());
    return gains;
}

TEST(Ledger, AWinMovesItsPointsAndCancelsTheLosersKongs) {
    CScoreCalculator ledger = ledgerWith(false, {5, 5});
    ledger.AddScore(kAddedKongScore, 0, 1, 1);
    ledger.AddScore(kAddedKongScore, 1, 0, 1);
    // The 10 fans times the last argument, 2, make the 20 points that move. Seat 1's kong entry
    // disappears, and with debts off its 5 coins do not limit the loss.
    ledger.AddScore(0, winOf(0, 10), -1, 0, 2);
    EXPECT_THAT(ledger.entries(), ElementsAre(FieldsAre(kAddedKongScore, 0, 1, kTransfer, ElementsAre(0, 0)),
                                              FieldsAre(kWinScore, 0, 0, kTransfer, ElementsAre(20, -20))));
    EXPECT_EQ(ledger.GetLastAddScore(1), -20);
    EXPECT_THAT(settle(ledger), ElementsAre(20, -20));
}

TEST(Ledger, RecordsNothingForADrawOrAnUnknownWinner) {
    CScoreCalculator ledger = ledgerWith(false, {5, 5});
    VLReqMahJongResult drawn = winOf(0, 10);
    drawn.set_bdrawngame(true);
    // Seats are 0 and 1, so 2 and -1 lie just outside either end. One ledger takes all four
    // results, so an entry left by any of them would show below.
    for (const VLReqMahJongResult& result : {drawn, VLReqMahJongResult(), winOf(2, 10), winOf(-1, 10)}) {
        ledger.AddScore(0, result, -1, 0, 1);
    }
    ledger.AddScore(kScoreTypeCount, 0, 1, 1);
    ledger.DealScore(kWinScore);
    EXPECT_THAT(ledger.entries(), IsEmpty());
    EXPECT_EQ(ledger.GetPlayerScore(2), 0);
}

TEST(Ledger, ReDealsNothingWhenNoSeatLosesByTheType) {
    // Seat 0 is in debt, but no win is there for it to scale down.
    CScoreCalculator ledger = ledgerWith(false, {-5, 5});
    ledger.AddScore(kAddedKongScore, 1, 0, 1);
    EXPECT_NE(ledger.DealScore(kWinScore), CScoreCalculator::kRedealt);
    EXPECT_THAT(ledger.entries(), ElementsAre(FieldsAre(kAddedKongScore, 1, 0, kTransfer, ElementsAre(0, 0))));
}

TEST(Ledger, AShortfallBecomesADebtThatLaterGainsPayOff) {
    CScoreCalculator ledger = ledgerWith(true, {100, 4});
    // Seat 1 has only 4 of the 10 points, so it pays 4 and owes 6. Its own win of 2 then goes back
    // to seat 0 and leaves 4 owed.
    ledger.AddScore(0, winOf(0, 10), -1, 0, 1);
    ledger.AddScore(0, winOf(1, 2), -1, 0, 1);
    EXPECT_THAT(settle(ledger), ElementsAre(4, -4));
    EXPECT_THAT(ledger.owes(), ElementsAre(FieldsAre(1, 0, 4)));

    ledger.ResetGameCoin(14, 1);
    ledger.PayOweScore(1);
    EXPECT_THAT(ledger.owes(), IsEmpty());
    // The reset keeps the gains: 4 from before and 4 from the paid debt make 8.
    ledger.ResetData();
    EXPECT_THAT(settle(ledger), ElementsAre(8, -8));
}

}  // namespace
