/*
 * Picks the local seat's replies by weighted chance and posts them through OfflineGame or
 * postGameRequest. answer tries a win first, then a claim, a ready declaration, a discard and at
 * last a pass; chooseDiscard ranks the hand with supportOf. Every choice draws from the one
 * generator, and short-circuit tests decide whether a draw happens, so reordering conditions
 * changes all later play for the same seed.
 */
#include "selfplay/random_player.h"

#include <algorithm>

#include "game/offline/referee.h"
#include "game/offline/tile_kinds.h"
#include "support/offline/offline_game.h"

using namespace Mahjong;
using enum ServerRequestType;
using support::OfflineGame;

namespace selfplay {
namespace {

// One time in so many.
constexpr int kOddsToDouble = 3;
constexpr int kOddsToDeclineWin = 10;
constexpr int kOddsToClaim = 2;
constexpr int kOddsToDeclareReady = 2;
constexpr int kOddsToBlunder = 8;
constexpr int kOddsToPassOwnTurn = 20;

/// How much company a kind has in the hand.
int supportOf(int kind, const rules::KindCounts& counts) {
    constexpr int kWeightByGap[] = {4, 2, 1};
    // Copies of the kind weigh 4 each, the tile itself included; a neighbouring character kind
    // weighs 2 or 1 once, however many copies there are. With character kinds k, k, k+1, k+3 in
    // hand, k gets 8 + 2 = 10, k+1 gets 4 + 2 + 1 = 7 and k+3 gets 4 + 1 = 5, so k+3 is discarded.
    int support = 0;
    for (int other = 0; other < rules::kSetKinds; ++other) {
        const int gap = std::abs(other - kind);
        const bool related =
            gap == 0 || (rules::isCharacter(kind) && rules::isCharacter(other) && gap < std::ssize(kWeightByGap));
        if (related) support += kWeightByGap[gap] * (gap == 0 ? counts[other] : counts[other] > 0);
    }
    return support;
}

}  // namespace

void RandomPlayer::answer(const GameServerRequest& offer) {
    const PlayerGameData& data = *localPlayer()->gameData;
    // With a doubling still allowed, about 1/3 of the wins are doubled, 2/3 * 9/10 = 3/5 taken and
    // 1/15 passed.
    if (offer.checkRequestType(Win)) {
        if (!Referee::doubleLimit(kOfflinePlayerSeat) && oneIn(kOddsToDouble)) {
            postGameRequest(RequestType_Double);
        } else {
            OfflineGame::answer(oneIn(kOddsToDeclineWin) ? Pass : Win);
        }
    } else if (claim(offer)) {
        return;
    } else if (offer.checkRequestType(Ting) && oneIn(kOddsToDeclareReady)) {
        OfflineGame::answer(Ting, {key::kAnswerTile(data.tingInfos[below(data.tingInfos.size())]->discardTile)});
    } else if (offer.checkRequestType(Discard) && !oneIn(kOddsToPassOwnTurn)) {
        OfflineGame::answer(Discard, {key::kAnswerTile(chooseDiscard())});
    } else {
        OfflineGame::answer(Pass);
    }
}

// Goes from kong to chow and posts the first claim that is both offered and drawn; false means
// that nothing was posted and the caller still has to answer.
bool RandomPlayer::claim(const GameServerRequest& offer) {
    for (const auto& [type, melds] :
         {std::pair{Gang, &offer.gangGroups}, {Peng, &offer.pengGroups}, {Chi, &offer.chiGroups}}) {
        if (!offer.checkRequestType(type) || !oneIn(kOddsToClaim)) continue;
        OfflineGame::answer(type, {key::kAnswerGroup((*melds)[below(melds->size())])});
        return true;
    }
    return false;
}

TilePtr RandomPlayer::chooseDiscard() {
    const PlayerGameData& data = *localPlayer()->gameData;
    // After the ready declaration only the tile just taken goes out, which keeps the waiting hand
    // as it was.
    if (data.hasTing) return data.lastTakenTile;
    if (oneIn(kOddsToBlunder)) return data.handTiles[below(data.handTiles.size())];
    const rules::KindCounts counts = countKinds(data.handTiles);
    return std::ranges::min(data.handTiles, {},
                            [&](const TilePtr& tile) { return supportOf(tileKindForAI(tile), counts); });
}

void RandomPlayer::meddle() {
    constexpr ServerRequestType kAnswers[] = {Pass, Chi, Peng, Gang, Ting, Win, Discard};
    const Tiles& hand = localPlayer()->gameData->handTiles;
    OfflineGame::answer(kAnswers[below(std::size(kAnswers))], {key::kAnswerTile(hand[below(hand.size())])});
}

}  // namespace selfplay
