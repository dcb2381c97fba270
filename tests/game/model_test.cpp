#include "game/seated_test.h"
#include "kit/common/stored_settings.h"

namespace Mahjong {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Melds = std::vector<std::vector<int>>;
using enum TileGroupType;

Melds listed(const TileGroups& groups) {
    Melds melds;
    for (const TileGroupPtr& group : groups) melds.push_back(idsOf(group->tiles()));
    return melds;
}

using ModelTest = SeatedTest;

TEST_F(ModelTest, ClaimsListEveryMeldThatADiscardCompletes) {
    const Tiles hand = tilesWithIDs(std::vector{0x11, 0x21, 0x22, 0x41, 0x51, 0x301, 0x302, 0x303, 0x311, 0x321}, 0);
    EXPECT_EQ(listed(checkChi(hand, tile(0x31))), (Melds{{0x31, 0x41, 0x51}, {0x21, 0x31, 0x41}, {0x11, 0x21, 0x31}}));
    EXPECT_EQ(listed(checkChi(hand, tile(0x01))), (Melds{{0x01, 0x11, 0x21}}));
    EXPECT_THAT(checkChi(hand, tile(0x304)), IsEmpty()) << "winds form no sequence";
    EXPECT_EQ(listed(checkPeng(hand, tile(0x304))), (Melds{{0x301, 0x302, 0x304}}));
    EXPECT_EQ(listed(checkGang(hand, tile(0x304))), (Melds{{0x301, 0x302, 0x303, 0x304}}));
    EXPECT_THAT(checkGang(hand, tile(0x23)), IsEmpty());
    EXPECT_THAT(checkAnGang(tilesWithIDs(std::vector(4, kHidden), 1)), IsEmpty()) << "hidden tiles are not alike";
}

TEST_F(ModelTest, AMeldTakesOnlyItsOwnTilesFromAHiddenHand) {
    deal(1, std::vector(13, kHidden));
    const std::pair<TileGroupPtr, int> steps[] = {{meld(Sequence, {0x01, 0x11, 0x21}), 11},
                                                  {meld(Triplet, {0x41, 0x42, 0x43}), 9},
                                                  {meld(AddedKong, {0x41, 0x42, 0x43, 0x44}), 8},
                                                  {meld(ExposedKong, {0x51, 0x52, 0x53, 0x54}), 5},
                                                  {meld(ConcealedKong, std::vector(4, kHidden)), 1}};
    for (const auto& [group, left] : steps) {
        data(1).takeDownTiles(group);
        EXPECT_EQ(data(1).handTiles.size(), left);
    }
    EXPECT_EQ(data(1).takeDownGroups.size(), 4) << "the added kong replaces its triplet";
}

TEST_F(ModelTest, AnOfferKeepsOnlyWhatTheHandAllows) {
    using enum ServerRequestType;
    const auto offer = [](ServerRequestType mask, int seat = 0) {
        const auto message = std::make_shared<VLReqMahJongRequest>();
        message->set_nseat(seat);
        message->set_nrequesttype(static_cast<int>(mask));
        return GameServerRequest::requestFromMessage(message);
    };
    const auto kept = [&](ServerRequestType mask) { return static_cast<ServerRequestType>(offer(mask)->requestType); };
    deal(0, {0x01, 0x02, 0x03, 0x04, 0x44, 0x81, 0x82});
    data(0).takeDownGroups = {meld(Triplet, {0x41, 0x42, 0x43})};
    EXPECT_EQ(kept(Chi | Peng | Gang), Pass) << "nothing has been discarded";

    data(1).lastThrownTile = tile(0x83, 1);
    currentGame()->setLastThrownTilePlayer(seatedPlayer(1));
    EXPECT_EQ(kept(kAllButDiscard), Peng | Win);
    EXPECT_EQ(listed(offer(Gang | Discard)->gangGroups), (Melds{{0x01, 0x02, 0x03, 0x04}, {0x41, 0x42, 0x43, 0x44}}));
    EXPECT_EQ(offer(Discard, 5)->requestType, 0);

    data(0).hasTing = true;
    EXPECT_EQ(kept(kAllButDiscard | Discard), Win | Discard);
    data(0).inTrustMode = true;
    EXPECT_EQ(kept(Win | Discard), Pass);
}

TEST_F(ModelTest, AResultReadsTheWinnersEntriesAndSkipsImpossibleFanCounts) {
    const auto message = std::make_shared<VLReqMahJongResult>();
    message->set_nwinseat(1);
    for (const int score : {-70, 70}) message->add_pnscore(score);
    for (const int fans : {0, 35}) message->add_pnplayerfun(fans);
    message->add_pntotalscore(930);
    VLWinInfo& win = *message->add_swininfo();
    for (const int count : {0, 2, -3, 1, 2'000'000'000}) win.add_anfans(count);

    const GameResultPtr result = GameResultInfo::infoWithMessage(message);
    EXPECT_THAT(result->fanIds, ElementsAre(1, 1, 3));
    EXPECT_THAT(result->fans.front(), testing::Pair(testing::Not(IsEmpty()), 88));
    EXPECT_EQ(std::tuple(result->winnerScore, result->loserScore, result->winnerTotalScore, result->loserTotalScore),
              std::tuple(70, -70, 0, 930));
    EXPECT_EQ(seatedPlayer(1)->maxHuFans, 35);
}

TEST_F(ModelTest, OnlyTheLocalPlayerOnlineReportsCoinsToTheAccount) {
    localPlayer()->setCoins(20'000);
    EXPECT_EQ(localPlayer()->level, 2);
    opponentPlayer()->setCoins(19'999);
    EXPECT_EQ(opponentPlayer()->level, 1);
    setCurrentGameModeType(GameModeType_SinglePlayer);
    localPlayer()->setCoins(7);
    EXPECT_EQ(account.login.coins, 20'000);
}

TEST_F(ModelTest, OfflineALevelTakesExperienceAboveItsThreshold) {
    setCurrentGameModeType(GameModeType_SinglePlayer);
    for (const auto& [exp, level] : {std::pair{0, 1}, {300, 1}, {301, 2}, {99'000'000, 20}}) {
        localPlayer()->setExp(exp);
        EXPECT_EQ(localPlayer()->level, level) << exp;
    }
    EXPECT_EQ(localPlayer()->exp, 500'000);
}

TEST_F(ModelTest, TheProfileComesBackFromTheStoreSaturated) {
    LocalPlayerInfo saved;
    saved.roleName = "Lin";
    saved.sex = SexType::Male;
    saved.coins = 5'000'000'000;
    saved.exp = -5'000'000'000;
    saved.titles = {3, 14, 40};
    saved.winCount = 2;
    saved.loseCount = 9;
    saved.saveInformationToLocal();

    LocalPlayerInfo restored;
    restored.restoreInformationFromLocal();
    EXPECT_EQ(std::tuple(restored.roleName, restored.sex, restored.winCount, restored.loseCount),
              std::tuple("Lin", SexType::Male, 2, 9));
    EXPECT_EQ(restored.coins, std::numeric_limits<int>::max());
    EXPECT_EQ(restored.exp, std::numeric_limits<int>::min());
    EXPECT_THAT(restored.titles, ElementsAre(3, 14));
}

TEST_F(ModelTest, AnOpponentsRecordCountsOnlyOnceOneHasBeenSaved) {
    xyr::middleware::CXyrDBSaveCommand::saveIntegerForKey("Mei.scores", 123);
    LocalPlayerInfo mei;
    mei.restoreAIPlayer("Mei", SexType::Female);
    EXPECT_EQ(mei.coins, 0);

    mei.coins = 456;
    mei.saveInformationToLocal();
    LocalPlayerInfo again;
    again.restoreAIPlayer("Mei", SexType::Female);
    EXPECT_EQ(again.coins, 456);
    EXPECT_EQ(xyr::middleware::CXyrDBQueryCommand::queryIntegerForKey("localPlayer.scores", -1), -1);
}

}  // namespace
}  // namespace Mahjong
