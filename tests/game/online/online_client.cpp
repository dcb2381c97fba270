#include "game/online/online_client.h"

namespace Mahjong {

using enum ServerRequestType;
using testing::UnorderedElementsAreArray;

OnlineClient::OnlineClient(support::Harness& harness) : Client(harness) {
    account.login.userName = "user";
    account.login.roleName = "role";
    // The explicit length of 6 keeps the zero byte and the 0xFF behind it; a plain literal would
    // end after "cert".
    account.login.certificate = std::string("cert\0\xFF", 6);
    account.login.coins = servers.wallet.coins();
    account.login.noticeUrl = servers.platform.loginReply.msgurl();
    account.login.roomServers = {{support::kLoopbackHost, std::to_string(servers.lobby.port())}};
    servers.game.thinkingSeconds = servers.lobby.matchingSeconds = 0.1f;
    controller().startStages("lobby");
    LocalPlayerInfo::restoreInformationFromXyran();
}

int OnlineClient::logIn(RequestType request) {
    EXPECT_TRUE(ask(request, NotificationType_LoginFinished));
    return screen->last(NotificationType_LoginFinished, key::kErrorCode);
}

bool OnlineClient::enterLobby() {
    return ask(RequestType_ReLogin, NotificationType_LoginFinished) &&
           ask(RequestType_RefreshChannelList, NotificationType_ChannelListUpdated);
}

// The last step polls the model instead of awaiting a notification. The null check comes first
// because there may be no current game yet.
bool OnlineClient::sitDown() {
    return enterLobby() &&
           ask(RequestType_EnterChannel, NotificationType_EnterChannelFinished, {key::kChannelId(kChannel)}) &&
           postGameRequest(RequestType_StartGame) &&
           harness_.runUntil([] { return currentGame() && currentGame()->thrownTimeOut() > 0; });
}

bool OnlineClient::startRound(const support::FixedDeal& deal) {
    servers.game.nextDeal = deal;
    return sitDown() && postGameRequest(RequestType_GetReady) && awaitOffer();
}

bool OnlineClient::leave() {
    return ask(RequestType_LeaveGame, NotificationType_ReadyBackToLobby);
}

// Ends in trust mode, so the server plays the seat until the caller posts
// RequestType_LeaveTrushMode.
bool OnlineClient::resume() {
    return enterLobby() && ask(RequestType_BreakPlay, NotificationType_BreakPlay) &&
           ask(RequestType_StartGame, NotificationType_EnterTrustMode);
}

OfferPtr OnlineClient::awaitOffer() {
    // Offers to the other seat raise the same notification and are skipped; a wait that fails ends
    // the loop.
    while (await(NotificationType_ServerRequest)) {
        OfferPtr offer = currentGame()->lastGameServerRequest();
        if (offer->player->isLocalPlayer) return offer;
    }
    return nullptr;
}

void OnlineClient::answer(ServerRequestType operation, Parameters parameters) {
    parameters.insert(key::kRequestType(operation));
    postGameRequest(RequestType_AnswerRequest, parameters);
}

void OnlineClient::playAtRandom(unsigned seed) {
    random_.seed(seed);
    screen->onShown = [this](unsigned type) {
        // Notifications are also shown before there is a game or an offer, hence both null checks.
        const OfferPtr offer = currentGame() ? currentGame()->lastGameServerRequest() : nullptr;
        if (!offer || !offer->player->isLocalPlayer) return;
        if (type == NotificationType_ServerRequest) answerAtRandom(*offer);
        // After doubling on a draw, a hand that is not locked still has to discard.
        if (type == NotificationType_ServerRequestFinish && screen->last(type, key::kIsCancel) &&
            offer->checkRequestType(Discard) && !localPlayer()->gameData->hasTing) {
            answer(Discard, {key::kAnswerTile(localPlayer()->gameData->lastTakenTile)});
        }
    };
}

void OnlineClient::answerAtRandom(const GameServerRequest& offer) {
    const PlayerGameData& data = *localPlayer()->gameData;
    // The list must not be empty, as the index is a remainder by its size.
    const auto anyOf = [this](const auto& list) { return list[random_() % list.size()]; };
    const auto claims = [&](ServerRequestType operation, const TileGroups& groups) {
        // Declines one time in three and falls through to the next claim. With Peng and Chi both
        // on offer, Peng is taken in about 6 of 9 cases, Chi in 2, and 1 goes on to the later
        // branches.
        if (!offer.checkRequestType(operation) || random_() % 3 == 0) return false;
        answer(operation, {key::kAnswerGroup(anyOf(groups))});
        return true;
    };
    if (offer.checkRequestType(Win)) {
        if (random_() % 2) return answer(Win);
        // Doubling sends no answer to the offer itself; the discard that may still be due is sent
        // by the hook in playAtRandom().
        postGameRequest(RequestType_Double, {key::kDoubleRequestType(DoubleRequestType::InPlay)});
    } else if (claims(Gang, offer.gangGroups) || claims(Peng, offer.pengGroups) || claims(Chi, offer.chiGroups)) {
        return;
    } else if (offer.checkRequestType(Ting)) {
        answer(Ting, {key::kAnswerTile(anyOf(data.tingInfos)->discardTile)});
    } else if (offer.checkRequestType(Discard) && !data.handTiles.empty()) {
        // Honours sort last; letting go of them leads to ready hands often enough.
        answer(Discard, {key::kAnswerTile(data.hasTing ? data.lastTakenTile : sortTiles(data.handTiles).back())});
    } else {
        answer(Pass);
    }
}

void OnlineClient::expectSameTableAsServer() const {
    const support::Table& table = servers.game.round()->table();
    EXPECT_EQ(currentGame()->bankerSeat(), table.banker);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const support::Seat& truth = table.seats[seat];
        const PlayerGameData& data = *seatedPlayer(seat)->gameData;

        std::vector<int> hand = truth.hand;
        const GameResultPtr result = currentGame()->lastGameResult();
        // The client keeps the result's paoTile out of the hand, so it is taken out of the
        // server's copy too. A seat without that tile is unchanged.
        if (result && result->paoTile) std::erase(hand, result->paoTile->ID());
        const bool isSeen = result || seat == localPlayer()->seat || localPlayer()->gameData->hasTing;
        // Hidden tiles are still counted: 13 unseen tiles become 13 times kHiddenTileId.
        if (!isSeen) std::ranges::fill(hand, static_cast<int>(kHiddenTileId));
        EXPECT_THAT(idsOf(data.handTiles), UnorderedElementsAreArray(hand));

        // Only the server takes claimed discards off the list.
        EXPECT_THAT(idsOf(data.thrownTiles), testing::IsSupersetOf(truth.discards));
        EXPECT_EQ(data.hasTing, truth.ready.has_value());
        EXPECT_EQ(std::ssize(data.winTiles), truth.ready ? truth.ready->winCount : 0);
        EXPECT_EQ(data.doubleCount, truth.doubles);
        // Fatal, because the loop below indexes both lists with the same number. It leaves this
        // method only, so callers go on.
        ASSERT_EQ(data.takeDownGroups.size(), truth.melds.size());
        for (std::size_t index = 0; index < truth.melds.size(); ++index) {
            EXPECT_THAT(idsOf(data.takeDownGroups[index]->tiles()),
                        UnorderedElementsAreArray(truth.melds[index].tiles));
            EXPECT_EQ(stoneGroupStyleOf(data.takeDownGroups[index]->type()), truth.melds[index].type);
        }
    }
}

}  // namespace Mahjong
