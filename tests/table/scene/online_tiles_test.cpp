/*
 * Drives the online table scene from the server's side and checks what the player would see and
 * what the client sends back. A typical test changes the model first, then plays or posts the
 * notification that makes the scene catch up, runs some frames, and compares tiles, buttons and
 * dialogs with the model. Touches go in through the engine's input or through the game's taps, and
 * answers are read with requests(), which hands over what has been sent since it was last called.
 * That draining matters wherever a test reads the requests twice.
 */
#include <limits>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "engine/input.h"
#include "table/scene/game_play_scene.h"
#include "table_fixture.h"

namespace Mahjong {
namespace {

using Operation = ServerRequestType;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(OnlineTable, TheBankersDealEndsSortedWithTheLastTileApart) {
    // The hand is given out of order on purpose, so that the ascending positions below can only
    // come from sorting.
    deal("R 987654321m EE 1m R");
    EXPECT_EQ(differenceFromModel(table()), "");
    // Fourteen tiles went to the banker and thirteen to the opponent, and 37 are left standing.
    EXPECT_EQ(table().wall()->tiles().size(), 37u);
    float right = 0;
    for (const TilePtr& tile : me->gameData->handTiles) {
        const engine::Rect box = table().findTile(tile)->cover().boundingBox();
        if (right > 0) {
            // A gap is allowed in front of the last tile and nowhere else, so the comparison must
            // be true for that tile and false for the others. The first tile has no left neighbour
            // and is skipped.
            EXPECT_EQ(box.minX() > right, tile == me->gameData->handTiles.back());
        }
        // The exchange returns the previous tile's right edge and stores this one's for the next
        // pass, so neighbours may touch but not overlap.
        EXPECT_GE(box.minX(), std::exchange(right, box.maxX()));
    }
}

TEST_F(OnlineTable, AHiddenHandGivesUpOnlyItsOwnTilesForEachMeld) {
    deal();
    // From thirteen hidden tiles, a sequence or triplet costs two because the third was claimed:
    // 13 to 11 to 9. The added kong costs one more (8), the exposed kong three (5) and the
    // concealed kong all four (1). The last triplet finds four melds already laid and must take
    // nothing.
    const struct {
        TileGroupType type;
        Tiles tiles;
        std::size_t left;
    } melds[] = {{TileGroupType::Sequence, tilesOf("234m", 3), 11}, {TileGroupType::Triplet, tilesOf("SSS"), 9},
                 {TileGroupType::AddedKong, tilesOf("SSSS"), 8},    {TileGroupType::ExposedKong, tilesOf("WWWW"), 5},
                 {TileGroupType::ConcealedKong, hidden(4), 1},      {TileGroupType::Triplet, tilesOf("NNN"), 1}};
    for (const auto& meld : melds) {
        play(NotificationType_TakeDownGroup, {key::kPlayerSeat(opponent->seat),
                                              key::kTileGroup(std::make_shared<TileGroupInfo>(meld.type, meld.tiles))});
        EXPECT_EQ(hand(Side::Top).tiles().size(), meld.left);
    }
    // Six notifications make only four groups, since the added kong grows out of the triplet and
    // the last triplet is refused.
    EXPECT_EQ(hand(Side::Top).groups().size(), 4u) << "a fifth meld has no place";
}

TEST_F(OnlineTable, TheOpponentsSelfDrawnWinIsLaidOpenWithTheWinningTileApart) {
    deal();
    // The opponent draws a hidden tile first, so the hand on the table holds one tile more than a
    // waiting hand when the round ends.
    play(NotificationType_TakeTile,
         {key::kPlayerSeat(opponent->seat), key::kTile(hidden(1)[0]), key::kTakenFromBegin(true)});
    // The real faces reach the model only now. These thirteen tiles and the winning one, handed
    // over as paoTile, make up the fourteen of the finished hand.
    opponent->gameData->replaceTiles(tilesOf("SSS WWW NNN GGG B"), {});
    const TilePtr winningTile = tilesOf("B", 2)[0];
    endRoundWithWin(opponent, {}, 100)->paoTile = winningTile;
    play(NotificationType_RoundFinish);

    for (const TileObjectPtr& tile : hand(Side::Top).tiles()) EXPECT_TRUE(tile->face().isVisible());
    // The opponent's winning tile lies to the left of the row, before its first tile.
    EXPECT_LT(table().findTile(winningTile)->cover().boundingBox().maxX(),
              hand(Side::Top).tiles()[0]->cover().position().x);
    EXPECT_EQ(misplacedTile(table()), "");
}

TEST_F(OnlineTable, TheFullestTableIsResumedWithNothingOverlappingAndOneNewestDiscard) {
    // The banker and the rest of the model must be in place before the table is resumed, because
    // the scene is built from them in one go.
    currentGame()->setBankerSeat(me->seat);
    resumeFullestTable();
    game.run(3);
    EXPECT_EQ(differenceFromModel(table()), "");
    EXPECT_EQ(misplacedTile(table()), "");
    EXPECT_EQ(table().wall()->tiles().size(), 37u);
    // After a resume the opponent's last discard is the newest one, so it carries the flash until
    // somebody discards again.
    EXPECT_TRUE(table().discards(Side::Top).tiles().back()->isFlashing());

    // The local player's discard must take the flash over. If the old one were not stopped, two
    // tiles would claim to be the newest.
    PlayingSteps::onPlayTakeOutTile(me, me->gameData->handTiles[0], nullptr);
    game.run(1);
    EXPECT_FALSE(table().discards(Side::Top).tiles().back()->isFlashing());
    EXPECT_TRUE(table().discards(Side::Bottom).tiles().back()->isFlashing());
}

TEST_F(OnlineTable, AResumedReadyHandIsLockedAndSeesTheOtherOne) {
    me->gameData->setNewHandTiles(tilesOf("123456789m EE RR"), true);
    // The ready flag has to be set before the resume, as it both locks the player's own tiles and
    // opens the opponent's.
    me->gameData->hasTing = true;
    opponent->gameData->setNewHandTiles(tilesOf("SSS WWW NNN GGG B"), true);
    // Both hands hold thirteen tiles here, so nobody is in the middle of a turn when play resumes.
    PlayingSteps::BreakPlayBegin(nullptr);
    game.run(3);
    ASSERT_EQ(differenceFromModel(table()), "");
    for (const TileObjectPtr& tile : hand(Side::Bottom).tiles()) EXPECT_FALSE(tile->enabled());
    for (const TileObjectPtr& tile : hand(Side::Top).tiles()) EXPECT_TRUE(tile->face().isVisible());

    // Laid open at the end, the locked hand stays dimmed.
    endRoundDrawn();
    play(NotificationType_RoundFinish);
    game.run(1);
    for (const TileObjectPtr& tile : hand(Side::Bottom).tiles()) {
        EXPECT_EQ(tile->status(), TileObjectStatus::LocalHandLaidOpen);
        // Cover and face are separate nodes, so the dimming to about half of 255 has to reach both
        // of them.
        EXPECT_EQ(tile->cover().opacity(), 128);
        EXPECT_EQ(tile->face().opacity(), 128);
    }
}

TEST_F(OnlineTable, TheOpponentsHandStaysHiddenUntilTheServerShowsItToTheReadyPlayer) {
    deal();
    VLAckMahJongCall declaration;
    declaration.set_nseat(me->seat);
    // The declaration names a 1m, of which the dealt hand holds two.
    declaration.set_ntileid(static_cast<int>(tilesOf("1m")[0]->ID()));
    PlayingSteps::onPlayTingTile(std::make_shared<VLAckMahJongCall>(declaration), nullptr);
    game.run(2);

    // The server may let the opponent draw and discard before it sends the opponent's tiles.
    PlayingSteps::onPlayTakeTile(opponent->seat, static_cast<int>(kHiddenTileId), true, nullptr);
    game.run(1);
    // The discard shows its face although the hand it comes from is still hidden, so the table has
    // to give up some hidden tile for it instead of looking for a matching one.
    PlayingSteps::onPlayTakeOutTile(opponent, tilesOf("S")[0], nullptr);
    game.run(1);
    EXPECT_EQ(differenceFromModel(table()), "");
    EXPECT_EQ(misplacedTile(table()), "");

    VLAckMahJongCallInfo shown;
    // Thirteen ids are sent: the opponent drew one tile and discarded one, so the count is back
    // where the deal left it. The discarded S is why only two of them are listed.
    for (const TilePtr& tile : tilesOf("SS WWW NNN GGG BB", 2)) shown.add_pnhandtileid(static_cast<int>(tile->ID()));
    PlayingSteps::onPlayTingInfo(me, std::make_shared<VLAckMahJongCallInfo>(shown), nullptr);
    game.run(1);
    EXPECT_EQ(differenceFromModel(table()), "");
    EXPECT_EQ(misplacedTile(table()), "");
    for (const TileObjectPtr& tile : hand(Side::Top).tiles()) EXPECT_TRUE(tile->face().isVisible());
}

TEST_F(OnlineTable, EveryMeldIsShownWhereItWasLaidWhenTheHandsAreOpened) {
    deal();
    const auto meld = [](TileGroupType type, std::string_view tiles) {
        return std::make_shared<TileGroupInfo>(type, tilesOf(tiles));
    };
    // The added kong leaves the round's list of melds behind the sequence laid after its triplet.
    const TileGroupPtr melds[] = {meld(TileGroupType::Triplet, "SSS"), meld(TileGroupType::Sequence, "234m"),
                                  meld(TileGroupType::AddedKong, "SSSS")};
    for (const PlayerPtr& player : {me, opponent}) {
        for (const TileGroupPtr& group : melds) {
            // The model takes the meld before the notification is played, for both players alike,
            // so that later rebuilding from the model has the same melds to work with.
            player->gameData->takeDownTiles(group);
            play(NotificationType_TakeDownGroup, {key::kPlayerSeat(player->seat), key::kTileGroup(group)});
        }
    }
    // The kong must stand first, in the place of the triplet it grew from, with the sequence
    // second. Following the model's own order would swap the two.
    const auto laidInOrder = [this](Side side) {
        const HandTiles::Melds& shown = hand(side).groups();
        return shown.size() == 2 && shown[0]->groupInfo()->type() == TileGroupType::AddedKong &&
               shown[1]->groupInfo()->type() == TileGroupType::Sequence;
    };
    ASSERT_TRUE(laidInOrder(Side::Bottom) && laidInOrder(Side::Top));

    // Becoming ready opens the opponent's hand while the round is still running, and the end of
    // the round opens both. The order is checked after each because either step could lay the
    // melds out anew.
    me->gameData->hasTing = true;
    play(NotificationType_Ting, seatOf(me));
    EXPECT_TRUE(laidInOrder(Side::Top)) << "shown to the ready player";

    endRoundDrawn();
    play(NotificationType_RoundFinish);
    game.run(1);
    EXPECT_TRUE(laidInOrder(Side::Bottom)) << "laid open";
    EXPECT_TRUE(laidInOrder(Side::Top)) << "laid open";
}

TEST_F(OnlineTable, AFingerLiftedUnderADialogLeavesTheRaisedTileRaisedAndTheChoiceOpen) {
    // The finger is still down when this returns, which lets the dialog open in the middle of the
    // touch.
    const auto [place, raised, height] = pressTileForDiscard("5m");
    ASSERT_TRUE(raised);

    // The dialog comes between touch and release. The release must then neither send the discard
    // nor lower the tile, and the choice must stay open behind the dialog.
    ASSERT_TRUE(scene->showDialog(tableDialog::kWaitingForDouble));
    engine::input().touchEnded(place);
    game.run(0.5f);
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_EQ(table().findTile(raised)->cover().position().y, height);
    EXPECT_TRUE(table().isSelecting());

    scene->closeCurrentDialog();
    game.run(0.5f);
    // A tap on the tile that is already raised is what confirms it, so exactly one answer is
    // expected, carrying that tile.
    game.tap(place);
    const std::vector<RequestPtr> answers = requests();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(key::kAnswerTile.in(answers[0]->parameters())->isSameTile(raised));
}

TEST_F(OnlineTable, AChoiceWithdrawnUnderTheFingerLeavesTheTileRaisedUntilTheRowCloses) {
    const auto [place, raised, height] = pressTileForDiscard("2m");
    ASSERT_TRUE(raised);

    // The server ends the request while the finger is still on the tile, so from here on a release
    // has nothing to answer.
    play(NotificationType_ServerRequestFinish);
    // The finger still carries the raised tile along the hand.
    const engine::Point elsewhere = *placeInHand(table(), "5m");
    engine::input().touchMoved(elsewhere);
    game.step();
    // The tile under the finger is compared by face, since the test knows only where a 5m lies.
    EXPECT_TRUE(hand(Side::Bottom).currentSelectedTile()->isEqualTo(tilesOf("5m")[0]));
    // Sliding on to another tile lowers the first one, so only one tile is raised at a time.
    EXPECT_LT(table().findTile(raised)->cover().position().y, height);
    engine::input().touchMoved(place);
    game.step();
    EXPECT_EQ(hand(Side::Bottom).currentSelectedTile(), raised);
    engine::input().touchEnded(place);
    game.run(0.5f);
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_FALSE(table().isSelecting());
    EXPECT_EQ(table().findTile(raised)->cover().position().y, height);

    // The server discards for the player a tile to its left, which moves it along the row; a later choice must not
    // lower it back to where it was raised.
    const TilePtr discarded = *std::ranges::find_if(me->gameData->handTiles, [](const TilePtr& tile) {
        return tile->type() == TileType::Character && tile->value() == 1;
    });
    me->gameData->thrownTile(discarded);
    play(NotificationType_DropTile, {key::kPlayerSeat(me->seat), key::kTile(discarded)});
    game.run(1);
    offer(me, Operation::Discard);
    // Touching the 5m lowers the tile raised earlier. It has to come down at its new position in
    // the row, which the check for misplaced tiles confirms.
    engine::input().touchBegan(*placeInHand(table(), "5m"));
    game.step();
    EXPECT_LT(table().findTile(raised)->cover().position().y, height);
    EXPECT_EQ(misplacedTile(table()), "");
}

// The fixture checks that each of these completes exactly once.
TEST_F(OnlineTable, EveryNotificationCompletesWhateverItCarriesAndWhateverTheTableShows) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    const TilePtr strange = TileInfo::tileInfoWithID(0x7F1, 9);
    // Goes through the whole range of notification types for seats below, inside and far above the
    // valid ones, with seat 0 also carrying a null tile and a null group. They are posted one
    // frame apart, so a new one can arrive while the effects of earlier ones are still running.
    const auto postAll = [&] {
        for (const int seat : {-1, 0, 1, kHuge}) {
            for (unsigned type = NotificationType_PlayerJoinIn; type <= NotificationType_BreakPlayBegin; ++type) {
                post(static_cast<NotificationType>(type),
                     {key::kPlayerSeat(seat), key::kTile(seat == 0 ? nullptr : strange), key::kSmileId(seat),
                      key::kTileGroup(seat == 0 ? nullptr : TileGroupInfo::emptyGroup())});
                game.step();
            }
        }
    };
    // These extremes go in before the first pass, so that labels, dice and wall counts have to
    // cope with them. The opponent's forty tiles are about three times a normal hand.
    me->level = opponent->level = -kHuge;
    opponent->currentTitle = kHuge;
    currentGame()->setDices({kHuge, kHuge});
    currentGame()->setGangPaiCount(-kHuge);
    currentGame()->setRemainderTileNum(-kHuge);
    opponent->gameData->setNewHandTiles(Tiles(40, strange), false);
    postAll();
    // The second pass runs with no current game at all. It has to come last, because the settings
    // above are made through currentGame().
    gameContext().releaseCurrentGameInfo();
    postAll();
}

TEST_F(OnlineTable, APlayerLeavingInTheMiddleOfTheDealEndsIt) {
    me->gameData->setNewHandTiles(tilesOf("123456789m EE RR"), false);
    play(NotificationType_NewRoundBegin);
    // The returned counter tells how often the notification has completed: 0 while the deal is
    // still moving, 1 once it has ended.
    const auto dealt = post(NotificationType_DispatchTiles);
    game.run(0.7f);
    ASSERT_EQ(*dealt, 0);
    // The deal is cut short here and must still report its completion, or whoever waits for it
    // would wait for ever.
    play(NotificationType_PlayerLeft, seatOf(opponent));
    game.run(0.5f);
    EXPECT_EQ(*dealt, 1);
    EXPECT_THAT(game.frames(), testing::Each(testing::Not(testing::StartsWith("tiles/tile/"))));
}

TEST_F(OnlineTable, AnAbandonedRoundLeavesNoChoiceOpen) {
    deal();
    // Both forms of choice are open at once, the button and the selection of a tile, and the end
    // of the round has to close both.
    offer(me, Operation::Ting | Operation::Discard);
    ASSERT_TRUE(table().isSelecting() && game.button("ting"));
    endRoundDrawn();
    play(NotificationType_RoundFinish);
    EXPECT_FALSE(table().isSelecting() || game.button("ting"));
}

TEST_F(OnlineTable, ATileChosenAfterItsOfferHasGoneIsIgnored) {
    deal();
    offer(me, Operation::Discard);
    // Only the model moves on, and no notification tells the table. The selection is still open,
    // so the tap does reach a tile, but there is no offer left to answer.
    currentGame()->startNewRound();
    game.tap(*placeInHand(table(), "5m"));
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(OnlineTable, DecliningAWinOnOnesOwnTurnStillAsksForTheDiscard) {
    deal();
    offer(me, Operation::Win | Operation::Discard);
    // The win has to be settled first, so no tile can be chosen while its button is showing.
    EXPECT_FALSE(table().isSelecting());
    ASSERT_TRUE(game.tap("double"));
    EXPECT_THAT(requestIds(), ElementsAre(RequestType_Double));

    // A finish marked as cancelled ends only the win. The discard from the same offer is still
    // owed, and the tiles become selectable for it.
    play(NotificationType_ServerRequestFinish, {key::kIsCancel(true)});
    game.tap(*placeInHand(table(), "5m"));
    const std::vector<RequestPtr> answers = requests();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(key::kRequestType.in(answers[0]->parameters()), Operation::Discard);
    EXPECT_EQ(key::kAnswerTile.in(answers[0]->parameters())->value(), 5);
}

TEST_F(OnlineTable, TheOpponentsWinOfferIsWaitedOutAndTheBackKeyDoesNotEndIt) {
    deal();
    offer(opponent, Operation::Win);
    // The dialog belongs to the opponent's decision, so only the event that reports the decision
    // may close it.
    game.pressBack();
    EXPECT_EQ(scene->currentDialogName(), "waitingForDouble");
    play(NotificationType_EventOccur, {key::kPlayerSeat(opponent->seat), key::kEventType(GameEventType::Double)});
    EXPECT_FALSE(scene->isDialogShowing());
}

TEST_F(OnlineTable, TheLongestRowOfClaimButtonsCoversNeitherItselfNorAWholeWall) {
    // A round that has begun but not been dealt leaves the wall at its full length, which is the
    // tightest case for the buttons.
    play(NotificationType_NewRoundBegin);
    offer(me, Operation::Chi | Operation::Peng | Operation::Gang | Operation::Ting);
    std::vector<engine::Rect> taken;
    for (const TileObjectPtr& tile : table().wall()->tiles()) taken.push_back(tile->cover().worldBoundingBox());
    for (const char* tag : {"qi", "ting", "gang", "peng", "chi"}) {
        ASSERT_TRUE(game.button(tag)) << tag;
        const engine::Rect box = game.button(tag)->worldBoundingBox();
        // Rectangles that merely share an edge have an intersection without area and do not count
        // as covering.
        const auto covers = [&](const engine::Rect& other) {
            const engine::Size common = box.intersection(other).size;
            return common.width > 0 && common.height > 0;
        };
        EXPECT_TRUE(std::ranges::none_of(taken, covers)) << tag;
        // Checked buttons join the taken areas, so the later ones are tested against them as well
        // as against the wall.
        taken.push_back(box);
    }
}

TEST_F(OnlineTable, ClaimButtonsTakeTheSlotsInTurnAndOnOnesOwnTurnThePassButtonsPlaceFirst) {
    const auto& buttons = *scene->subLayerByName<Quillmere::Layer>("uiLayer");
    const std::vector<engine::Point> places = buttons.constants().points("places");
    const engine::Point pass = buttons.buttonOfTag("qi")->position();
    // Peng and gang on another's discard put gang in places[0], peng in places[1] and the pass
    // button in its own place. With a discard in the offer there is no pass button, so gang moves
    // into that place and peng into places[0]. A player who is already ready gets no claim
    // buttons.
    const struct {
        Operation offered;
        bool ready;
        std::vector<std::pair<std::string, engine::Point>> shown;
    } cases[] = {
        {Operation::Peng | Operation::Gang, false, {{"gang", places[0]}, {"peng", places[1]}, {"qi", pass}}},
        {Operation::Peng | Operation::Gang | Operation::Discard, false, {{"gang", pass}, {"peng", places[0]}}},
        {Operation::Chi | Operation::Ting, false, {{"ting", places[0]}, {"chi", places[1]}, {"qi", pass}}},
        {Operation::Ting | Operation::Discard, false, {{"ting", pass}}},
        {Operation::Discard, false, {}},
        {Operation::Peng | Operation::Ting, true, {}},
    };
    play(NotificationType_NewRoundBegin);
    for (const auto& row : cases) {
        me->gameData->hasTing = row.ready;
        offer(me, row.offered);
        std::vector<std::pair<std::string, engine::Point>> shown;
        // The expected rows are listed in this order of tags, as the comparison depends on order.
        for (const char* tag : {"ting", "gang", "peng", "chi", "qi"}) {
            if (const engine::MenuItem* button = game.button(tag)) shown.emplace_back(tag, button->position());
        }
        EXPECT_EQ(shown, row.shown) << static_cast<unsigned>(row.offered);
        // Ends the offer so that its buttons are gone before the next row is offered.
        play(NotificationType_ServerRequestFinish);
    }
}

TEST_F(OnlineTable, TheChiChooserLocksTheOtherClaimsUntilItIsClosed) {
    deal();
    const OfferPtr made = offer(me, Operation::Chi | Operation::Peng);
    // The runs are filled in after the offer has been shown but before the chooser is opened. A
    // claimed 2m fits 123 and 234, so the chooser has buttons 0 and 1 but no 2.
    made->chiGroups = checkChi(me->gameData->handTiles, tilesOf("2m", 2)[0]);
    ASSERT_TRUE(game.tap("chi"));
    EXPECT_TRUE(game.button("1") && !game.button("2") && !game.button("peng"));
    // The same button closes the chooser again and brings the other claims back.
    ASSERT_TRUE(game.tap("chi"));
    EXPECT_TRUE(!game.button("1") && game.button("peng"));

    ASSERT_TRUE(game.tap("chi") && game.tap("1"));
    const std::vector<RequestPtr> answers = requests();
    ASSERT_EQ(answers.size(), 1u);
    // The tags count from zero, so button 1 stands for the second run.
    EXPECT_EQ(key::kAnswerGroup.in(answers[0]->parameters()), made->chiGroups[1]);
}

}  // namespace
}  // namespace Mahjong
