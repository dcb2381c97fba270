/*
 * Plays offline rounds from fixed deals and checks the events, offers, results and bookings that
 * come out of them. A deal names the seat that begins, the player's hand, the opponent's hand, the
 * next tiles of the wall in drawing order and, where given, the replacement tiles for kongs. Since
 * the idle opponent throws what it draws, the draws alone decide what the player is offered. Some
 * tests change the opponent's hand behind its back, so that its decisions rest on a wrong belief
 * and the round has to correct them.
 */
#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/missions/task_manager.h"
#include "game/offline/offline_table.h"

namespace Mahjong {
namespace {

using enum ServerRequestType;
using rules::Fan;
using testing::ElementsAre;
using Event = GameEventType;

class Round : public OfflineTable {
protected:
    /// The opponent pungs the player's 1m, then draws the fourth and adds it while the player waits for it.
    void reachOpponentsAddedKong() {
        // The player begins with 1m and throws it for the pung, then draws and throws 9m. The
        // opponent draws the last 1m and adds it, which is also what the player's 23m waits for.
        // 5m is the replacement.
        play({0, "23m 567m 789m EEE RR", "11m GG SSS WWW NN B", "1m 9m 1m", "5m"});
        discard("1m");
        discardDrawn();
        ASSERT_THAT(events(), ElementsAre(Event::Peng, Event::Gang));
        ASSERT_TRUE(offered(Win));
    }

    /// The player pungs the opponent's 9m, then draws the fourth and is offered to add it.
    void reachPlayersAddedKong() {
        play({0, "99m 123m 456m EE RR B", kIdleOpponent, "1m 9m 2m 9m", "3m"});
        discardDrawn();
        answer(Peng, {key::kAnswerGroup(game->offer()->pengGroups.front())});
        discard("E");
        // The opponent's 2m fits between the player's 1m and 3m, so a chow is offered first.
        // Declining it brings the player's draw, the fourth 9m.
        answer(Pass);
        ASSERT_TRUE(offered(Gang));
    }

    /// Exchanges a tile of the opponent for the fourth copy of another, without the opponent's knowledge.
    static void swapOpponentsTile(const char* tile, const char* replacement) {
        // The hand is edited directly, so the opponent's own counts still contain the old tile.
        // That tile must be in the hand, as the search result is written to unchecked.
        Tiles& hand = opponentPlayer()->gameData->handTiles;
        const auto id = static_cast<TileId>(rules::idOfKind(support::kindOf(replacement), kCopiesPerFace));
        *std::ranges::find(hand, support::kindOf(tile), tileKindForAI) =
            TileInfo::tileInfoWithID(id, kOfflineOpponentSeat);
    }

    /// The opponent's belief of the player's hand and melds, as the player's added kong leaves them.
    void expectOpponentCountsPlayersTiles() const {
        // The pung has already taken its tiles from the hand, so adding the fourth removes just
        // one more. Counting a whole kong again would put the belief below the real hand.
        const STATE& believed = game->round()->majongAI().other();
        EXPECT_EQ(believed.tileCount, std::ssize(own().handTiles));
        EXPECT_EQ(believed.melds.size(), own().takeDownGroups.size());
    }

    void expectOpponentPlayedOn() const {
        ASSERT_TRUE(game->offer());
        const PlayerGameData& data = *opponentPlayer()->gameData;
        EXPECT_THAT(events(), testing::IsEmpty());
        EXPECT_EQ(data.thrownTiles.size(), 1U);
        // After the refused move the opponent's counts must match its real hand again, or it would
        // repeat the mistake on later turns.
        EXPECT_EQ(game->round()->majongAI().self().counts, countKinds(data.handTiles));
    }

