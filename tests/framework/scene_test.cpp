/*
 * Drives scenes and dialogs from small configurations that the cases write themselves. The main
 * fixture writes them first, then sets up the scene flow and lets home settle for a second, since
 * creating a scene by name builds on both. Cases navigate, open dialogs and tap, then compare the
 * recorded events or the state of home. The last fixture writes picture sheets instead and watches
 * which pictures are decoded before they are drawn.
 */
#include "framework/ui/scene.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/files.h"
#include "engine/missing.h"
#include "engine/render/picture_store.h"
#include "engine/texture.h"
#include "framework/framework_fixture.h"
#include "framework/runtime/format_text.h"

namespace Quillmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LingeringDialog : public Dialog {
    bool isDelayDialog() const override { return true; }
};
// Lets the lingering configuration below name this class in its 'class' entry.
REGISTER_CLASS(LingeringDialog);

class Scenes : public FrameworkTest {
protected:
    Scenes() {
        writeConfiguration("home", R"({'class': 'Scene', 'textures': ['test'],
            'dialogs': {'modal': 'modal', 'lingering': 'lingering', 'placed': 'placed', 'bare': 'bare',
                        'plainLayer': 'plainLayer', 'lost': 'absent'},
            'buttons': [[)" + button("beneath", "'position': '{700,400}'") +
                                       "," + button("exposed", "'position': '{700,50}'") + "]]}");
        // The opening spans x 650 to 800 and y 0 to 100. The button exposed at (700,50) lies in
        // it, beneath at (700,400) does not.
        writeConfiguration("modal", R"({'class': 'Dialog', 'properties': {'regionOut': ['{{650,0},{150,100}}']},
            'buttons': [[)" + button("close") +
                                        "]], 'layers': [{'name': 'page', 'buttons': [[" +
                                        button("buy", "'position': '{200,100}'") + "]]}]}");
        writeConfiguration("lingering", R"({'class': 'LingeringDialog',
            'properties': {'region': '{{200,100},{400,280}}', 'autoCloseWhenTouchOutside': true}})");
        writeConfiguration("placed", R"({'class': 'Dialog', 'properties': {'position': '{100,0}',
            'region': '{{200,100},{400,280}}', 'autoCloseWhenTouchOutside': true}})");
        writeConfiguration("bare", "{'class': 'Dialog', 'properties': {'useBackColor': false}}");
        writeConfiguration("plainLayer", "{'class': 'Layer'}");
        Scene::initializeSceneWorkFlow(json(R"({'sceneFlow': {
            'home': {'configuration': 'home', 'navigation': {'nextScenes': [
                {'name': 'lobby', 'effect': {'type': 'fade'}, 'effect/parameters': {'time': 1}},
                {'name': 'lobby', 'effect': {'type': 'flip'}}, {'name': 'noScene'}, {'name': 'unknown'}]}},
            'lobby': {'class': 'Scene', 'navigation': {'previousScene': [{'name': 'home'}]},
                      'delayLoad': {'objects': [{'type': 'label', 'name': 'late'}]}},
            'noScene': {'textures': ['test']}}})"));
        engine::director().replaceScene(Scene::sceneWithName("home"));
        harness.run(1);
        home = Scene::currentScene();
        for (const char* tag : {"beneath", "exposed"}) home->onButton(tag, [this, tag] { events.push_back(tag); });
    }

    engine::Ref<Scene> home;
};

TEST(SceneFit, FillsOneAxisAndCentresOnTheOther) {
    // With a design size of 800 by 480 the height is the limit: 480 / 640 = 0.75. The width
    // becomes 720, and the remaining 80 is halved to 40. For 1600x480 the width is the limit at
    // 0.5; the height becomes 240, which leaves 120 on each side.
    EXPECT_FLOAT_EQ(fitScene("960X640", engine::kDesignSize).scale, 0.75f);
    EXPECT_EQ(fitScene("960x640", engine::kDesignSize).offset, engine::Point(40, 0));
    EXPECT_EQ(fitScene("1600x480", engine::kDesignSize).offset, engine::Point(0, 120));
    for (const char* text : {"", "960", "960x", "0x0"}) EXPECT_EQ(fitScene(text, engine::kDesignSize).scale, 1);
}

