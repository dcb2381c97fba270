/*
 * Builds tiles, melds, the wall, the discards and the desktop on a layer and checks what they
 * show: status, frame name, position, opacity and visibility. The fixture first reads the shipped
 * layout into the settings that tiles and groups share and into one set of places for each side.
 * Time moves on when a test runs or steps the harness, and a counting completion then tells
 * whether an animation ended. Tests that start a game, change the mode or override a configuration
 * touch shared state and undo that at the end. The last few check helpers for completions, names
 * and level badges.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "framework/config/config_files_manager.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "table/tiles/desktop_thrown_tiles.h"
#include "table/tiles/game_play_desktop_layer.h"
#include "table/tiles/observing.h"
#include "table/tiles/player_view.h"
#include "table/tiles/tile_group_object.h"
#include "table/tiles/tile_wall.h"
#include "views_fixture.h"

namespace Mahjong {
namespace {

using Status = TileObjectStatus;
using testing::ElementsAre;
constexpr int kOwnSeat = 0;
constexpr int kOtherSeat = 1;

// The copy number tells equal tiles apart, 1 to 4 in these tests. The seat says whose tile it was,
// which is how a meld finds the one that was claimed.
TilePtr character(int value, int copy = 1, int seat = kOwnSeat) {
    return TileInfo::tileInfoWithID(makeTileId(TileType::Character, value, copy), seat);
}

std::vector<Status> statusesOf(const TileObjects& tiles) {
    std::vector<Status> statuses;
    for (const TileObjectPtr& tile : tiles) statuses.push_back(tile->status());
    return statuses;
}

class TileViewsTest : public ViewsTest {
protected:
    // Cover offsets and group data belong to the classes, not to one object, so they are set
    // before a test builds its first tile or meld.
    TileViewsTest() {
        const Quillmere::ConfigTree& layout = Quillmere::configFile("gamePlay/tilesLayer");
        TileObject::setTileCoverOffsets(layout.child("compose"));
        TileGroupObject::initCommonData(layout.child("groups"));
        for (const Side side : kSides)
            places[side].initWithConfiguration(layout.child("placeDependent").at(indexOf(side)));
        localPlayer()->setSeat(kOwnSeat);
    }

    // The completion points to the fixture instead of copying the count, so several of them add up
    // in one number within a test.
    Completion counted() {
        return [this] { ++completions; };
    }

    Placements places;
    int completions = 0;
};

TEST_F(TileViewsTest, EveryFaceFitsOnEveryBodyThatShowsOne) {
    TileObject tile({100, 100}, *layer);
    int shown = 0;
    // The ids 0x01, 0x11, 0x21 and so on up to 0x4F1 make 0x500 / 0x10 = 80, more than the set has
    // kinds.
    for (TileId id = 1; id < 0x500; id += 0x10) {
        tile.setTileInfo(TileInfo::tileInfoWithID(id, kOwnSeat));
        for (int status = 1; status <= static_cast<int>(Status::OpponentHandShown); ++status) {
            tile.setStatus(static_cast<Status>(status));
            // Hidden faces are skipped and the others counted, so the exact total below changes if
            // a face shows where it should not or fails to show where it should.
            if (!tile.face().isVisible()) continue;
            ++shown;
            const engine::Rect face = tile.face().worldBoundingBox();
            // The intersection equals the face only if the cover's box contains all of it.
            EXPECT_EQ(tile.cover().worldBoundingBox().intersection(face), face) << tile.face().frameName();
        }
    }
    EXPECT_EQ(shown, 16 * 10) << "an id outside the set shows no face";
}

TEST_F(TileViewsTest, ATileDisabledWhileArrivingStaysDimmed) {
    TileObject tile({}, *layer);
    tile.setTileInfo(character(5));
    tile.setStatus(Status::LocalHand);
    tile.takeIn(counted());
    // Disabled while the arrival is still under way. The run below lets the arrival finish, which
    // must not bring the face back to full opacity.
    tile.setEnabled(false);
    harness.run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tile.cover().frameName(), "tiles/tile/poker_ownsp_2");
    EXPECT_EQ(tile.cover().opacity(), 255);
    EXPECT_EQ(tile.face().opacity(), 128);
}

TEST_F(TileViewsTest, AHiddenConcealedKongIsOpaqueAndTheLocalOneShowsItsTopTile) {
    TileGroupObject hidden(*layer, false, 0);
    hidden.updateGroup(std::make_shared<TileGroupInfo>(TileGroupType::ConcealedKong,
                                                       Tiles(4, TileInfo::tileInfoWithID(kHiddenTileId, kOtherSeat))));
    ASSERT_EQ(hidden.tiles().size(), 4u);
    for (const TileObjectPtr& tile : hidden.tiles()) {
        EXPECT_TRUE(tile->visible() && tile->cover().opacity() == 255 && !tile->face().isVisible());
    }

    TileGroupObject own(*layer, true, 0);
    own.updateGroup(std::make_shared<TileGroupInfo>(
        TileGroupType::ConcealedKong, Tiles{character(1, 1), character(1, 2), character(1, 3), character(1, 4)}));
    // The second and fourth tiles lie crosswise, and the fourth alone is face up. After showToAll
    // the other three turn up as well, and each tile keeps the way it lies.
    EXPECT_EQ(statusesOf(own.tiles()), (std::vector{Status::LocalMeldFaceDown, Status::LocalMeldCrosswiseFaceDown,
                                                    Status::LocalMeldFaceDown, Status::LocalMeldCrosswise}));
    own.showToAll();
    EXPECT_EQ(statusesOf(own.tiles()), (std::vector{Status::LocalMeld, Status::LocalMeldCrosswise, Status::LocalMeld,
                                                    Status::LocalMeldCrosswise}));
}

TEST_F(TileViewsTest, AKongRobbedOfItsAddedTileShowsOnlyTheTriplet) {
    gameContext().setChannels({std::make_shared<ChannelInfo>()});
    gameContext().createNewGameInfo(0);
    const auto result = std::make_shared<GameResultInfo>();
    result->paoTile = character(7, 4);
    currentGame()->setLastGameResult(result);
    const auto kong = std::make_shared<TileGroupInfo>(
        TileGroupType::AddedKong, Tiles{character(7, 1), character(7, 2), character(7, 3), character(7, 4)});
    const std::pair<bool, bool> cases[] = {{false, false}, {true, true}};
    for (const auto& [drawn, addedTileStays] : cases) {
        // The game was handed this same result object, so a change here is what the next meld
        // sees. With a winner the robbed tile disappears; in a drawn game it stays.
        result->drawnGame = drawn;
        TileGroupObject meld(*layer, true, 0);
        meld.updateGroup(kong);
        meld.showToAll();
        // The robbed tile is hidden, not removed: the meld has four objects in both cases, so
        // index 3 is valid.
        ASSERT_EQ(meld.tiles().size(), 4u);
        EXPECT_TRUE(meld.tiles()[2]->visible());
        EXPECT_EQ(meld.tiles()[3]->visible(), addedTileStays);
    }
    gameContext().releaseCurrentGameInfo();
}

TEST_F(TileViewsTest, TheClaimedTileOfASequenceLiesCrosswiseEdgeToEdge) {
    TileGroupObject meld(*layer, true, 1);
    // The 3 comes from the other seat, and that alone marks it as the claimed tile that has to lie
    // crosswise.
    meld.updateGroup(std::make_shared<TileGroupInfo>(TileGroupType::Sequence,
                                                     Tiles{character(3, 1, kOtherSeat), character(4), character(5)}));
    const TileObjects& tiles = meld.tiles();
    ASSERT_EQ(statusesOf(tiles), (std::vector{Status::LocalMeldCrosswise, Status::LocalMeld, Status::LocalMeld}));
    // Edges are compared, not positions, because a crosswise tile takes up a different width from
    // an upright one.
    EXPECT_EQ(tiles[0]->cover().boundingBox().maxX(), tiles[1]->cover().boundingBox().minX());
    EXPECT_EQ(tiles[1]->cover().boundingBox().maxX(), tiles[2]->cover().boundingBox().minX());
}

TEST_F(TileViewsTest, TheWallOpensInTheBankersRowAndIsDrawnFromBothEnds) {
    TileWall wall(*layer, places, 7, true);
    wall.showTileWall(counted());
    harness.run(1);
    // A copy from before the first tile is taken, since the indexes further down count in the
    // whole wall.
    const std::deque<TileObjectPtr> whole = wall.tiles();
    ASSERT_EQ(whole.size(), 64u);
    for (const TileObjectPtr& tile : whole) {
        EXPECT_TRUE(tile->status() == Status::NotShown && tile->visible() &&
                    tile->cover().frameName() == "tiles/tile/majiangpai01");
    }
    const TilesLayerPlaceDependentInfo& row = places[Side::Bottom];
    // With dice of 7, the first tile is 8 widths along the top row and the last is 9 widths along
    // the bottom row, so the two ends of the wall meet at the opening.
    EXPECT_EQ(whole[0]->cover().position(), row.wallTop + engine::Point(8 * row.wallTileSize.width, 0));
    EXPECT_EQ(whole[63]->cover().position(), row.wallBottom + engine::Point(9 * row.wallTileSize.width, 0));

    wall.playJumpAnimation(counted());
    wall.takeOffTiles(false, 3, counted());
    // Five tiles go in all, which leaves 64 - 5 = 59. A request for 60 is more than that and one
    // for -5 is less than none; neither takes a tile, but both must still complete.
    wall.takeOffTiles(true, 60, counted());
    wall.takeOffTiles(true, -5, counted());
    harness.run(1);
    std::deque<TileObjectPtr> expected = whole;
    // Tiles 0 and 4 go from the front and 62, 63 and 60 from the back. Erasing them from a copy
    // keeps the order of the rest, so the comparison checks that order too.
    for (const int gone : {0, 4, 62, 63, 60}) std::erase(expected, whole[gone]);
    EXPECT_EQ(wall.tiles(), expected);
    // The taken tiles must also have left the layer, not just the wall's own list.
    EXPECT_EQ(layer->children().size(), expected.size());
    // One for showing the wall, one for the jump and three for the requests.
    EXPECT_EQ(completions, 5);
}

TEST_F(TileViewsTest, AnyDiceGiveAWholeWall) {
    // The 64-bit factor widens the product, so it does not overflow: -2147483648 x 2 + 1 =
    // -4294967295, which is negative, odd and too large for an int.
    TileWall wall(*layer, places, std::numeric_limits<int>::min() * std::int64_t{2} + 1, false);
    wall.showTileWall(nullptr);
    harness.run(1);
    for (const TileObjectPtr& tile : wall.tiles()) {
        const float x = tile->cover().position().x;
        EXPECT_TRUE(x > 0 && x < engine::kDesignSize.width);
    }
}

TEST_F(TileViewsTest, DiscardsRunEdgeToEdgeInTwoLinesAndTheSecondNeverEnds) {
    for (const Side side : kSides) {
        // The first line takes 3 tiles. Of the eight thrown, indexes 0 to 2 lie there and 3 to 7
        // in the second line, which goes on past 3 without starting a third.
        DesktopThrownTiles area(*layer, 3, places[side], side == Side::Bottom);
        for (int value = 1; value <= 8; ++value) area.throwTile(character(value), nullptr);
        harness.run(1);
        // The other side's discards run from right to left, so its steps are negative.
        const float step = side == Side::Bottom ? 32 : -32;
        EXPECT_EQ(area.tiles()[2]->cover().position(), places[side].thrownFirstLine + engine::Point(2 * step, 0));
        // Index 7 is the fifth tile of the second line, 7 - 3 = 4 steps from its start.
        EXPECT_EQ(area.tiles()[7]->cover().position(), places[side].thrownSecondLine + engine::Point(4 * step, 0));
    }
}

TEST_F(TileViewsTest, ATingDiscardLiesCrosswiseInLineOnEitherSide) {
    gameContext().setChannels({std::make_shared<ChannelInfo>()});
    gameContext().createNewGameInfo(0);
    const TilePtr ting = character(3);
    // The very tile that is thrown third below, so that the area can recognise it among the
    // discards.
    localPlayer()->gameData->tingTile = ting;
    for (const Side side : kSides) {
        DesktopThrownTiles area(*layer, 10, places[side], side == Side::Bottom);
        for (const TilePtr& tile : {character(1), character(2), ting, character(4)}) area.throwTile(tile, nullptr);
        harness.run(1);
        const TileObjects& line = area.tiles();
        ASSERT_EQ(statusesOf(line),
                  (std::vector{Status::Discard, Status::Discard, Status::TingDiscard, Status::Discard}));
        for (std::size_t index = 1; index < line.size(); ++index) {
            const engine::Rect earlier = line[index - 1]->cover().boundingBox();
            const engine::Rect later = line[index]->cover().boundingBox();
            // On the mirrored side the later tile lies to the left, so its right edge meets the
            // left edge of the earlier one.
            EXPECT_FLOAT_EQ(side == Side::Bottom ? later.minX() : later.maxX(),
                            side == Side::Bottom ? earlier.maxX() : earlier.minX());
        }
        // Two upright tiles take their width along the line, and the crosswise one takes its
        // height.
        const float run = 2 * places[side].thrownTileSize.width + places[side].thrownTileSize.height;
        EXPECT_FLOAT_EQ(line[3]->cover().position().x,
                        places[side].thrownFirstLine.x + (side == Side::Bottom ? run : -run));
    }
    gameContext().releaseCurrentGameInfo();
}

TEST_F(TileViewsTest, OnlyADiscardPulsesAndItsMarkLiesAsTheTileDoes) {
    // Finds the mark among the cover's children by its frame name. The cast on the null result
    // gives both returns the same type, which the lambda needs to deduce one.
    const auto markOf = [](const TileObject& tile) {
        for (const auto& part : tile.cover().children()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(part.get());
            if (sprite && sprite->frameName().starts_with("tiles/mark/")) return sprite;
        }
        return static_cast<const engine::Sprite*>(nullptr);
    };
    const struct {
        Status status;
        const char* mark;
        bool pulses;
    } cases[] = {
        {Status::Discard, "tiles/mark/shu", true},
        {Status::TingDiscard, "tiles/mark/heng", true},
        {Status::LocalMeld, "tiles/mark/shu1", false},
    };
    for (const auto& [status, mark, pulses] : cases) {
        TileObject tile({100, 100}, *layer);
        tile.setTileInfo(character(5));
        tile.setStatus(status);
        if (status == Status::Discard) {
            // The burst stays behind the discards laid after it.
            tile.setZOrder(-1);
            tile.playBreakAnimation(counted());
            // Waiting for exactly 1 works because only the discard case counts a completion.
            ASSERT_TRUE(harness.runUntil([&] { return completions == 1; }));
            EXPECT_EQ(tile.cover().zOrder(), -1);
        }
        tile.playFlushAnimation();
        const engine::Sprite* marker = markOf(tile);
        ASSERT_TRUE(marker && marker->isVisible()) << mark;
        EXPECT_FLOAT_EQ(marker->scale(), 1);
        EXPECT_EQ(marker->anchorPoint(), engine::Point());
        std::set<std::string> frames;
        // Collects the different frame names seen over 40 steps: more than one means that the mark
        // pulses. At least one is always inserted, so begin() below can be read.
        for (int frame = 0; frame < 40; ++frame, harness.step()) frames.insert(marker->frameName());
        EXPECT_EQ(frames.size() > 1, pulses) << mark;
        EXPECT_TRUE(frames.begin()->starts_with(mark)) << *frames.begin();
    }
}

TEST_F(TileViewsTest, TheClothIsTheChannelsOwnOrElseAnyListedOne) {
    layer->addTexture("titles");
    // Its only cloth is listed under 5, so channel 4 finds none of its own and has to fall back on
    // that one.
    const auto fallback = Quillmere::ConfigTree::fromJson(R"({"class": "GamePlayDesktopLayer",
        "textures": {"5": "cloth_indigo"}, "backgrounds": {"5": "gamePlay/cloth/indigo"},
        "objects": [{"type": "sprite", "name": "background", "objectInfo": {"name": "titles/title0"}}]})");
    const Quillmere::ConfigTree& shipped = Quillmere::configFile("gamePlay/desktopLayer");
    // The rows hold references to their layouts, so fallback has to outlive the loop.
    const struct {
        GameModeType mode;
        int channel;
        const Quillmere::ConfigTree& layout;
        const char* cloth;
    } cases[] = {
        {GameModeType_Online, 703, shipped, "gamePlay/cloth/teal"},
        {GameModeType_SinglePlayer, 3, shipped, "gamePlay/cloth/teal"},
        {GameModeType_SinglePlayer, 4, shipped, "gamePlay/cloth/indigo"},
        {GameModeType_Online, 4, *fallback, "gamePlay/cloth/indigo"},
    };
    for (const auto& [mode, channel, layout, cloth] : cases) {
        setCurrentGameModeType(mode);
        const auto room = std::make_shared<ChannelInfo>();
        room->id = channel;
        gameContext().setChannels({room});
        gameContext().createNewGameInfo(channel);
        const auto desktop = Quillmere::Layer::layerWithConfiguration<GamePlayDesktopLayer>(layout);
        ASSERT_TRUE(desktop);
        layer->addChild(desktop);
        EXPECT_EQ(desktop->objectByName<engine::Sprite>("background")->frameName(), cloth);
        // The button is looked up in single player alone; the fallback layout, which has no such
        // button, is used online.
        EXPECT_FALSE(mode == GameModeType_SinglePlayer && desktop->buttonOfTag("changeTitle")->isVisible());
        desktop->removeFromParent();
    }
    gameContext().releaseCurrentGameInfo();
    setCurrentGameModeType(GameModeType_Online);
}

TEST_F(TileViewsTest, AnAssuredCompletionRunsOnceWhetherCalledTwiceOrCutShort) {
    const Completion twice = assured(counted(), "twice");
    twice();
    // The second call must not reach the wrapped completion; it is only recorded as a fault.
    twice();
    EXPECT_EQ(completions, 1);

    auto tile = std::make_unique<TileObject>(engine::Point{}, *layer);
    tile->takeIn(assured(counted(), "cut"));
    // The tile goes before time has run, so its arrival never ends. The wrapper then runs the
    // completion itself and records that it was dropped.
    tile.reset();
    harness.run(1);
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(takeCompletionFaults(), ElementsAre("twice completed twice", "cut dropped its completion"));
}

TEST_F(TileViewsTest, ANameIsCutOnceInProportionToItsExcess) {
    shell.countCharacters();
    const std::string twenty = "东南西北中发白一二三四五六七八九万条筒龙";
    const engine::Ref<engine::Label> label = engine::make<engine::Label>(twenty, 18);
    const float width = label->contentSize().width;
    // Characters are counted, not bytes. A name exactly as wide as the limit stays whole, and a
    // limit of 0 means no limit.
    const struct {
        float limit;
        std::string shown;
    } cases[] = {
        {0.8f * width, "东南西北中发白一二三四五六七八九..."},  // 20 x 0.8 + 0.5
        {0.5f * width, "东南西北中发白一二三..."},              // once, though the ellipsis then goes past the limit
        {0.33f * width, "东南西北中发白..."},                   // 6.6 + 0.5
        {width, twenty},
        {0, twenty},
    };
    for (const auto& [limit, shown] : cases) {
        shell.forgetCalls();
        fitNickName(*label, twenty, limit);
        EXPECT_EQ(label->text(), shown) << limit;
        // At most one cut for each call, so the name is not shortened step by step until it fits.
        EXPECT_LE(shell.count("substringToIndex"), 1u);
    }
}

TEST_F(TileViewsTest, LevelsBeyondTheBadgesGetTheNearest) {
    EXPECT_EQ(levelBadgeFrame(12), levelBadgeFrame(10));
    EXPECT_EQ(levelBadgeFrame(-3), levelBadgeFrame(0));
    EXPECT_NE(levelBadgeFrame(0), levelBadgeFrame(10));

    const auto manager = Quillmere::ConfigFilesManager::sharedConfigManager();
    // Kept by value, because the overrides replace the entry and the shared manager has to get the
    // shipped one back at the end.
    const Quillmere::ConfigTree shipped = manager->configFileOfPath("titles");
    manager->overrideConfigFile("titles", *Quillmere::ConfigTree::fromJson(R"({"level": ["a", "b", "c"]})"));
    EXPECT_EQ(levelBadgeFrame(12), "c");
    // An empty list has no nearest badge, so the answer is an empty name instead of a read outside
    // the list.
    manager->overrideConfigFile("titles", *Quillmere::ConfigTree::fromJson(R"({"level": []})"));
    EXPECT_EQ(levelBadgeFrame(12), "");
    manager->overrideConfigFile("titles", shipped);
}

}  // namespace
}  // namespace Mahjong
