/*
 * Checks the panels around the online table: seats and their details, the countdown, trust mode,
 * titles, smileys, the room name, lost connections and the fan pages. Tests feed notifications and
 * taps to the scene, let time pass, and read back texts, frame names, looping sounds and sent
 * requests. Many checks are about timing, so the seconds run in a test add up from the
 * notification that started the clock. Layout is checked by comparing bounding boxes in world
 * coordinates, where y grows upwards.
 */
#include "framework/bridge/message_box.h"
#include "framework/config/config_files_manager.h"
#include "kit/text/string_buffer.h"
#include "table/tiles/player_view.h"
#include "table_fixture.h"

namespace Mahjong {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Points inside the two seat panels, the local one at the bottom of the screen and the opponent's
// at the top. Tapping them opens the details.
constexpr engine::Point kLocalSeat{100, 20};
constexpr engine::Point kOpponentSeat{100, 460};

// Starts with both players seated and the local one ready, so the start button no longer presses
// itself and adds a request of its own.
class SeatedOnline : public OnlineTable {
protected:
    SeatedOnline() {
        play(NotificationType_PlayerJoinIn, seatOf(me));
        play(NotificationType_PlayerJoinIn, seatOf(opponent));
        play(NotificationType_PlayerGetReady, {key::kIsLocalPlayer(true)});
    }
};

TEST_F(OnlineTable, StartPressesItselfOnceAfterFiveSeconds) {
    post(NotificationType_PlayerJoinIn, seatOf(me));
    // Just short of the five seconds nothing may have been sent.
    game.run(4.5f);
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_TRUE(game.button("start") && !game.button("linkgame"));
    // Runs long enough for a second press, which would show up as a second request.
    game.run(12);
    EXPECT_THAT(requestIds(), ElementsAre(RequestType_GetReady));
    EXPECT_FALSE(game.button("start"));
}

TEST_F(SeatedOnline, AnIdleTurnCountsDownIntoTrustMode) {
    deal();
    offer(me, ServerRequestType::Discard);
    post(NotificationType_PlayerBecameActive, seatOf(me));
    // The first 15 seconds or so of a turn pass without any sign of a countdown.
    game.run(14.5f);
    EXPECT_FALSE(shows("countDownSprite"));
    game.run(3);
    // At 17.5 seconds the digit reads 3 and the bar is half gone. That fits a count of five
    // seconds begun at 15, with 2.5 left and rounded up.
    EXPECT_EQ(frameOf("countDownSecondSprite"), "gamePlay/countDown/daojishi_3");
    const auto* bar = game.find<engine::Sprite>("countDownSprite");
    EXPECT_NEAR(bar->contentSize().width / bar->frame()->size().width, 0.5, 0.03);
    EXPECT_THAT(game.soundsLooping(), ElementsAre("count_down"));
    // The turn is now well past 20 seconds. The request may go out only once, and the ticking must
    // have stopped with the count.
    game.run(10);
    EXPECT_THAT(requestIds(), ElementsAre(RequestType_EnterTrushMode));
    EXPECT_THAT(game.soundsLooping(), IsEmpty());

    // Sending the request does not change the mode by itself. The server's answer does, and from
    // then on the tiles no longer respond to touches.
    play(NotificationType_EnterTrustMode);
    const engine::Point tile = *placeInHand(table(), "5m");
    EXPECT_FALSE(table().isSelecting() || table().tileAtPosition(tile));
    ASSERT_TRUE(game.tap("exitTrustMode"));
    EXPECT_THAT(requestIds(), ElementsAre(RequestType_LeaveTrushMode));
    // Leaving works the same way, so the tile can be touched again only after this answer.
    play(NotificationType_LeftTrustMode);
    EXPECT_TRUE(table().tileAtPosition(tile));
}

TEST_F(SeatedOnline, TheCountDownCoversNoButtonAndNoRunOfTheChiChooser) {
    deal();
    // Two runs take 2m, three take 3m: a chooser of each height.
    for (const char* claimed : {"2m", "3m"}) {
        post(NotificationType_PlayerBecameActive, seatOf(me));
        offer(me, ServerRequestType::Chi)->chiGroups = checkChi(me->gameData->handTiles, tilesOf(claimed, 2)[0]);
        // Sixteen seconds into the turn the digit is on screen, which it must be before the
        // chooser opens for the two to be compared.
        game.run(16);
        ASSERT_TRUE(game.tap("chi"));
        const auto* digit = game.find<engine::Sprite>("countDownSecondSprite");
        ASSERT_TRUE(digit) << claimed;
        const engine::Rect covered = digit->worldBoundingBox();
        EXPECT_FALSE(covered.intersects(game.find("pannel")->worldBoundingBox())) << claimed;
        for (const engine::MenuItem* button : game.buttons()) {
            EXPECT_FALSE(covered.intersects(button->worldBoundingBox())) << claimed << " " << button->name();
        }
        // Closes the offer, so the next claim starts with a fresh chooser.
        play(NotificationType_ServerRequestFinish);
    }
}

TEST_F(SeatedOnline, NoCountDownOutlivesItsTurnOrStartsForAHandThatPlaysItself) {
    // Either end must silence a countdown that is already ticking after 16 seconds.
    for (const NotificationType end : {NotificationType_ServerRequestFinish, NotificationType_RoundFinish}) {
        play(NotificationType_PlayerBecameActive, seatOf(me));
        game.run(16);
        play(end);
        EXPECT_THAT(game.soundsLooping(), IsEmpty());
    }
    play(NotificationType_PlayerBecameActive, seatOf(opponent));
    // A ready hand plays itself. The turn passes to the opponent and back so that the player
    // becomes active anew with the flag set, and 25 seconds, longer than a full count, must bring
    // no request.
    me->gameData->hasTing = true;
    play(NotificationType_PlayerBecameActive, seatOf(me));
    game.run(25);
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(SeatedOnline, AtRoundEndOrWhenTheMoverLeavesTheLightStopsWhereItsBlinkHasLeftIt) {
    const auto* light = game.find<Quillmere::Layer>("opponentSeat")->objectByName<engine::Sprite>("flushSprite");
    for (const NotificationType end : {NotificationType_RoundFinish, NotificationType_PlayerLeft}) {
        play(NotificationType_PlayerBecameActive, seatOf(opponent));
        game.run(0.75f);
        const std::uint8_t halfway = light->opacity();
        // The light has to be caught strictly between the two ends of its blink. Otherwise an
        // unchanged opacity later on would not show that it had stopped there.
        ASSERT_TRUE(halfway > 51 && halfway < 255) << int{halfway};
        play(end, seatOf(opponent));
        // A blink still running would have changed the opacity within this second.
        game.run(1);
        EXPECT_EQ(light->opacity(), halfway) << end;
    }
}

TEST_F(OnlineTable, ALongNameAndATenDigitBalanceStayOnTheirPanel) {
    shell.countCharacters();
    me->coins = 9'876'543'210;
    // The cut is in proportion, so it leaves room for names whose letters are about equally wide.
    for (const char* name : {"WWWWWWWWWWWWWWWWWWWWWWWW", "东南西北中发白一条龙", "XiaolanWang1988Beijing",
                             "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"}) {
        // The panel reads the name when the player joins, so joining is played again for each
        // name.
        me->roleName = name;
        play(NotificationType_PlayerJoinIn, seatOf(me));
        const auto* seat = game.find<Quillmere::Layer>("localSeat");
        EXPECT_THAT(textOf("nickName"), testing::EndsWith("...")) << name;
        // The shortened name must end to the left of the level, and in the details to the left of
        // the coin picture.
        EXPECT_LT(seat->objectByName("nickName")->worldBoundingBox().maxX(),
                  seat->objectByName("level")->worldBoundingBox().minX())
            << name;

        game.tap(kLocalSeat);
        game.run(1);
        const auto* details = game.find<Quillmere::Layer>("detialLayer");
        ASSERT_TRUE(details->isVisible());
        EXPECT_LT(details->objectByName("nickName")->worldBoundingBox().maxX(),
                  details->objectByName("coinTypeSprite")->worldBoundingBox().minX())
            << name;
        // The player's own details do not close by themselves, so a touch on the empty table
        // clears them for the next name.
        game.tap(engine::Point{700, 300});
        game.run(1);
    }
    // 9,876,543,210 splits into 98 times a hundred million, 7654 times ten thousand, 3 thousand
    // and 210.
    EXPECT_THAT(numbers(), Contains("98yi7654wan3qian210"));
    // The digits are added from left to right, so the last child marks how far the balance
    // reaches. It may not pass the panel's right edge.
    const engine::Node* lastDigit = game.find("scoreLayer")->children().back();
    EXPECT_LE(lastDigit->worldBoundingBox().maxX(), game.find("flushSprite")->worldBoundingBox().maxX());
}

TEST_F(SeatedOnline, OwnDetailsStayUntilATouchElsewhereAndTheOpponentsLeaveByThemselves) {
    setCurrentGameModeType(GameModeType_SinglePlayer);
    // Replaces the level table with one whose thresholds are known, so the percentages below can
    // be worked out by hand.
    Quillmere::ConfigFilesManager::sharedConfigManager()->overrideConfigFile(
        "singlePlayer/levels", *Quillmere::ConfigTree::fromJson(R"({"maxLevel": 10, "levels": {"2": 100, "3": 300}})"));
    me->level = 3;
    const auto* bar = game.find<Quillmere::Layer>("localSeat")
                          ->subLayerByName("detialLayer")
                          ->objectByName<engine::Sprite>("levelSprite");
    // Measured before any details are opened, because showing them cuts the bar to the progress
    // made.
    const float fullBar = bar->textureRect().size.width;
    // From the threshold of level 2 (100) to one past that of level 3 (300).
    const struct {
        std::int64_t exp;
        const char* shown;
        // The span is 301 - 100 = 201. With 200 points the progress is 100 / 201, or 49.75%. With
        // 50 it is -50 / 201, or -24.88%, and with 502 it is 402 / 201, or 200%. The text shows
        // these as they are, while the bar is held between empty and full.
        float bar;
    } cases[] = {{200, "49.75%", 100.0f / 201}, {50, "-24.88%", 0}, {502, "200.00%", 1}};
    for (const auto& progress : cases) {
        localPlayer()->exp = progress.exp;
        game.tap(kLocalSeat);
        // Five seconds is longer than the opponent's details stay open, so this shows that the
        // player's own have no such limit.
        game.run(5);
        EXPECT_EQ(textOf("levelPercentLabel"), progress.shown);
        EXPECT_FLOAT_EQ(bar->textureRect().size.width, fullBar * progress.bar) << progress.shown;
        game.tap(engine::Point{700, 300});
        game.run(0.5f);
        EXPECT_FALSE(shows("detialLayer"));
    }

    game.tap(kOpponentSeat);
    game.run(1);
    // The opponent's details show the wins but not the progress within the level. They are still
    // there after one second and gone after three.
    EXPECT_TRUE(shows("winCount") && !shows("levelPercentLabel"));
    game.run(2);
    EXPECT_FALSE(shows("detialLayer"));
}

TEST_F(SeatedOnline, APanelTakesTouchesJustOffItsEdgeTowardsTheTable) {
    // The margin differs by seat: the local panel still answers 8 units off its edge but not 14,
    // the opponent's 25 but not 35.
    const struct {
        const char* seat;
        float beyondEdge;
        bool opens;
    } cases[] = {
        {"localSeat", 8, true}, {"localSeat", 14, false}, {"opponentSeat", 25, true}, {"opponentSeat", 35, false}};
    for (const auto& touch : cases) {
        const bool isLocal = std::string_view(touch.seat) == "localSeat";
        const engine::Rect panel =
            game.find<Quillmere::Layer>(touch.seat)->objectByName("flushSprite")->worldBoundingBox();
        // The table lies above the local panel and below the opponent's, so the distance is added
        // to the top edge of one and taken from the bottom edge of the other.
        game.tap({panel.midX(), isLocal ? panel.maxY() + touch.beyondEdge : panel.minY() - touch.beyondEdge});
        game.run(0.5f);
        EXPECT_EQ(shows("detialLayer"), touch.opens) << touch.seat << " " << touch.beyondEdge;
        // Closes the details where they opened, so one case cannot make the next one pass.
        game.tap(engine::Point{700, 300});
        game.run(0.5f);
    }
}

TEST_F(SeatedOnline, TheOpponentsDetailsLeaveTheReadyFlagAndTheButtonsInView) {
    play(NotificationType_PlayerGetReady, {key::kIsLocalPlayer(false)});
    game.tap(kOpponentSeat);
    game.run(1);
    const engine::Rect card =
        game.find<Quillmere::Layer>("detialLayer")->objectByName("background")->worldBoundingBox();
    // The card has to end above the flag and to the left of the fan button; it may touch them but
    // not overlap.
    EXPECT_GE(card.minY(), game.find("topReadyFlag")->worldBoundingBox().maxY());
    EXPECT_LE(card.maxX(), game.button("showFan")->worldBoundingBox().minX());
}

TEST_F(SeatedOnline, TitlesFollowTheirPlayersAndCanBeChangedOnlyInCompany) {
    opponent->currentTitle = 4;
    play(NotificationType_TitleChanged, seatOf(opponent));
    EXPECT_EQ(frameOf("titleOfAnotherPlayer"), titleFrame(4));
    EXPECT_TRUE(game.button("changeTitle"));
    // Leaving takes away the title, the seat and the button for changing titles. The second that
    // follows gives the panel time to go.
    play(NotificationType_PlayerLeft, seatOf(opponent));
    game.run(1);
    EXPECT_FALSE(game.button("changeTitle") || shows("titleOfAnotherPlayer") || shows("opponentSeat"));
}

TEST_F(SeatedOnline, ASmileyIsSentAndPlaysAtItsSendersSide) {
    deal();
    ASSERT_TRUE(game.tap("showSmileSelection") && game.tap("7"));
    const std::vector<RequestPtr> sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    // The tag of the tapped smiley is also the id that is sent.
    EXPECT_EQ(key::kSmileId.in(sent[0]->parameters()), 7);

    // The smiley is played for the seat named in the notification, so the opponent's appears at
    // the top only.
    play(NotificationType_PlayerSendSmile, {key::kPlayerSeat(opponent->seat), key::kSmileId(7)});
    game.run(0.5f);
    EXPECT_THAT(frameOf("topSmileSprite"), testing::StartsWith("smileys/7_"));
    EXPECT_FALSE(shows("bottomSmileSprite"));
    game.run(3);
    EXPECT_FALSE(shows("topSmileSprite"));
}

TEST_F(OnlineTable, OnlyAListedOnlineChannelHasARoomName) {
    // The frame follows the id of the channel: 703 gives name3, while 700 and 799 have no name and
    // leave the sprite without a frame.
    const std::pair<int, const char*> cases[] = {{703, "gamePlay/room/name3"}, {700, ""}, {799, ""}};
    for (const auto& [id, frame] : cases) {
        currentGame()->channel()->id = id;
        play(NotificationType_SingleToLinkSuc);
        EXPECT_EQ(frameOf("roomNameSprite"), frame);
    }
}

TEST_F(SeatedOnline, ALostGameConnectionLeavesAtOnceAndOnlyOnce) {
    deal();
    play(NotificationType_LostConnection, {key::kConnectionName(connectionName::kZarlo)});
    // The loss of this connection does not end the game, so nothing is sent.
    EXPECT_THAT(requests(), IsEmpty());
    play(NotificationType_LostConnection, {key::kConnectionName(connectionName::kGame)});
    // The back key would normally be another way to leave. After the loss it must not add a second
    // request to the one already sent.
    game.pressBack();
    const std::vector<RequestPtr> sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(key::kLeaveGameType.in(sent[0]->parameters()), LeaveGameType::LostConnection);
    EXPECT_TRUE(g_forceBackToLobby);
}

TEST_F(SeatedOnline, ALostLobbyConnectionLeavesOnceThePlayerHasReadWhy) {
    deal();
    play(NotificationType_LostConnection, {key::kConnectionName(connectionName::kLobby)});
    // Unlike the loss of the game connection, this one waits for the message box to be answered.
    EXPECT_THAT(requests(), IsEmpty());
    // Stands in for the press on the box's button, which is reported by its localized label.
    Quillmere::jniMessageBoxHelper::getMessageBoxeHelper().notify(xyr::localized("OK"));
    game.step();
    EXPECT_THAT(requestIds(), ElementsAre(RequestType_LeaveGame));
}

TEST_F(SeatedOnline, TheFanPagesCanBeOpenedAgainAndAgain) {
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(game.tap("showFan"));
        game.run(1);
        EXPECT_FALSE(game.button("showFan"));
        EXPECT_TRUE(game.showsText("大四喜"));
        // The back key must close the pages and bring the button back, or the tap at the start of
        // the second visit fails.
        game.pressBack();
    }
}

}  // namespace
}  // namespace Mahjong