TEST_F(Scenes, AFadeHandsOverToTheNextSceneAndBack) {
    home->navigateToNextScene(0);
    // The lobby names no textures. That is reported, but the navigation goes on.
    EXPECT_THAT(shell.last("progressDismissWithError").text(0), HasSubstr("lobby not find textures"));
    // Three quarters into the one-second fade the lobby is already the current scene while home
    // still runs. The delayed object appears only once the fade is over.
    harness.run(0.75f);
    const engine::Ref<Scene> lobby = Scene::currentScene();
    EXPECT_EQ(lobby->previousSceneName(), "home");
    EXPECT_TRUE(home->isRunning());
    EXPECT_FALSE(lobby->objectByName("late"));

    harness.run(0.5f);
    EXPECT_FALSE(home->isRunning());
    EXPECT_EQ(Scene::currentScene(), lobby.get());
    EXPECT_TRUE(lobby->objectByName("late"));

    lobby->navigateBack(0);
    harness.step();
    EXPECT_EQ(Scene::currentScene()->sceneName(), "home");
}

TEST_F(Scenes, AFaultyNavigationDoesNothing) {
    // Indices -1 and 4 lie outside the list. Entry 1 asks for the effect 'flip', entry 2 leads to
    // a scene without a class, and entry 3 names a scene that the flow lacks.
    for (const int index : {-1, 1, 2, 3, 4}) {
        home->navigateToNextScene(index);
        EXPECT_FALSE(engine::director().isChangingScene()) << index;
    }
}

TEST_F(Scenes, WhatIsNoDialogIsRefusedAndLeavesNothingBehind) {
    // Counted beforehand, so that a refused layer left among the children would show.
    const std::size_t children = home->children().size();
    // Settling looked ahead at every dialog; one whose file is missing counts only once it is asked for.
    EXPECT_THAT(engine::missingResources(), Not(Contains("configuration: absent")));
    // The first is a Layer and no Dialog, the second has no configuration file, and the third is
    // not among home's dialogs.
    for (const char* name : {"plainLayer", "lost", "unlisted"}) EXPECT_FALSE(home->showDialog(name)) << name;
    EXPECT_THAT(engine::missingResources(), Contains("configuration: absent"));
    EXPECT_FALSE(home->isDialogShowing());
    EXPECT_EQ(home->children().size(), children);
}

TEST_F(Scenes, OneDialogShowsAtATime) {
    EXPECT_TRUE(home->showDialog("modal"));
    const engine::Ref<Dialog> first = home->currentDialog();
    EXPECT_EQ(first->zOrder(), Dialog::kZOrder);
    EXPECT_FALSE(home->showDialog("lingering"));
    // This form of the call replaces the open dialog, where the plain one above is refused.
    EXPECT_TRUE(home->showDialog("lingering", 0, false, 0));
    EXPECT_EQ(home->currentDialogName(), "lingering");
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(Scenes, ADialogTakesEveryTouchButThoseOnItsButtonsAndItsOpenings) {
    home->showDialog("modal", [this](const std::string& dialog, const std::string& tag) {
        events.push_back(dialog + "/" + tag);
        // The handler passes the tag on itself, as the tap on close must still shut the dialog.
        home->onDialogHandle(dialog, tag);
    });
    // tap() is true even for a touch that the dialog swallows, so the events decide. The first
    // beneath is lost; the last one arrives because close came before it.
    for (const char* tag : {"beneath", "exposed", "buy", "close", "beneath"}) EXPECT_TRUE(harness.tap(tag)) << tag;
    EXPECT_THAT(events, ElementsAre("exposed", "modal/buy", "modal/close", "beneath"));
}

TEST_F(Scenes, ADelayDialogLingersAfterATouchOutside) {
    home->showDialog("lingering");
    // A weak reference, since an owning one would keep the dialog alive past its lingering.
    const engine::Weak<Dialog> dialog = home->currentDialog();
    harness.tap(engine::Point(400, 240));
    EXPECT_TRUE(home->isDialogShowing());
    // Home counts the dialog as closed at once, though the object goes only between 0.4 and 0.7
    // seconds later.
    harness.tap(engine::Point(10, 10));
    EXPECT_FALSE(home->isDialogShowing());
    harness.run(0.4f);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible() && dialog->isRunning());
    harness.run(0.3f);
    EXPECT_FALSE(dialog);
}

