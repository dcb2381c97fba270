/*
 * Exercises the layer that animates dice, the banker, claims, wins, doublings and ready flags. A
 * test posts a notification, lets a measured time pass and compares the frames in view, the sounds
 * played or the completion counter. `post` serves where the middle of an animation matters, and
 * `play` where the test waits for its end. Some marks outlive their animation, so several tests
 * call `reset` to see which of them go.
 */
#include <set>

#include "effects_fixture.h"
#include "table/effects/effects/game_play_effect_layer.h"

namespace Mahjong {
namespace {

using namespace testing;

class Effects : public EffectsTest {
protected:
    // The player is identified by seat alone, so seats have to be set before an event is made.
    static Parameters event(GameEventType type, const PlayerPtr& player) {
        return {key::kEventType(type), key::kPlayerSeat(player->seat)};
    }

    void reset() { scene->subLayerByName<GamePlayEffectLayer>("effectLayer")->resetStatus(); }

    static void setDoublings(const PlayerPtr& player, int count, std::int64_t fans) {
        player->gameData->doubleCount = count;
        player->gameData->doubleValue = fans;
    }
};

TEST_F(Effects, DiceComeToRestOnTheirPoints) {
    // Points are held to the faces of a die: 0 and -4 are shown as 1, and 99 as 6.
    const struct {
        Dices points;
        const char* bottom;
        const char* top;
    } throws[] = {{{2, 6}, "white2", "blue6"}, {{0, 3}, "white1", "blue3"}, {{-4, 99}, "white1", "blue6"}};
    for (const auto& [points, bottom, top] : throws) {
        const auto completed = post(NotificationType_CastDice, {key::kDices(points)});
        // At 1.5 seconds the dice lie still but completion has not been reported; a second later
        // they are gone.
        game.run(1.5f);
        EXPECT_THAT(game.frames(), ElementsAre(EndsWith(bottom), EndsWith(top)));
        EXPECT_EQ(*completed, 0);
        game.run(1);
        EXPECT_THAT(game.frames(), IsEmpty());
    }
}

TEST_F(Effects, TheBankerIsAnnouncedAndFlaggedOnTheirSide) {
    for (const PlayerPtr& banker : {me, opponent}) {
        // The local player's side is the half where y is below the middle. Comparing that with
        // whether the banker is local lets one check serve both players.
        const auto isOnBankersSide = [&](const char* name) {
            return shows(name) && (game.find(name)->position().y < engine::kDesignSize.height / 2) == (banker == me);
        };
        currentGame()->setBankerSeat(banker->seat);
        post(NotificationType_PlayerBecameBanker);
        game.run(0.6f);
        ASSERT_TRUE(isOnBankersSide("bankerAnimationSprite"));
        EXPECT_EQ(game.find("bankerAnimationSprite")->opacity(), engine::kOpaque);
        game.run(1);
        play(NotificationType_ShowBankerFlag);
        EXPECT_TRUE(isOnBankersSide("flagSprite"));
        EXPECT_THAT(game.frames(), ElementsAre("gamePlay/gameUI/zhuang"));
        reset();
        EXPECT_THAT(game.frames(), IsEmpty());
    }
}

TEST_F(Effects, EachClaimHasItsBannerAndItsCall) {
    me->sex = SexType::Male;
    opponent->sex = SexType::Female;
    // Ting leaves a mark that stays, so it comes last here and is the only frame in view after the
    // loop.
    const struct {
        GameEventType type;
        PlayerPtr player;
        const char* banner;
        const char* call;
    } claims[] = {{GameEventType::Chi, me, "/chi", "man_chi"},
                  {GameEventType::Peng, opponent, "/peng", "woman_peng"},
                  {GameEventType::Gang, me, "/gang", "man_gang"},
                  {GameEventType::Ting, opponent, "/ting", "woman_ting"}};
    for (const auto& [type, player, banner, call] : claims) {
        const auto completed = post(NotificationType_EventOccur, event(type, player));
        game.run(1.1f);
        EXPECT_THAT(frameOf(player == me ? "bottomAnimationSprite" : "topAnimationSprite"), EndsWith(banner));
        EXPECT_THAT(game.soundsPlayed(), Contains(call));
        // Completion falls between 1.1 and 1.4 seconds, so the banner is still up while the game
        // waits.
        EXPECT_EQ(*completed, 0);
        game.run(0.3f);
        EXPECT_EQ(*completed, 1);
    }
    EXPECT_THAT(game.frames(), ElementsAre("gamePlay/gameUI/ting"));
    EXPECT_TRUE(shows("topTingSprite"));
}

TEST_F(Effects, AWinIsCalledByHowItCame) {
    me->sex = SexType::Female;
    // With no `paoPlayer` set the win is called as woman_zimo, and setting one turns the call into
    // woman_hu. A win on the deal has its own call although `paoPlayer` is still set.
    const GameResultPtr result = endRoundWithWin(me, {}, 0);
    play(NotificationType_EventOccur, event(GameEventType::Win, me));
    result->paoPlayer = opponent;
    play(NotificationType_EventOccur, event(GameEventType::Win, me));
    EXPECT_NEAR(play(NotificationType_EventOccur, event(GameEventType::WinOnDeal, me)), 1.05, 0.1);
    EXPECT_THAT(game.soundsPlayed(), ElementsAre("woman_zimo", "woman_hu", "woman_tianhu"));
    EXPECT_THAT(game.frames(), IsEmpty());
}

TEST_F(Effects, DoublingsGrowUpToTheLargestPictureAndCall) {
    // Pictures, calls and fires reach their limits separately. A count of 8 still has its own
    // picture but shares its call and fire with 40, which has no picture at all; `frameOf` reports
    // that as an empty string.
    const struct {
        int count;
        const char* picture;
        const char* call;
        const char* fire;
    } doublings[] = {{1, "count1_4", "double1", "fire1"},
                     {3, "count3_4", "double3", "fire2"},
                     {8, "count8_4", "double6", "fire4"},
                     {40, nullptr, "double6", "fire4"}};
    // Before the glow has grown to fade out.
    constexpr float kGrowing = 0.1f;
    for (const auto& [count, picture, call, fire] : doublings) {
        setDoublings(me, count, 100 * count);
        post(NotificationType_EventOccur, event(GameEventType::Double, me));
        // The loop does not reset the layer between doublings, so a glow left faded out by the one
        // before would be missing here.
        game.run(kGrowing);
        EXPECT_THAT(game.frames(), Contains("gamePlay/actionEffect/double/glow")) << "it grows in sight every time";
        game.run(1 - kGrowing);
        EXPECT_EQ(frameOf("doubleCountSprite"), picture ? std::string("gamePlay/actionEffect/double/") + picture : "");
        EXPECT_EQ(game.find("jia")->position().x, 398);
        EXPECT_EQ(game.soundsPlayed().back(), call);
        game.run(0.7f);
        EXPECT_FALSE(shows("backgroundSprite"));

        // The event above played the banner; this notification lights the fire and writes the
        // fans, 300 for a count of 3.
        play(NotificationType_Double, event(GameEventType::Double, me));
        game.run(0.5f);
        EXPECT_THAT(frameOf("bottomFireSprite"), HasSubstr(fire));
        EXPECT_THAT(numbers(), ElementsAre(std::to_string(100 * count)));
    }
    reset();
    EXPECT_THAT(game.frames(), IsEmpty());
}

TEST_F(Effects, DoubledFansAreIvoryUntilTheFirstResetAndGoldFromThenOn) {
    // Wide enough to be shrunk to its area.
    setDoublings(me, 1, 9'876'543'210);
    // Gathers the distinct families and scales of the digits in view. A name such as
    // number/text2_9 is cut at the underscore to number/text2, so a single family means that no
    // digit came from another set.
    const auto figures = [&] {
        play(NotificationType_Double, event(GameEventType::Double, me));
        game.run(1);
        std::set<std::string> families;
        std::set<float> scales;
        for (const auto* sprite : game.visible<engine::Sprite>()) {
            if (!sprite->frameName().starts_with("number/")) continue;
            families.insert(sprite->frameName().substr(0, sprite->frameName().find('_')));
            scales.insert(sprite->scale());
        }
        return std::pair{families, scales};
    };
    const auto [firstFamilies, firstScales] = figures();
    EXPECT_THAT(firstFamilies, ElementsAre("number/text2"));
    // The second pass shows that the gold figures stay after a further reset. Equal scales show
    // that both families are shrunk alike.
    for (int round = 0; round < 2; ++round) {
        reset();
        const auto [families, scales] = figures();
        EXPECT_THAT(families, ElementsAre("number/text1"));
        EXPECT_EQ(scales, firstScales);
    }
}

TEST_F(Effects, AResetTakesARunningBannerDownAndLetsTheGameGoOn) {
    me->gameData->doubleCount = 1;
    const auto peng = post(NotificationType_EventOccur, event(GameEventType::Peng, me));
    game.run(0.1f);
    reset();
    game.run(0.15f);
    // The claim completes within 0.25 seconds of its start, well before a banner left alone would,
    // so the game is not kept waiting.
    EXPECT_EQ(*peng, 1);
    EXPECT_THAT(game.frames(), IsEmpty());

    // The doubling's band stays until the banner, unseen, has played to its end.
    const auto doubling = post(NotificationType_EventOccur, event(GameEventType::Double, me));
    game.run(0.1f);
    reset();
    game.run(0.15f);
    EXPECT_THAT(game.frames(), ElementsAre("gamePlay/actionEffect/double/band"));
    EXPECT_EQ(*doubling, 0);
    game.run(1.4f);
    EXPECT_EQ(*doubling, 1);
    EXPECT_THAT(game.frames(), IsEmpty());
}

TEST_F(Effects, ReadyFlagsLastUntilTheRoundBegins) {
    for (const bool isLocal : {true, false}) play(NotificationType_PlayerGetReady, {key::kIsLocalPlayer(isLocal)});
    EXPECT_THAT(game.frames(), SizeIs(2));
    play(NotificationType_PlayerLeft, {key::kPlayerSeat(opponent->seat)});
    // The opponent's flag goes because they left, while the one that remains shows that a reset
    // does not touch ready flags.
    reset();
    EXPECT_TRUE(shows("bottomReadyFlag"));
    EXPECT_FALSE(shows("topReadyFlag"));
    play(NotificationType_NewRoundBegin);
    game.run(0.3f);
    EXPECT_THAT(game.frames(), IsEmpty());
}

TEST_F(Effects, AResumedRoundGetsItsMarksBack) {
    currentGame()->setBankerSeat(opponent->seat);
    opponent->gameData->roundMultiple = 4;
    opponent->gameData->hasTing = true;
    me->gameData->doubleCount = 2;
    me->gameData->doubleValue = 48;
    // After these two notifications the marks must match the players' data: the x4 and the ting
    // for the opponent, the fire and its 48 for the local player.
    play(NotificationType_NewRoundBegin);
    play(NotificationType_BreakPlayBegin);
    game.run(0.5f);
    EXPECT_EQ(frameOf("topDoubleSprite"), "gamePlay/gameUI/x4");
    EXPECT_TRUE(shows("topTingSprite") && shows("bottomFireSprite"));
    EXPECT_FALSE(shows("bottomTingSprite") || shows("topFireSprite") || shows("bottomDoubleSprite"));
    EXPECT_THAT(numbers(), ElementsAre("48"));
}

TEST_F(Effects, NotificationsThatMakeNoSenseShowNothingAndComplete) {
    // `play` returns the seconds taken, so each notification must complete almost at once and not
    // run an animation.
    const auto postAll = [&](const Parameters& parameters) {
        for (const auto type : {NotificationType_PlayerBecameBanker, NotificationType_ShowBankerFlag,
                                NotificationType_EventOccur, NotificationType_Double, NotificationType_PlayerLeft,
                                NotificationType_NewRoundBegin, NotificationType_BreakPlayBegin,
                                NotificationType_NewMissionReceived, NotificationType_MissionCompleted}) {
            EXPECT_LT(play(type, parameters), 0.15f);
            EXPECT_THAT(game.frames(), IsEmpty());
        }
    };
    currentGame()->setBankerSeat(7);
    postAll({key::kPlayerSeat(7)});
    EXPECT_LT(play(NotificationType_EventOccur, event(static_cast<GameEventType>(9), me)), 0.15f);
    // From here on there is no current game, and the notifications carry no parameters either.
    gameContext().releaseCurrentGameInfo();
    postAll({});
}

}  // namespace
}  // namespace Mahjong
