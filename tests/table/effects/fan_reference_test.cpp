/*
 * Tests the fan reference dialog and the hands pictured in it. The first tests drive the dialog,
 * whose pages are built on demand by a loader and kept by the fixture between openings. One test
 * checks the layout of a page to the half unit. The last reads each pictured hand from the
 * configuration, turns it into the notation of `questionOf` and asks the judge whether it scores
 * the fan it stands for.
 */
#include <map>
#include <set>

#include "effects_fixture.h"
#include "engine/missing.h"
#include "engine/sprite.h"
#include "framework/config/config_files_manager.h"
#include "framework/ui/button_item_sprite.h"
#include "support/hands/hands.h"
#include "table/effects/fans/fan_show_dialog.h"

namespace Mahjong {
namespace {

using namespace testing;
using Quillmere::ConfigTree;

std::string pageName(int index) {
    return "tableEffects/fans/page" + std::to_string(index);
}

class FanReference : public EffectsTest {
protected:
    /// Opens the dialog as the table scene does, handing it the pages before it shows.
    void open() {
        dialog = Quillmere::Layer::layerWithConfiguration<FanShowDialog>(std::string("tableEffects/fans/dialog"));
        scene->addChild(dialog);
        dialog->setFanList(pages);
        // The loader stores each page in `pages`, which belongs to the fixture and outlives the
        // dialog. A later opening receives the finished pages through the first `setFanList`, so
        // only pages not built yet are asked for.
        dialog->setPageLoader([this](int index) {
            built.push_back(index);
            pages[index] = Quillmere::Layer::layerWithConfiguration<FanShowLayer>(pageName(index));
            dialog->setFanList(pages[index], index);
        });
        dialog->show([this](const std::string&, const std::string& button) { pressed.push_back(button); });
    }

    void close() {
        dialog->close();
        dialog->removeFromParent();
    }

    engine::Ref<FanShowDialog> dialog;
    FanShowDialog::Pages pages;
    std::vector<int> built;
};

TEST_F(FanReference, PagesAreBuiltWhenFirstSeenAndKept) {
    for (int opening = 0; opening < 2; ++opening) {
        open();
        game.run(1);
        EXPECT_TRUE(game.showsText("大四喜") && game.showsFrame("gamePlay/fans/tile_E"));
        // The page in view has no button of its own, so 0 is missing now and present after the
        // move to page 3.
        EXPECT_EQ(game.button("0"), nullptr);
        ASSERT_TRUE(game.tap("3"));
        game.step(2);
        EXPECT_THAT(game.visible<FanShowLayer>(), ElementsAre(pages[3].get()));
        EXPECT_TRUE(game.showsText("清龙") && game.button("0"));
        close();
    }
    EXPECT_THAT(built, ElementsAre(0, 3));
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(FanReference, ADialogThatHasGoneAsksForNoPage) {
    open();
    // No frame has run since the opening, so a page still waiting to be asked for must be dropped
    // with the dialog.
    close();
    game.step(2);
    EXPECT_THAT(built, IsEmpty());
}

TEST_F(FanReference, TilesOverlapByOneAndBlocksStandApart) {
    constexpr char kPage[] = R"({"class": "FanShowLayer", "textures": ["fans"], "constants": {"fan": [
        {"properties": {"position": "{100, 200}"}, "block": [
            {"card": [{"sprite": [{"name": "gamePlay/fans/tile_E"},
                                  {"name": "gamePlay/fans/tab_touch", "anchorPoint": "{0, 0}"}]},
                      {"sprite": [{"name": "gamePlay/fans/nowhere"}]},
                      {"sprite": [{"name": "gamePlay/fans/tile_S"}]}]},
            {"properties": {"gray": true}, "card": [{"sprite": [{"name": "gamePlay/fans/tile_W"}]}]}]},
        {"block": [{"card": [{"sprite": [{"name": "gamePlay/fans/tile_N"}]}]}]}]}})";
    const auto page = Quillmere::Layer::layerWithConfiguration<FanShowLayer>(*ConfigTree::fromJson(kPage));
    ASSERT_TRUE(page);
    EXPECT_THAT(engine::missingResources(), ElementsAre("frame: gamePlay/fans/nowhere"));
    // The missing frame was put there on purpose, so it is struck off before a later check sees
    // the list.
    engine::clearMissingResources();

    struct Drawn {
        std::string frame;
        engine::Point position;
        engine::Point anchor;
        bool gray;
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn;
    for (const auto& child : page->children()) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get())) {
            drawn.push_back({sprite->frameName().substr(sprite->frameName().rfind('/') + 1), sprite->position(),
                             sprite->anchorPoint(), sprite->color() == Quillmere::kDarkened});
        }
    }
    // Tiles are 25 wide and the touch picture 27; a card without a picture takes no room.
    constexpr engine::Point kMiddle = engine::kAnchorCenter;
    // A card is as wide as its widest picture, and the next one starts 1 before its end. The first
    // starts at 100 and is 27 wide, so tile_S starts at 126 and is centred at 138.5. Its 25 lead
    // to 150, the gap between blocks adds 4, and tile_W is centred at 166.5. The last fan has no
    // position and starts at 0.
    EXPECT_THAT(drawn, ElementsAre(Drawn{"tile_E", {112.5f, 200}, kMiddle, false},
                                   Drawn{"tab_touch", {113.5f, 200}, {0, 0}, false},
                                   Drawn{"tile_S", {126 + 12.5f, 200}, kMiddle, false},
                                   Drawn{"tile_W", {126 + 24 + 4 + 12.5f, 200}, kMiddle, true},
                                   Drawn{"tile_N", {12.5f, 0}, kMiddle, false}));
}