TEST_F(Scenes, AMovedDialogDimsTheWholeSceneAndMovesItsRegionTwice) {
    const auto backdropOf = [this] {
        const auto& children = home->currentDialog()->children();
        const auto found = std::ranges::find_if(
            children, [](const auto& child) { return dynamic_cast<engine::ColorLayer*>(child.get()) != nullptr; });
        return found == children.end() ? nullptr : found->get();
    };
    home->showDialog("bare");
    EXPECT_EQ(backdropOf(), nullptr);
    home->closeCurrentDialog();

    home->showDialog("placed");
    engine::Node* backdrop = backdropOf();
    ASSERT_TRUE(backdrop);
    // The dialog stands at x = 100, so -100 brings the backdrop back to the scene's left edge.
    EXPECT_EQ(backdrop->position(), engine::Point(-100, 0));
    EXPECT_EQ(backdrop->opacity(), 0);
    harness.run(0.6f);
    EXPECT_EQ(backdrop->opacity(), 100);

    // The region counts from the dialog's own corner, and again from its position: here from x = 300 in the dialog.
    harness.tap(engine::Point(450, 240));
    EXPECT_TRUE(home->isDialogShowing());
    // Moved twice, the region starts at 200 + 100 + 100 = 400 in the scene. 350 is outside it, but
    // would be inside if the region moved once and started at 300.
    harness.tap(engine::Point(350, 240));
    EXPECT_FALSE(home->isDialogShowing());
}

/// Begins and ends with nothing decoded ahead.
class DecodingAheadOfAScene : public FrameworkTest {
protected:
    DecodingAheadOfAScene() { engine::PictureFile::letGoOfUndrawn(); }
    ~DecodingAheadOfAScene() override { engine::PictureFile::letGoOfUndrawn(); }

    /// A sheet of that many pages, each a picture of the whole stage.
    void writeSheet(const std::string& name, int pages) const {
        const std::string picture = *engine::files::read(package.path() + "resource/textures/test.png");
        std::string frames;
        for (int page = 1; page <= pages; ++page) {
            // For "pages" the first file is pages.png and the second pages.2.png. In the list
            // below an empty page text stands for the first.
            const std::string file = page == 1 ? name + ".png" : formatText("%1%.%2%.png", name, page);
            package.write("resource/textures/" + file, picture);
            frames += formatText(
                "<key>%1%/%2%</key><dict><key>page</key><string>%3%</string><key>frame</key>"
                "<string>{{0,0},{80,80}}</string></dict>",
                name, page, page == 1 ? std::string() : file);
        }
        package.write("resource/textures/" + name + ".plist",
                      "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    }
};

TEST_F(DecodingAheadOfAScene, ASettledScenesDialogsAreDecodedBeforeThePagesItHasNotShown) {
    constexpr std::int64_t kPictureBytes = 800 * 480 * 4;
    // More pages than the budget holds, so if they were decoded first they would leave no room for
    // the shop.
    writeSheet("pages", static_cast<int>(engine::PictureFile::kAheadBudget / kPictureBytes) + 2);
    writeSheet("shop", 1);
    writeConfiguration("crowded", "{'class': 'Scene', 'textures': ['pages'], 'dialogs': {'shop': 'shop'}}");
    writeConfiguration("shop", "{'class': 'Dialog', 'textures': ['shop']}");
    Scene::initializeSceneWorkFlow(json("{'sceneFlow': {'crowded': {'configuration': 'crowded'}}}"));
    engine::director().replaceScene(Scene::sceneWithName("crowded"));
    harness.step();

    const engine::Ref<engine::Texture> shop = engine::loadTexture(package.path() + "resource/textures/shop.png");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // No frame is run here: the decoding goes on by itself, and the deadline keeps a failure from
    // hanging the test.
    while (!shop->hasPixelsAtHand() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(shop->hasPixelsAtHand());
    EXPECT_LE(engine::PictureFile::aheadBytes(), engine::PictureFile::kAheadBudget);
}

}  // namespace
}  // namespace Quillmere
