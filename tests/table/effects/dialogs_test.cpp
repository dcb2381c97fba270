/*
 * Checks the win offer, the wait for the other player's decision, the exit countdown, the smiley
 * chooser and the title chooser. The first four are dialogs opened by `showDialog`, whose buttons
 * are noted in `pressed`. The title chooser is a layer of the scene that is shown directly and
 * answers with a request, so its tests read `requests` instead.
 */
#include "effects_fixture.h"
#include "framework/ui/button_item_sprite.h"

namespace Mahjong {
namespace {

using namespace testing;

class Dialogs : public EffectsTest {
protected:
    Quillmere::Layer& titleChooser() { return *scene->subLayerByName("changeTitle"); }

    // The buttons are named 0, 1, 2 and so on without gaps, so the walk ends at the first name
    // that is missing. It collects their tags, which hold title ids.
    std::vector<int> titlesOffered(int worn, std::vector<int> held) {
        me->currentTitle = worn;
        me->titles = std::move(held);
        titleChooser().show();
        game.run(0.2f);
        std::vector<int> offered;
        while (const auto* button = game.button(std::to_string(offered.size()))) offered.push_back(button->tag());
        return offered;
    }
};

TEST_F(Dialogs, TheDoublingFlagDecidesWhatAWinOfferAllows) {
    const struct {
        int flag;
        bool canWin;
        bool canDouble;
    } offers[] = {{0, true, true},  {1, true, false}, {2, true, false}, {3, true, true},
                  {4, false, true}, {5, true, false}, {6, true, false}, {-1, true, false}};
    for (const auto& [flag, canWin, canDouble] : offers) {
        SCOPED_TRACE(flag);
        offerWin(me, flag, 24, 1200);
        ASSERT_TRUE(showDialog("winRequest"));
        EXPECT_EQ(game.button("win") != nullptr, canWin);
        EXPECT_EQ(game.button("double") != nullptr, canDouble);
        // The win button stands in the middle exactly when there is no double button beside it. It
        // is looked up with `find` because `button` gives null when winning is not allowed, as for
        // flag 4.
        EXPECT_EQ(game.find("win")->position().x == engine::kDesignSize.width / 2, !canDouble);
        EXPECT_THAT(textOf("fanLabel"), HasSubstr("24"));
        EXPECT_THAT(numbers(), ElementsAre("1200"));
        // Offline the stake is in points.
        EXPECT_THAT(frameOf("coinTypeSprite"), EndsWith("/zi_fen"));
        scene->closeCurrentDialog();
    }
}

TEST_F(Dialogs, OfflineAmountsAreSignedAsPointsNotAsCoins) {
    // Each frame is drawn alone at the same spot in a bare layer, so two results differ only if
    // the artwork does.
    const auto drawn = [&](const std::string& sheet, const std::string& frame) {
        const std::string layer = R"({"class": "Layer", "textures": [")" + sheet +
                                  R"("], "objects": [{"type": "sprite", "objectInfo": {"name": ")" + frame +
                                  R"("}, "properties": {"position": "{400, 240}"}}]})";
        game.show(Quillmere::Layer::layerWithConfiguration(*Quillmere::ConfigTree::fromJson(layer)));
        const auto pixels = game.picture().pixels();
        return std::vector(pixels.begin(), pixels.end());
    };
    const struct {
        const char* sheet;
        const char* points;
        const char* coins;
    } signs[] = {{"result", "gamePlay/gameResult/zi_fen", "gamePlay/gameResult/zi_jinbi"},
                 {"tablePanels", "gamePlay/actionEffect/double/zi_fen", "gamePlay/actionEffect/double/zi_jinbi"},
                 {"table", "gamePlay/playerInfo/zi_jifen", "gamePlay/playerInfo/zi_jinbi"}};
    for (const auto& [sheet, points, coins] : signs) EXPECT_NE(drawn(sheet, points), drawn(sheet, coins)) << points;
}

