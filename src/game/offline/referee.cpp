// The questions to the judge.

#include "game/offline/referee.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/model/game_context.h"
#include "game/offline/wall.h"
#include "game/stages/common/playing_steps.h"

namespace Mahjong {
namespace {

constexpr int kEastWind = rules::tileId(rules::kWinds, 0, 0);
constexpr int kNoWind = 0x2F0;

STONE stoneOf(const TilePtr& tile) {
    return rules::stoneOfId(static_cast<int>(tile->ID()));
}

/// The fan that declaring ready will add to each win.
rules::Fan declarationFan(const PlayerGameData& data) {
    // Tested first, since a hand that has neither drawn nor thrown has no melds as a rule and
    // would otherwise count as Reach.
    if (!data.lastTakenTile && !data.lastThrownTile) return rules::Fan::HeavenlyReady;
    return data.takeDownGroups.empty() ? rules::Fan::Reach : rules::Fan::DeclaredReady;
}

}  // namespace

// Keeps a reference to the wall, which must outlive the referee. In the stage the wall is declared
// before the referee, so it is built first and destroyed last.
Referee::Referee(const Wall& wall) : wall_(wall) {
    judge_.Init();
    judge_.SetRule(int{kTwoPlayerRule}, false);

    scoreCalculator_.SetRule(kTwoPlayerRule);
    scoreCalculator_.InitInstance(false, kSeatCount);
    scoreCalculator_.SetScore(rules::kBaseScore, 0);
    scoreCalculator_.SetScore(rules::kMeldedKongScore, 1);
    scoreCalculator_.SetScore(rules::kAddedKongScore, 1);
    scoreCalculator_.SetScore(rules::kConcealedKongScore, 2);
}

// Lays out the hand and melds the way the judge reads them. Fields not set here start at zero, so
// a stone slot that is skipped stays empty.
CHECKPARAM Referee::prepareCheckParam(int seat) {
    const PlayerGameData& data = *seatedPlayer(seat)->gameData;
    CHECKPARAM question{.stoneCount = static_cast<int>(data.handTiles.size())};
    // Each meld takes three tiles out of the hand, so a hand waiting for a tile holds 13, 10, 7, 4
    // or 1, all with remainder 1. Its tiles then start at slot 1 and leave slot 0 free for the
    // winning tile. A full hand, such as 14 or 11, starts at slot 0.
    const bool oneShort = question.stoneCount % rules::kMeldSize == 1;
    std::ranges::transform(data.handTiles, question.stones + oneShort, stoneOf);
    for (const TileGroupPtr& meld : data.takeDownGroups) {
        STONEGROUP& group = question.groups[question.groupCount++];
        group.type = stoneGroupStyleOf(meld->type());
        std::ranges::transform(meld->tiles(), group.stones, stoneOf);
        if (!isKong(meld->type())) continue;
        ++(group.type == rules::kConcealedKong ? question.concealedKongCount : question.exposedKongCount);
    }
    return question;
}

// The winning tile always ends up in slot 0, and checkWin relies on that. Whether the win is
// self-drawn follows from the seat on the pao tile, so that tile must be current when this is
// called.
CHECKPARAM Referee::prepareWinParam(int seat) const {
    CHECKPARAM question = prepareCheckParam(seat);
    const TilePtr tile = currentGame()->paoTile();
    if (tile->seat() == seat) {
        STONE* const last = question.stones + question.stoneCount - 1;
        // The search stops before the last stone and returns the last one when it finds no match.
        // The swap therefore always has a valid partner, and a winning tile in the last place is
        // still moved to the front.
        std::swap(question.stones[0], *std::ranges::find(question.stones, last, stoneOf(tile).id, &STONE::id));
    } else {
        // The hand is one short here, so slot 0 is empty and the discard fills it: 13 stones
        // become 14.
        question.stones[0] = stoneOf(tile);
        ++question.stoneCount;
    }
    question.winFlags = winMode(seat, tile->seat());
    return question;
}

// Offline play does not reward a win on a replacement tile, a robbed kong, a last copy or the last draw.
int Referee::winMode(int seat, int paoSeat) const {
    const PlayerGameData& data = *seatedPlayer(seat)->gameData;
    const bool selfDrawn = seat == paoSeat;
    const bool concealed = data.takeDownGroups.empty();

    int flags = rules::doublingFlag(data.doubleCount);
    if (selfDrawn) flags |= rules::kSelfDrawn;
    if (!selfDrawn && wall_.empty()) flags |= rules::kLastDiscard;
    if (data.hasTing) flags |= rules::kDeclaredReady | (concealed ? rules::kReach : 0);
    // A seat with no meld and no discard of its own is still before its first throw. The banker is
    // tested first, then a self-drawn win, and what remains is a win on the other seat's tile.
    if (concealed && !data.lastThrownTile) {
        const bool banker = seat == currentGame()->bankerSeat();
        flags |= banker ? rules::kHeavenlyHand : selfDrawn ? rules::kEarthlyHand : rules::kHumanHand;
        if (data.hasTing) flags |= rules::kReadyFromFirstTurn;
    }
    return flags;
}

bool Referee::checkTing(int seat) {
    question_ = prepareCheckParam(seat);
    std::vector<tagCallInfo> entries;
    if (judge_.CheckTing(question_, entries) != rules::kWins) return false;

    // The hand has not declared ready yet, so the judge's points lack that fan. It is added to
    // each wait: a win of 6 points with a bonus of 2 is shown as 8.
    const int bonus = judge_.fanTable[entryOf(declarationFan(*seatedPlayer(seat)->gameData))].points;
    const auto message = std::make_shared<VLReqMahJongCheckTing>();
    message->set_nseat(seat);
    for (const tagCallInfo& entry : entries) {
        auto& discard = *message->add_ascallinfo();
        discard.set_ndiscardtileid(entry.discardId);
        discard.set_ncalltilecount(entry.winCount);
        // Only the first winCount entries are read from the win storage.
        for (const tagCallInfo::Win& win : std::span(entry.wins, entry.winCount)) {
            auto& wait = *discard.add_ascalltileinfo();
            wait.set_ncalltileid(win.tileId);
            wait.set_nfans(win.points + bonus);
        }
    }
    PlayingSteps::setPlayTingInfo(message);
    return true;
}

bool Referee::checkHu(int seat) {
    question_ = prepareWinParam(seat);
    // The slot is filled with a fresh result for the judge to write into and emptied again if
    // there is no win. So it holds a value exactly when the latest check found a win, which is
    // what foundWin reports.
    if (judge_.CheckWin(question_, huResults_[seat].emplace()) != rules::kWins) huResults_[seat].reset();
    return foundWin(seat);
}

std::optional<HURESULT> Referee::checkWin(int seat) {
    if (!foundWin(seat)) return std::nullopt;
    // The question is built again, so a doubling made since checkHu enters the flags. The verdict
    // is a copy, and the stored result stays as checkHu left it.
    question_ = prepareWinParam(seat);
    HURESULT verdict = *huResults_[seat];
    verdict.winnerSeat = seat;
    verdict.discarderSeat = currentGame()->paoTile()->seat();
    verdict.winningTile = question_.stones[0].id;
    verdict.winFlags = question_.winFlags;
    verdict.prevailingWind = question_.prevailingWind = kEastWind;
    verdict.seatWind = question_.seatWind = kNoWind;
    return judge_.CanWin(question_, verdict) ? std::optional(verdict) : std::nullopt;
}

}  // namespace Mahjong
