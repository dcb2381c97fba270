/*
 * Checks the tile, player and message models directly on the fixture's two seats, without playing
 * a round. In the tile ids the last hexadecimal digit numbers the copies of a face and the digits
 * before it give the face, so 0x301 to 0x304 are four alike and 0x01, 0x11, 0x21 a sequence.
 * Messages are filled by hand and turned into melds, offers, ready hand records and results,
 * several of which depend on the hands dealt beforehand. The profile tests write to the store and
 * read back through a second object.
 */
#include "engine/clock.h"
#include "game/seated_test.h"
#include "kit/common/stored_settings.h"

namespace Mahjong {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Melds = std::vector<std::vector<int>>;
using enum TileGroupType;

// Reduces melds to their ids, so that one comparison covers the tiles, their order and the order
// of the melds.
Melds listed(const TileGroups& groups) {
    Melds melds;
    for (const TileGroupPtr& group : groups) melds.push_back(idsOf(group->tiles()));
    return melds;
}

using ModelTest = SeatedTest;

TEST_F(ModelTest, ClaimsListEveryMeldThatADiscardCompletes) {
    const Tiles hand = tilesWithIDs(std::vector{0x11, 0x21, 0x22, 0x41, 0x51, 0x301, 0x302, 0x303, 0x311, 0x321}, 0);
    // The sequence that the discard starts comes first and the one that it ends comes last. Of the
    // two copies 0x21 and 0x22, the first in the hand is used.
    EXPECT_EQ(listed(checkChi(hand, tile(0x31))), (Melds{{0x31, 0x41, 0x51}, {0x21, 0x31, 0x41}, {0x11, 0x21, 0x31}}));
    EXPECT_EQ(listed(checkChi(hand, tile(0x01))), (Melds{{0x01, 0x11, 0x21}}));
    EXPECT_THAT(checkChi(hand, tile(0x304)), IsEmpty()) << "winds form no sequence";
    // The hand holds three of them, but a pung takes the first two and the discard.
    EXPECT_EQ(listed(checkPeng(hand, tile(0x304))), (Melds{{0x301, 0x302, 0x304}}));
    EXPECT_EQ(listed(checkGang(hand, tile(0x304))), (Melds{{0x301, 0x302, 0x303, 0x304}}));
    // The hand has just 0x21 and 0x22 of this face, one too few.
    EXPECT_THAT(checkGang(hand, tile(0x23)), IsEmpty());
    const Tiles four = tilesWithIDs(std::vector{0x301, 0x302, 0x303, 0x304}, 0);
    EXPECT_THAT(checkGang(four, tile(0x304)), IsEmpty()) << "a kong on a discard takes exactly three from the hand";
    EXPECT_THAT(checkAnGang(tilesWithIDs(std::vector(4, kHidden), 1)), IsEmpty()) << "hidden tiles are not alike";
}

TEST_F(ModelTest, AMeldTakesOnlyItsOwnTilesFromAHiddenHand) {
    deal(1, std::vector(13, kHidden));
    // The steps build on one another, and each number is what remains of the 13 tiles. A chow and
    // a pung take two, as the claimed tile comes from outside: 11, then 9. The added kong takes
    // one, the exposed kong three and the concealed kong four: 8, 5, 1.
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

TEST_F(ModelTest, AMeldFromTheWireTakesItsKindItsOwnersAndFourTilesAtMost) {
    // The style number of a message is not the enum's own value. Style 6 still yields a group, of
    // type Invalid, and not null.
    const std::pair<int, TileGroupType> kinds[] = {{1, Sequence},      {2, Triplet},   {3, Pair},   {4, ExposedKong},
                                                   {5, ConcealedKong}, {9, AddedKong}, {6, Invalid}};
    for (const auto& [style, type] : kinds) {
        VLStoneGroup group;
        group.set_ngroupstyle(style);
        EXPECT_EQ(TileGroupInfo::tileGroupInfoFromStoneGroup(group, 0)->type(), type) << style;
    }

    // Seat 1 must hold 0x23 before the group is read, because the owners are looked up in the
    // hands at that moment.
    deal(1, {0x23});
    VLStoneGroup group;
    group.set_ngroupstyle(1);
    // The second 0x01 is dropped, which makes 0x12 the fourth tile and leaves no room for 0x21.
    // The tiles are not checked against the style: 0x11 and 0x12 share a face although style 1 is
    // a sequence.
    for (const int id : {0x23, 0x01, 0x11, 0x01, 0x12, 0x21}) group.add_asstone()->set_nid(id);
    const TileGroupPtr meld = TileGroupInfo::tileGroupInfoFromStoneGroup(group, 0);
    EXPECT_THAT(idsOf(meld->tiles()), ElementsAre(0x01, 0x11, 0x12, 0x23)) << "no repeat, no fifth, in order";
    EXPECT_THAT(seatsOf(meld), ElementsAre(0, 0, 0, 1)) << "a tile that the opponent held is the opponent's";

    // Hidden tiles share one id, so the rule against repeats must not apply to them, while the
    // limit of four still does.
    TileGroupInfo unseen;
    for (int copy = 0; copy < 4; ++copy) EXPECT_TRUE(unseen.addTile(tile(kHidden)));
    EXPECT_FALSE(unseen.addTile(tile(kHidden)));
}

TEST_F(ModelTest, ARoundsTilesFollowTheDealTheDiscardsAndTheTitles) {
    PlayerInfo& me = *localPlayer();
    // Without a seat the local player falls back to seat 0.
    me.setSeat(kNoSeat);
    EXPECT_EQ(me.seat, 0);
    // Bits 0, 2 and 14 become titles; bit 15, added by 0x8000, is beyond the titles and is
    // ignored.
    me.updateTitles(0x4005 | 0x8000);
    EXPECT_THAT(me.titles, ElementsAre(0, 2, 14));

    // Thirteen tiles are a plain deal and leave no drawn tile. With a fourteenth, the last one
    // counts as drawn.
    std::vector<int> dealt = {0x81, 0x01, 0x11, 0x21, 0x31, 0x41, 0x51, 0x61, 0x71, 0x02, 0x12, 0x22, 0x32};
    deal(0, dealt);
    EXPECT_EQ(data(0).lastTakenTile, nullptr);
    dealt.push_back(0x42);
    deal(0, dealt);
    EXPECT_EQ(data(0).lastTakenTile->ID(), 0x42);
    EXPECT_EQ(data(0).handTiles.front()->ID(), 0x81) << "the local hand keeps the order of the deal";
    data(0).thrownTile(tile(0x99));
    EXPECT_THAT(data(0).thrownTiles, IsEmpty()) << "a tile that the hand does not hold";

    deal(1, std::vector(13, kHidden));
    // A hidden hand cannot contain 0x31 by id, so one hidden tile leaves in its place, while the
    // discard itself is recorded with its real face.
    data(1).thrownTile(tile(0x31, 1));
    EXPECT_EQ(data(1).handTiles.size(), 12);
    EXPECT_EQ(data(1).lastThrownTile->ID(), 0x31);
}

TEST_F(ModelTest, AReadyHandRecordKeepsTheFirstFanCountOfATile) {
    VLReqMahJongCheckTing_VLMahJongCallInfo record;
    record.set_ndiscardtileid(0x81);
    for (const auto& [tileId, fans] : {std::pair{0x01, 8}, {0x301, 2}, {0x02, 16}}) {
        auto& entry = *record.add_ascalltileinfo();
        entry.set_ncalltileid(tileId);
        entry.set_nfans(fans);
    }
    // The third entry now repeats tile 0x01 with 16 fans. The earlier 8 must stand, and no second
    // entry for the tile may appear.
    record.mutable_ascalltileinfo(2)->set_ncalltileid(0x01);
    const auto info = TingTileInfo::infoWithMessage(record);
    EXPECT_EQ(info->discardTile->ID(), 0x81);
    std::vector<std::pair<int, int>> waits;
    for (const auto& win : info->winTiles) waits.emplace_back(win->tile->ID(), win->fans);
    EXPECT_THAT(waits, ElementsAre(std::pair(0x01, 8), std::pair(0x301, 2)));
}

TEST_F(ModelTest, AChannelAdmitsByLevelOrByCoinsOnceOpen) {
    struct Case {
        bool open;
        int lowLevel;
        Coins lowScore;
        int level;
        Coins coins;
        bool admitted;
    };
    // A closed channel refuses whatever the player has. In an open one either limit is enough, and
    // both are inclusive: with level 3 or 1'000 coins required, level 2 with 1'000 coins enters,
    // level 3 with none enters, and level 2 with 999 does not.
    const Case cases[] = {
        {false, 0, 0, 9, 9'000, false},   {true, 0, 1'000, 0, 0, true}, {true, 3, 1'000, 2, 999, false},
        {true, 3, 1'000, 2, 1'000, true}, {true, 3, 1'000, 3, 0, true},
    };
    for (const Case& each : cases) {
        ChannelInfo channel;
        channel.isOpen = each.open;
        channel.lowLevel = each.lowLevel;
        channel.lowScore = each.lowScore;
        const auto player = std::make_shared<PlayerInfo>();
        player->level = each.level;
        player->coins = each.coins;
        EXPECT_EQ(channel.canJoin(player), each.admitted) << each.lowLevel << " " << each.level << " " << each.coins;
    }
}

TEST_F(ModelTest, AnOfferKeepsOnlyWhatTheHandAllows) {
    using enum ServerRequestType;
    // requestFromMessage reduces the mask by the state of the game at that moment, so hands, melds
    // and the last discard must be set before an offer is made.
    const auto offer = [](ServerRequestType mask, int seat = 0) {
        const auto message = std::make_shared<VLReqMahJongRequest>();
        message->set_nseat(seat);
        message->set_nrequesttype(static_cast<int>(mask));
        return GameServerRequest::requestFromMessage(message);
    };
    const auto kept = [&](ServerRequestType mask) { return static_cast<ServerRequestType>(offer(mask)->requestType); };
    // Four of one face for a concealed kong, 0x44 to add to the triplet below, and a pair that
    // waits for 0x83.
    deal(0, {0x01, 0x02, 0x03, 0x04, 0x44, 0x81, 0x82});
    data(0).takeDownGroups = {meld(Triplet, {0x41, 0x42, 0x43})};
    EXPECT_EQ(kept(Chi | Peng | Gang), Pass) << "nothing has been discarded";

    data(1).lastThrownTile = tile(0x83, 1);
    currentGame()->setLastThrownTilePlayer(seatedPlayer(1));
    // The discard 0x83 makes a pung with 0x81 and 0x82. There are no neighbours for a chow and no
    // third copy for a kong, and without Discard in the mask the four tiles in the hand do not
    // count as one.
    EXPECT_EQ(kept(kAllButDiscard), Peng | Win);
    // With Discard in the mask it is the player's own turn, so Gang covers the concealed kong and
    // the tile added to the triplet.
    EXPECT_EQ(listed(offer(Gang | Discard)->gangGroups), (Melds{{0x01, 0x02, 0x03, 0x04}, {0x41, 0x42, 0x43, 0x44}}));
    // Nobody sits at seat 5, so nothing is left of the offer.
    EXPECT_EQ(offer(Discard, 5)->requestType, 0);

    data(0).hasTing = true;
    // Once the hand is declared ready, even the kongs that it was offered above are gone.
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
    // The position is the fan's id and the value says how often it counts: id 1 twice and id 3
    // once. The negative and the huge count are skipped, so neither can blow up the list.
    for (const int count : {0, 2, -3, 1, 2'000'000'000}) win.add_anfans(count);

    const GameResultPtr result = GameResultInfo::infoWithMessage(message);
    EXPECT_THAT(result->fanIds, ElementsAre(1, 1, 3));
    EXPECT_THAT(result->fans.front(), testing::Pair(testing::Not(IsEmpty()), 88));
    // Scores are indexed by seat, so the winner at seat 1 gets 70 and the loser -70. There is a
    // total for seat 0 alone, and the winner's missing total reads as 0.
    EXPECT_EQ(std::tuple(result->winnerScore, result->loserScore, result->winnerTotalScore, result->loserTotalScore),
              std::tuple(70, -70, 0, 930));
    EXPECT_EQ(seatedPlayer(1)->maxHuFans, 35);
}

TEST_F(ModelTest, OnlyTheLocalPlayerOnlineReportsCoinsToTheAccount) {
    localPlayer()->setCoins(20'000);
    // The limit is inclusive: 20'000 coins reach level 2, while 19'999 stay at level 1.
    EXPECT_EQ(localPlayer()->level, 2);
    opponentPlayer()->setCoins(19'999);
    EXPECT_EQ(opponentPlayer()->level, 1);
    setCurrentGameModeType(GameModeType_SinglePlayer);
    localPlayer()->setCoins(7);
    // Neither the opponent's 19'999 nor the 7 coins set offline have reached the account.
    EXPECT_EQ(account.login.coins, 20'000);
}

TEST_F(ModelTest, OfflineALevelTakesExperienceAboveItsThreshold) {
    setCurrentGameModeType(GameModeType_SinglePlayer);
    // Unlike coins, experience must exceed the threshold: 300 is still level 1 and 301 is level 2.
    // The last value lies far above the cap, which the check after the loop relies on.
    for (const auto& [exp, level] : {std::pair{0, 1}, {300, 1}, {301, 2}, {99'000'000, 20}}) {
        localPlayer()->setExp(exp);
        EXPECT_EQ(localPlayer()->level, level) << exp;
    }
    EXPECT_EQ(localPlayer()->exp, 500'000);
}

/// The profile speaks GB2312 and the store UTF-8; here GB2312 is told apart by a mark in front.
class ProfileTest : public ModelTest {
public:
    static constexpr std::string_view kGB2312Mark = "gb:";

    ProfileTest() {
        shell.handle("convertStringFromUTF8ToGB2312", [](const shell::Arguments& text) {
            return shell::Bytes{std::string(kGB2312Mark) + std::get<shell::Bytes>(text.front()).data};
        });
        shell.handle("convertStringFromGB2312ToUTF8", [](const shell::Arguments& text) {
            const std::string& gb2312 = std::get<shell::Bytes>(text.front()).data;
            // Text that lacks the mark comes back with a question mark, so a value converted twice
            // or not at all fails a comparison.
            return shell::Bytes{gb2312.starts_with(kGB2312Mark) ? gb2312.substr(kGB2312Mark.size()) : "?" + gb2312};
        });
    }

    static std::string gb2312(const std::string& utf8) { return std::string(kGB2312Mark) + utf8; }
};

TEST_F(ProfileTest, TheProfileComesBackFromTheStoreSaturated) {
    using Query = xyr::middleware::CXyrDBQueryCommand;
    LocalPlayerInfo saved;
    saved.roleName = gb2312("林");
    saved.sex = SexType::Male;
    // Both amounts are beyond 32 bits and must come back as the nearest int, not wrapped around.
    saved.coins = 5'000'000'000;
    saved.exp = -5'000'000'000;
    saved.titles = {3, 14, 40};
    saved.winCount = 2;
    saved.loseCount = 9;
    saved.saveInformationToLocal();
    EXPECT_EQ(Query::queryStringForKey("localPlayer.roleName"), "林");
    // Titles are stored as bits of one integer; title 40 has no bit there and is lost.
    EXPECT_EQ(Query::queryIntegerForKey("localPlayer.titles"), 1 << 3 | 1 << 14);
    EXPECT_EQ(Query::queryStringForKey("localPlayer.lastTime"), std::to_string(engine::Clock::wallSeconds()));

    LocalPlayerInfo restored;
    restored.restoreInformationFromLocal();
    // userName was not set before saving, yet it comes back equal to the role name.
    EXPECT_EQ(std::tuple(restored.roleName, restored.userName, restored.sex, restored.winCount, restored.loseCount),
              std::tuple(gb2312("林"), gb2312("林"), SexType::Male, 2, 9));
    EXPECT_EQ(restored.coins, std::numeric_limits<int>::max());
    EXPECT_EQ(restored.exp, std::numeric_limits<int>::min());
    EXPECT_THAT(restored.titles, ElementsAre(3, 14));
}

TEST_F(ProfileTest, AnOpponentsRecordCountsOnlyOnceOneHasBeenSaved) {
    // A score on its own does not make a saved record, so restoring ignores the 123 and starts
    // from 0 coins.
    xyr::middleware::CXyrDBSaveCommand::saveIntegerForKey("梅.scores", 123);
    LocalPlayerInfo mei;
    mei.restoreAIPlayer("梅", SexType::Female);
    EXPECT_EQ(mei.coins, 0);
    EXPECT_EQ(mei.roleName, gb2312("梅"));

    mei.coins = 456;
    mei.saveInformationToLocal();
    // After restoreAIPlayer, saving goes under the opponent's own name, in UTF-8 although roleName
    // is GB2312. The last check uses -1 as the default for a missing key to show that the local
    // player's record was not written.
    EXPECT_EQ(xyr::middleware::CXyrDBQueryCommand::queryIntegerForKey("梅.scores"), 456);
    LocalPlayerInfo again;
    again.restoreAIPlayer("梅", SexType::Female);
    EXPECT_EQ(again.coins, 456);
    EXPECT_EQ(xyr::middleware::CXyrDBQueryCommand::queryIntegerForKey("localPlayer.scores", -1), -1);
}

}  // namespace
}  // namespace Mahjong