TEST_F(Dialogs, ALongStakeIsShrunkToItsArea) {
    offerWin(opponent, 0, 24, 9'876'543'210);
    ASSERT_TRUE(showDialog("waitingForDouble"));
    float width = 0;
    for (const auto* sprite : game.visible<engine::Sprite>()) {
        if (sprite->frameName().starts_with("number/")) width += sprite->boundingBox().size.width;
    }
    // The widths of the digits together must fill the area given by the dialog's own constant.
    EXPECT_NEAR(width, scene->currentDialog()->constants().get("scoreAreaLength", 0.0f), 0.1f);
    EXPECT_THAT(game.soundsPlayed(), ElementsAre("waiting_for_win"));
}

TEST_F(Dialogs, LeavingCountsDownUnlessItIsCancelled) {
    showDialog("exitToLobby");
    game.run(0.5f);
    // The counts are sampled at 0.5 and 1.5 seconds, and the cancel comes at 2.5.
    for (const char* count : {"count3", "count2"}) {
        EXPECT_THAT(frameOf("countDown"), EndsWith(count));
        game.run(1);
    }
    ASSERT_TRUE(game.tap("cancel"));
    // Five seconds outlast the countdown, so a cancelled one that kept running would show up as an
    // exit.
    game.run(5);
    showDialog("exitToLobby");
    game.run(2.5f);
    EXPECT_THAT(frameOf("countDown"), EndsWith("count1"));
    // At 2.9 seconds after opening nothing has been reported yet, and at 3.1 the exit has.
    game.run(0.4f);
    EXPECT_THAT(pressed, ElementsAre("cancel"));
    game.run(0.2f);
    EXPECT_THAT(pressed, ElementsAre("cancel", "exit"));
    EXPECT_FALSE(game.button("cancel")) << "too late to stay";
}

TEST_F(Dialogs, TheSmileyChooserReportsAnIdOrSlidesAway) {
    showDialog("smileSelection");
    ASSERT_TRUE(game.tap("12"));
    game.tap({20, 20});
    EXPECT_THAT(pressed, ElementsAre("12", "delayclose"));
    EXPECT_TRUE(shows("smileSelection"));
    game.run(0.7f);
    EXPECT_FALSE(shows("smileSelection"));
}

TEST_F(Dialogs, EveryTitleButTheWornOneIsOfferedOnce) {
    // Title 0 is added at the end when it is not held, and 5 is left out because it is worn. When
    // 0 is held, as further down, it keeps its place and is not added again.
    EXPECT_THAT(titlesOffered(5, {2, 5, 7}), ElementsAre(2, 7, 0));
    EXPECT_TRUE(game.showsFrame("titles/title5"));
    const engine::MenuItem* worn = game.button("invalid");
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->selectedImage()->color(), engine::kWhite) << "the title worn is not offered";
    EXPECT_EQ(game.button("0")->selectedImage()->color(), Quillmere::kDarkened);
    EXPECT_THAT(titlesOffered(5, {0, 5, 7}), ElementsAre(0, 7));
    EXPECT_THAT(titlesOffered(0, {0, 3, 4}), ElementsAre(3, 4));
    EXPECT_THAT(titlesOffered(99, {3, 77}), ElementsAre(3, 0));
}

TEST_F(Dialogs, TheTitleChooserClosesOnAChoiceOrATouchOutside) {
    titleChooser().hide();
    titlesOffered(0, {3, 4});
    // This touch must leave the chooser open, or the tap on button 1 below would fail.
    game.tap({700, 30});
    game.run(0.2f);
    ASSERT_TRUE(game.tap("1"));
    const auto posted = requests();
    ASSERT_THAT(posted, ElementsAre(Pointee(Property(&IRequest::requestID, RequestType_ChangeTitle))));
    // Button 1 is the second of titles 3 and 4, so the request carries the id 4 and not the index.
    EXPECT_EQ(key::kTitleId.in(posted[0]->parameters()), 4);
    game.run(0.2f);
    EXPECT_FALSE(titleChooser().isVisible());

    titlesOffered(0, {3, 4});
    game.tap({400, 400});
    game.run(0.2f);
    EXPECT_FALSE(titleChooser().isVisible());
    EXPECT_THAT(requests(), IsEmpty());
}

}  // namespace
}  // namespace Mahjong