/// The groups of a pictured hand as `questionOf` reads them; a kong that lies partly face down is concealed.
Texts groupsOf(const ConfigTree& fan) {
    Texts groups;
    for (const ConfigTree& block : fan.child("block")) {
        std::string kinds;
        for (const ConfigTree& card : block.child("card")) {
            const std::string frame = card.child("sprite").at(0).text("name");
            // A tile lying face down adds no letter, so fewer letters than cards mark a concealed
            // kong.
            if (!frame.ends_with("back")) kinds += frame.back();
        }
        const bool concealedKong = kinds.size() < block.child("card").size();
        // With two of the four tiles face up, doubling EE gives the full EEEE.
        if (concealedKong) kinds += kinds;
        const bool kong = kinds.size() == kCopiesPerFace;
        // The suit letter is added only after the size has been compared, since 1111m is five
        // characters long.
        if (std::isdigit(kinds[0])) kinds += 'm';
        groups.push_back(concealedKong ? "(" + kinds + ")" : kong ? "[" + kinds + "]" : kinds);
    }
    return groups;
}

/// Whether the hand scores the fan in some way that the picture leaves open: with any number of its first groups
/// claimed, in any wind, and under any one circumstance.
bool canScore(Texts groups, int fanId) {
    using namespace rules;
    constexpr int kDoubledOnce = kDeclaredReady << 1;
    constexpr int kCircumstances[] = {0,
                                      kSelfDrawn,
                                      kSelfDrawn | kOnReplacementTile,
                                      kRobbedKong,
                                      kLastCopy,
                                      kLastDiscard,
                                      kLastDraw,
                                      kHeavenlyHand,
                                      kEarthlyHand,
                                      kHumanHand,
                                      kReadyFromFirstTurn,
                                      kReach,
                                      kDeclaredReady,
                                      kDoubledOnce};
    CPublicJudge judge = twoPlayerJudge();
    // Each pass tries the hand and then brackets the current group as claimed for the next pass.
    // 123m 456m EE is tried as it stands, then as [123m] 456m EE, then with both melds claimed.
    for (std::string& group : groups) {
        std::string hand;
        for (const std::string& each : groups) hand += each;
        for (const int flags : kCircumstances) {
            CHECKPARAM question = questionOf(hand, flags);
            // East prevails and the seat is south in each trial, so a fan that depends on winds is
            // tested against these two.
            question.prevailingWind = stonesOf("E")[0].id;
            question.seatWind = stonesOf("S")[0].id;
            HURESULT verdict;
            // Other fans may score beside the one asked for, as only its own entry has to be above
            // zero.
            if (judge.CheckWin(question, verdict) == kWins && verdict.fanHits[entryOf(Fan{fanId})] > 0) return true;
        }
        // A group that starts with a bracket is a kong, already open or concealed by its picture.
        if (!std::isalnum(group[0])) continue;
        // A pair cannot be claimed, so the search ends there, and a hand that begins with one is
        // tried only as it stands.
        if (stonesOf(group).size() != kMeldSize) break;
        group = "[" + group + "]";
    }
    return false;
}

TEST_F(FanReference, EveryExampleIsARealHandThatScoresItsFan) {
    // The set is shared by all pages, so an id pictured twice fails even when the two are on
    // different pages.
    std::set<int> pictured;
    for (int index = 0; index < kFanPageCount; ++index) {
        for (const ConfigTree& fan : Quillmere::configFile(pageName(index)).child("constants.fan")) {
            const int id = fan.get("id", 0);
            const Texts groups = groupsOf(fan);
            SCOPED_TRACE("fan " + std::to_string(id) + ": " + PrintToString(groups));
            EXPECT_TRUE(pictured.insert(id).second);
            // `canScore` takes the groups by value, so the brackets it adds do not reach the count
            // below.
            EXPECT_TRUE(canScore(groups, id));

            std::map<char, int> copies;
            for (const std::string& group : groups) {
                // Digits and capitals count as tiles, while the suit letter m and the brackets add
                // 0. A concealed kong counts in full because `groupsOf` has filled in its hidden
                // tiles.
                for (const char kind : group) copies[kind] += std::isdigit(kind) || std::isupper(kind);
            }
            EXPECT_THAT(copies, Each(Pair(_, Le(kCopiesPerFace))));
        }
    }
    EXPECT_THAT(pictured, SizeIs(66));
}

}  // namespace
}  // namespace Mahjong
