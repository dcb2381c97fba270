/*
 * Drives the waits hint and the mission panel of a table scene and judges them by the sprite
 * frames on screen, the sounds played and the time a notification takes. The hint tests write
 * tiles straight into the players' game data and then ask the layer to show itself. The mission
 * tests start a mission in the model before they send the notification, since the panel pictures
 * what the model holds by then.
 */
#include "effects_fixture.h"
#include "framework/config/config_files_manager.h"
#include "game/model/tile_group_info.h"
#include "table/effects/panels/win_tiles_layer.h"

namespace Mahjong {
namespace {

using namespace testing;

class Hint : public EffectsTest {
protected:
    /// The faces and their marks, such as "tile5" and "left2".
    Texts show(bool isLocalPlayer, const TilePtr& candidate = nullptr) {
        scene->subLayerByName<WinTilesLayer>("hint")->show(isLocalPlayer, candidate);
        Texts shown;
        // Keeps the last part of a frame path, so "gamePlay/hint/tile3" comes back as "tile3".
        // Dropping "fan" leaves one panel followed by pairs of face and mark.
        for (const std::string& frame : game.frames()) {
            const std::string name = frame.substr(frame.rfind('/') + 1);
            if (frame.starts_with("gamePlay/hint/") && name != "fan") shown.push_back(name);
        }
        return shown;
    }
};

TEST_F(Hint, PreviewsTheWaitsOfACandidateDiscard) {
    const auto ting = [](const char* discard, WinTiles waits) {
        return std::make_shared<TingTileInfo>(TingTileInfo{tilesOf(discard)[0], std::move(waits)});
    };
    me->gameData->tingInfos = {ting("9m", waitsOf("3m E B", 12)), ting("R", waitsOf("7m", 6))};
    // The candidate is another copy of 9m than the one in tingInfos, so its waits have to be found
    // by face and not by object.
    EXPECT_THAT(show(true, tilesOf("9m", 2)[0]),
                ElementsAre("panel3", "tile3", "left4", "tile10", "left4", "tile16", "left4"));
    EXPECT_THAT(show(true, tilesOf("R")[0]), ElementsAre("panel1", "tile7", "left4"));
    EXPECT_THAT(numbers(), ElementsAre("6"));
    EXPECT_THAT(show(true, tilesOf("1m")[0]), IsEmpty());
    EXPECT_THAT(show(true), IsEmpty());
}

TEST_F(Hint, CountsEachCopyThatTheLocalPlayerHasSeenOnce) {
    opponent->gameData->hasTing = true;
    opponent->gameData->winTiles = waitsOf("5m", 8);
    me->gameData->thrownTiles = tilesOf("5m");
    // This 5m is the copy thrown above, now claimed into a sequence, and must count once: 4 copies
    // less this one and the one in hand leave 2.
    opponent->gameData->takeDownGroups = {std::make_shared<TileGroupInfo>(TileGroupType::Sequence, tilesOf("456m"))};
    me->gameData->handTiles = tilesOf("5m", 2);
    opponent->gameData->handTiles = tilesOf("55m", 3);
    EXPECT_THAT(show(false), Contains("left2"));
    // Once ready, the local player sees the opponent's hand as well, and its two 5m bring the 2
    // left down to 0.
    me->gameData->hasTing = true;
    EXPECT_THAT(show(false), Contains("none_left"));
}

TEST_F(Hint, LeavesOutUnknownFacesAndWhatDoesNotFit) {
    me->gameData->hasTing = true;
    // Of these 14 waits, 1p takes no place although it comes first, 1m to 9m fill the nine places
    // and the four winds are dropped.
    me->gameData->winTiles = waitsOf("1p 123456789m ESWN", 88);
    EXPECT_THAT(show(true), AllOf(Contains("panel9"), Contains("tile1"), Contains("tile9"), SizeIs(1 + 2 * 9)));
}

class MissionPanel : public EffectsTest {
protected:
    Texts receive(const std::string& name) {
        startMission(name);
        EXPECT_GE(play(NotificationType_NewMissionReceived), 0.3f);
        return {frameOf("condition"), frameOf("object"), frameOf("action_count")};
    }
};

TEST_F(MissionPanel, PicturesEveryConfiguredMission) {
    EXPECT_THAT(receive("gangWhite"), ElementsAre(EndsWith("/gang"), EndsWith("/tile16"), EndsWith("/reward6")));
    EXPECT_THAT(receive("doubleTwice"), ElementsAre(EndsWith("/times2"), EndsWith("_double"), EndsWith("/reward4")));
    EXPECT_THAT(receive("ting"), ElementsAre(EndsWith("/ting"), EndsWith("_ting"), EndsWith("/reward2")));
    for (const auto& mission : Quillmere::configFile("missions")) {
        EXPECT_THAT(receive(mission.text("name")), Each(Not(IsEmpty()))) << mission.text("name");
    }
}

TEST_F(MissionPanel, MarksWhoCompletedItUntilTheRoundEnds) {
    for (const PlayerPtr& player : {me, opponent}) {
        receive("chiFive");
        EXPECT_TRUE(game.showsFrame("gamePlay/mission/rw_putong"));
        EXPECT_GE(play(NotificationType_MissionCompleted, {key::kPlayerSeat(player->seat)}), 0.6f)
            << "after the celebration";
        EXPECT_TRUE(game.showsFrame("gamePlay/mission/rw_success"));
        EXPECT_EQ(shows("down"), player == me);
        EXPECT_EQ(shows("up"), player == opponent);
        play(NotificationType_RoundFinish);
        EXPECT_THAT(game.frames(), IsEmpty());
        // Affects the second pass only. Without it the sound list below would hold four entries
        // instead of two.
        currentGame()->setBreakPlay(true);
    }
    EXPECT_THAT(game.soundsPlayed(), ElementsAre("mission_create", "mission_complete")) << "silent once resumed";
}

TEST_F(MissionPanel, StaysHiddenOnceTheRoundIsOver) {
    play(NotificationType_RoundFinish);
    gameContext().setIsPlaying(false);
    startMission("pengEast");
    for (const auto type : {NotificationType_NewMissionReceived, NotificationType_MissionCompleted}) {
        // An animated notification takes at least 0.3 or 0.6 seconds in the tests above, so this
        // limit shows that nothing was played.
        EXPECT_LT(play(type, {key::kPlayerSeat(me->seat)}), 0.15f);
    }
    EXPECT_THAT(game.frames(), IsEmpty());
    EXPECT_THAT(game.soundsPlayed(), IsEmpty());
}

TEST_F(MissionPanel, ASlideThatIsCutShortStillCompletes) {
    startMission("ting");
    const auto completed = post(NotificationType_NewMissionReceived);
    game.step(2);
    play(NotificationType_RoundFinish);
    // Whoever posted the notification waits for its completion, so a cut must not lose it (0) or
    // report it twice (2).
    EXPECT_EQ(*completed, 1);
    EXPECT_THAT(game.frames(), IsEmpty());
}

}  // namespace
}  // namespace Mahjong