    std::size_t wallSize() const { return game->round()->wall().tiles().size(); }
};

TEST_F(Round, TheBankerWinsOnTheDeal) {
    play({0, "123m 456m 789m EEE R", kIdleOpponent, "R"});
    ASSERT_EQ(game->offer()->requestType, static_cast<unsigned>(Win));
    // A copy, since answering moves the game on to other offers.
    const VLReqMahJongRequest offer = *game->offer()->message;
    answer(Win);

    EXPECT_THAT(events(), ElementsAre(Event::WinOnDeal));
    EXPECT_THAT(result().fans, testing::Contains(std::pair<std::string, int>("天胡", 88)));
    EXPECT_EQ(result().winnerFans, 116);
    EXPECT_EQ(offer.nwinfans(), 116);
    EXPECT_EQ(offer.nwincoin(), result().winnerScore);
    // 88 of the 116 fans are for winning on the deal; the channel's price per fan turns the total
    // into coins.
    EXPECT_EQ(localPlayer()->coins, game->kStartingCoins + 116 * currentGame()->channel()->scorePerFan);
}

TEST_F(Round, TheOpponentWinsOnTheDealOrOnTheFirstDiscard) {
    // The opponent begins, draws the B that it waits for and wins before the player has a turn.
    play({1, "", kIdleOpponent, "B"});
    EXPECT_TRUE(result().winner->isAI && scored(Fan::HeavenlyHand));

    support::fixNextDeal({0, "13579m 13579m ER B", kIdleOpponent, "E"});
    ASSERT_TRUE(game->startRound());
    ASSERT_TRUE(game->awaitTurn());
    discard("B");
    EXPECT_TRUE(result().winner->isAI && scored(Fan::HumanHand));
    EXPECT_EQ(result().paoPlayer, localPlayer());
}

TEST_F(Round, AfterAKongOnItsFirstTurnTheOpponentIsOfferedTheWinBesideItsOptions) {
    std::vector<unsigned> offers;
    game->listen([&](unsigned type, const Parameters& parameters) {
        // events() reads heard, so this listener has to fill it as well.
        heard.emplace_back(type, parameters);
        const OfferPtr offer = currentGame()->lastGameServerRequest();
        if (type == NotificationType_ServerRequest && offer->player->isAI) offers.push_back(offer->requestType);
    });
    // The drawn S completes a kong, and its replacement B completes the hand. The one offer
    // recorded is the one after the kong, and it must hold Ting and Discard beside the win.
    support::fixNextDeal({1, "", "SSS WWW NNN GGG B", "S", "B"});
    ASSERT_TRUE(game->enterRoom(1) && game->startRound() && game->runUntil([&] { return game->isAtResult(); }));
    EXPECT_THAT(events(), ElementsAre(Event::Gang, Event::Win));
    EXPECT_THAT(offers, ElementsAre(static_cast<unsigned>(Win | Ting | Discard)));
}

TEST_F(Round, AnExposedChowDoesNotSpoilAnEdgeWait) {
    play({1, "12m 45m 777m 999m EE R", kIdleOpponent, "3m 3m"});
    // The first chow offered is the one that the claimed tile starts, 345m. It uses up 45m and
    // leaves 12m, which waits for 3m alone.
    answer(Chi, {key::kAnswerGroup(game->offer()->chiGroups.front())});
    discard("R");
    answer(Win);
    EXPECT_TRUE(scored(Fan::EdgeWait));
}

TEST_F(Round, ThePlayerRobsTheOpponentsKong) {
    reachOpponentsAddedKong();
    answer(Win);
    EXPECT_EQ(result().winner, localPlayer());
    EXPECT_EQ(result().paoPlayer, opponentPlayer());
    EXPECT_EQ(tileKindForAI(result().paoTile), support::kindOf("1m"));
}

TEST_F(Round, DoublingInsteadOfRobbingEarnsTheMissionAndLetsTheKongStand) {
    // Set before the deal is played, so that the round starts with this mission.
    support::fixMission("doubleOnce");
    reachOpponentsAddedKong();
    heard.clear();
    // Doubling here gives up the robbery: the kong stands, and the opponent draws its replacement
    // from the other end of the wall.
    doubleUp();
    EXPECT_EQ(sharedTaskManager()->activeMission()->completedBy, localPlayer());
    const Parameters draw = heardOf(NotificationType_TakeTile).at(0);
    EXPECT_EQ(key::kPlayerSeat.in(draw), kOfflineOpponentSeat);
    EXPECT_FALSE(key::kTakenFromBegin.in(draw));
    EXPECT_EQ(tileKindForAI(key::kTile.in(draw)), support::kindOf("5m"));
}

TEST_F(Round, TheOpponentDoublesDeclaresReadyAndRobsAKongMadeWithAnOlderTile) {
    // The opponent draws 9m, doubles, and throws it to declare ready on 78m. The player pungs with
    // two of its three 9m and keeps the third. After drawing 2m it adds that older 9m, so the
    // robbed tile has to come from the kong and not from the last draw.
    play({0, "999m 123m 55m EE RR B", "78m SSS WWW NNN GG", "4m 9m B 2m"}, 2);
    discard("B");
    answer(Peng, {key::kAnswerGroup(game->offer()->pengGroups.front())});
    discard("4m");
    ASSERT_TRUE(offered(Gang));
    answer(Gang, {key::kAnswerGroup(game->offer()->gangGroups.front())});

    EXPECT_THAT(events(), ElementsAre(Event::Double, Event::Ting, Event::Peng, Event::Gang, Event::Win));
    ASSERT_NE(currentGame()->lastGameResult(), nullptr);
    EXPECT_TRUE(result().winner->isAI && scored(Fan::Double1) && scored(Fan::Reach));
    EXPECT_EQ(tileKindForAI(result().paoTile), support::kindOf("9m"));
}

TEST_F(Round, TheOpponentsFalseWinOnADiscardBecomesAPass) {
    play({0, "13579m 13579m ER B", kIdleOpponent, "E 2m 4m"});
    // The opponent still counts SSS and takes the discarded B for its winning tile, while it
    // really holds SS and 8m.
    swapOpponentsTile("S", "8m");
    discard("B");
    expectOpponentPlayedOn();
}

TEST_F(Round, TheOpponentsFalseWinOnItsDrawBecomesADiscard) {
    play({0, "13579m 13579m EE R", kIdleOpponent, "E B 4m"});
    // The same wrong belief, but this time B comes as the opponent's own draw, so it must still
    // throw a tile.
    swapOpponentsTile("S", "8m");
    discard("R");
    expectOpponentPlayedOn();
}

TEST_F(Round, TheOpponentsClaimWithoutTheTilesBecomesAPass) {
    play({0, "13579m 3579m EEE R", "11m GG SSS WWW NN B", "R 4m 4m"});
    // One 1m remains, while the opponent believes in two and claims the discard for a pung.
    swapOpponentsTile("1m", "8m");
    discard("1m");
    expectOpponentPlayedOn();
}

TEST_F(Round, AnAddedKongThatTheOpponentDoesNotRobIsFollowedByItsReplacement) {
    reachPlayersAddedKong();
    // The opponent's hand now waits on 9m, which it does not know.
    swapOpponentsTile("G", "7m");
    // The hand is now SSS WWW NNN GG 78m.
    swapOpponentsTile("B", "8m");
    heard.clear();
    answer(Gang, {key::kAnswerGroup(game->offer()->gangGroups.front())});

    EXPECT_THAT(events(), ElementsAre(Event::Gang));
    const Parameters draw = heardOf(NotificationType_TakeTile).at(0);
    EXPECT_EQ(key::kPlayerSeat.in(draw), kOfflinePlayerSeat);
    EXPECT_EQ(tileKindForAI(key::kTile.in(draw)), support::kindOf("3m"));
    EXPECT_TRUE(offered(Discard));
    expectOpponentCountsPlayersTiles();
}

TEST_F(Round, TheOpponentCountsAnAddedKongAsOneTileFromThePlayersHand) {
    reachPlayersAddedKong();
    answer(Gang, {key::kAnswerGroup(game->offer()->gangGroups.front())});
    ASSERT_TRUE(offered(Discard));
    expectOpponentCountsPlayersTiles();
}

TEST_F(Round, AKongOnTheOpponentsDiscardShowsTheClaimedTileFirst) {
    play({0, "999m 123m 456m EE RR", kIdleOpponent, "5m 9m"});
    discard("5m");
    ASSERT_TRUE(offered(Gang));
    // Earlier melds are dropped, so the first one heard below is this kong.
    heard.clear();
    answer(Gang, {key::kAnswerGroup(game->offer()->gangGroups.front())});

    const TileGroupPtr kong = key::kTileGroup.in(heardOf(NotificationType_TakeDownGroup).at(0));
    ASSERT_EQ(kong->tiles().size(), 4U);
    const TilePtr claimed = opponentPlayer()->gameData->lastThrownTile;
    EXPECT_EQ(kong->tiles().front()->ID(), claimed->ID());
    EXPECT_EQ(kong->tiles().front()->seat(), kOfflineOpponentSeat) << "the claimed tile is the opponent's";
    EXPECT_EQ(std::ranges::count(kong->tiles(), kOfflinePlayerSeat, &TileInfo::seat), 3);
}

TEST_F(Round, TheEighthDoublingIsTheLastAndTheLoserPaysWhatItHas) {
    support::fixMission("doubleTwice");
    // The hand waits for any tile of the suit, and the tiles to come are all of that suit. Whether
    // the player or the opponent draws, a win is soon offered and can be doubled instead.
    play({0, "1112345678999m", kIdleOpponent, "2345678m 234m"});
    const Coins purse = opponentPlayer()->coins;
    while (own().doubleCount < 8) {
        // A failed helper returns here without raising the count, so without this check the loop
        // could run forever.
        ASSERT_FALSE(HasFatalFailure() || game->isAtResult());
        if (offered(Win)) {
            EXPECT_EQ(game->offer()->message->ndoubleflag(), 0);
            doubleUp();
        } else {
            offered(Discard) ? discardDrawn() : answer(Pass);
        }
    }
    while (!offered(Win) && !game->isAtResult()) offered(Discard) ? discardDrawn() : answer(Pass);
    EXPECT_EQ(game->offer()->message->ndoubleflag(), 1);
    // A ninth doubling is asked for but changes nothing: the win is still on offer, and the factor
    // below stays at eight doublings.
    doubleUp();
    answer(Win);

    int points = 0;
    for (const auto& fan : result().fans) points += fan.second;
    EXPECT_TRUE(scored(Fan::Double8));
    // Eight doublings multiply the points by 2 to the eighth, 256, and a further factor of 4 comes
    // on top.
    EXPECT_EQ(result().winnerFans, points * 256 * 4);
    // The price would be far higher, but the winner gets no more than the loser owned.
    EXPECT_EQ(result().winnerScore, purse);
    EXPECT_EQ(opponentPlayer()->coins, 0);

    // Holding the pointer keeps the old player alive, so that a new one cannot appear at the same
    // address and look unchanged.
    const PlayerPtr ruined = opponentPlayer();
    ASSERT_TRUE(game->startRound());
    EXPECT_NE(opponentPlayer(), ruined);
    EXPECT_EQ(opponentPlayer()->coins, purse);
}

TEST_F(Round, AnEmptyWallIsADrawThatBooksNothing) {
    // The player holds the three other B, so the opponent cannot win, and one each of S, W, N and
    // G, so it cannot make a kong.
    play({1, "BBB SWNG 159m 9m ER", kIdleOpponent});
    while (!game->isAtResult() && !HasFatalFailure()) offered(Discard) ? discardDrawn() : answer(Pass);
    game->run(1);
    EXPECT_TRUE(result().drawnGame);
    // Sixteen faces with four copies are 64 tiles; 26 are dealt, which leaves 38 to draw, the
    // first player's extra tile included.
    EXPECT_EQ(heardOf(NotificationType_TakeTile).size(), 38U);
    EXPECT_EQ(localPlayer()->playTimes, 1);
    EXPECT_EQ(localPlayer()->coins, game->kStartingCoins);
    EXPECT_EQ(localPlayer()->exp, 0);
    EXPECT_EQ(currentGame()->bankerSeat(), 1);
}

TEST_F(Round, ADeclinedWinLeavesTheTurnsOtherChoicesWithoutADraw) {
    const struct {
        support::Deal deal;
        ServerRequestType next;
    } cases[] = {
        {{0, "123m 456m 789m EEE R", kIdleOpponent, "R"}, Discard},
        {{1, "123m 456m 789m 55m EE", kIdleOpponent, "5m"}, Peng},
    };
    for (const auto& [deal, next] : cases) {
        // The previous case stops in the middle of a turn, so the next one gets a new game.
        launch();
        play(deal);
        ASSERT_EQ(game->offer()->requestType, static_cast<unsigned>(Win));
        // Declining the win must lead to the next choice of the same turn; a smaller wall would
        // mean that the turn had moved on.
        const std::size_t before = wallSize();
        answer(Pass);
        EXPECT_TRUE(offered(next) && !offered(Win)) << deal.player;
        EXPECT_EQ(wallSize(), before) << deal.player;
    }
}

TEST_F(Round, AnswersThatTheOfferDoesNotAllowAreIgnored) {
    play({1, "12m 45m 777m 999m EE R", kIdleOpponent, "3m 6m"});
    const std::size_t before = wallSize();
    // The tiles are the player's own, but they form no sequence and no chow that was offered.
    const auto foreignMeld =
        std::make_shared<TileGroupInfo>(TileGroupType::Sequence, Tiles{held("1m"), held("2m"), held("4m")});
    game->answer(Win);
    game->answer(Chi);
    game->answer(Chi, {key::kAnswerGroup(foreignMeld)});
    game->answer(Discard, {key::kAnswerTile(held("R"))});
    postGameRequest(RequestType_Double);
    game->run(1);
    // No finished request means that the offer for 3m is still open after the five answers.
    EXPECT_THAT(heardOf(NotificationType_ServerRequestFinish), testing::IsEmpty());

    // Sent without running the game, so the second pass arrives right behind it. The first one
    // closes the offer and leads to the player's draw of 6m.
    game->answer(Pass);
    answer(Pass);
    EXPECT_EQ(wallSize(), before - 1) << "the second pass draws nothing";

    heard.clear();
    game->answer(Discard, {key::kAnswerTile(opponentPlayer()->gameData->handTiles.front())});
    // Throwing R would make the hand ready for 3m, but throwing 7m would not, so this declaration
    // is ignored.
    game->answer(Ting, {key::kAnswerTile(held("7m"))});
    game->run(1);
    EXPECT_THAT(heard, testing::IsEmpty());

    answer(Pass);
    EXPECT_EQ(game->offer()->requestType, static_cast<unsigned>(Discard)) << "a pass leaves the discard to be made";
}

TEST_F(Round, AReadyHandKnowsItsWaitsAndLeavingSilencesTheRound) {
    play({0, "23m 567m 789m EEE RR", kIdleOpponent, "9m"});
    // Throwing the drawn 9m leaves 23m with complete sets and a pair, which waits for 1m and 4m.
    game->answer(Ting, {key::kAnswerTile(own().lastTakenTile)});
    game->run(1);
    std::vector<int> waits;
    for (const auto& win : own().winTiles) waits.push_back(static_cast<int>(win->tile->ID()));
    EXPECT_EQ(support::textOf(waits), "14m");
    EXPECT_EQ(heardOf(NotificationType_TakeTile).size(), 1U) << "the opponent is still pausing";

    heard.clear();
    postGameRequest(RequestType_LeaveGame);
    // Long enough for the opponent's pending move to show up if leaving had not cancelled it.
    game->run(3);
    EXPECT_EQ(game->stage(), "singleLobby");
    EXPECT_THAT(heard, ElementsAre(testing::Key(NotificationType_EnterSingleGame),
                                   testing::Key(NotificationType_ReadyBackToLobby)));
}

}  // namespace
}  // namespace Mahjong
