/*
 * Checks how configuration text becomes typed values, and how names become file and resource
 * paths. The tree and colour tests need no engine and build their input in place. The
 * `ConfigFiles` tests use the fixture's package folder, because they read files that are written
 * while they run.
 */
#include "framework/bridge/device.h"
#include "framework/config/config_files_manager.h"
#include "framework/config/resource_paths.h"
#include "framework/config/value_strings.h"
#include "framework/framework_fixture.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using ConfigFiles = FrameworkTest;

TEST(ConfigTree, ReadsFallBackWhenTheKeyIsMissingOrDoesNotTranslate) {
    const ConfigTree tree = json(R"({'a': {'n': 7, 'half': 0.5, 'word': '7up', 'huge': 5000000000, 'blank': ''},
                                     'on': true, 'off': '0', 'x/y': {'z': '+3'}})");
    EXPECT_EQ(tree.get("a.n", -1), 7);
    EXPECT_EQ(tree.get("a.half", 0.0f), 0.5f);
    EXPECT_EQ(tree.get("a.huge", 0LL), 5'000'000'000);
    EXPECT_EQ(tree.get("x/y.z", 0), 3);
    // Each path exists with an unsuitable value, leads through a leaf or is absent. 5000000000
    // reads as a `long long` above but does not fit an `int`, so the fallback comes back, not a
    // truncated number.
    for (const char* path : {"a.half", "a.word", "a.huge", "a.blank", "a", "a.n.deeper", "nothing"}) {
        EXPECT_EQ(tree.get(path, -1), -1) << path;
    }
    // The fallbacks oppose the stored values here, so these two results can only come from the
    // tree.
    EXPECT_TRUE(tree.get("on", false));
    EXPECT_FALSE(tree.get("off", true));
    EXPECT_TRUE(tree.get("a.n", true));
    EXPECT_EQ(tree.text("a.blank", "fallback"), "");
    EXPECT_EQ(tree.point("a.blank", {1, 2}), engine::Point(1, 2));
    EXPECT_EQ(&tree.child("nothing"), &emptyPtree());
}

TEST(ConfigTree, KeepsTheOrderOfTheFileAndOutlivesItsParent) {
    // The parent is a temporary that is gone after this statement, so `list` must keep its data
    // alive by itself.
    const ConfigTree list = json("{'list': {'z': 1, 'a': 2, 'z': 3}}").child("list");
    std::vector<int> values;
    for (const ConfigTree& entry : list) values.push_back(entry.as<int>());
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
    EXPECT_EQ(list.get("z", 0), 1);
    EXPECT_TRUE(list.at(3).empty());
}

TEST(ValueStrings, ColoursAreBlackUnlessTheyHaveTheRightNumberOfParts) {
    EXPECT_EQ(colorFromString("{ 255 , 233 , 0 }"), (engine::Color{255, 233, 0}));
    // Parts wrap to a byte, 257 to 1 and -1 to 255, and an empty part counts as 0.
    EXPECT_EQ(colorFromString("{257,,-1}"), (engine::Color{1, 0, 255}));
    EXPECT_EQ(colorFromString("{red,2,3,}"), (engine::Color{0, 2, 3}));
    for (const char* text : {"", "{", "{}", "{1,2}", "1,2,3", "{1,2,3,4}"}) {
        EXPECT_EQ(colorFromString(text), engine::kBlack) << text;
    }
    EXPECT_EQ(color4BFromString("{1,2,3,4}"), (engine::Color4{1, 2, 3, 4}));
}

TEST_F(ConfigFiles, AFileIsTriedUntilItParsesAndNeverAgainAfterThat) {
    EXPECT_EQ(&configFile("folder/late"), &emptyPtree());
    writeConfiguration("folder/late", "{'version': ");
    EXPECT_EQ(&configFile("folder/late"), &emptyPtree());
    writeConfiguration("folder/late", "{'version': 1}");
    EXPECT_EQ(configFile("folder/late").get("version", 0), 1);
    // Version 1 has parsed, so this rewrite must go unseen.
    writeConfiguration("folder/late", "{'version': 2}");
    EXPECT_EQ(configFile("folder/late").get("version", 0), 1);
}

TEST_F(ConfigFiles, ResourcesResolveByKind) {
    EXPECT_EQ(pathForResource("tiles", "texture"), "resource/textures/tiles.png");
    EXPECT_EQ(pathForResource("dice", "sound"), package.path() + "resource/sound/dice.mp3");
    EXPECT_EQ(pathForResource("x", "other"), package.path() + "resource/x.");
    EXPECT_EQ(deviceSuffix(kDeviceHighResolutionPhone, {640, 1136}), "-@960x640");
    EXPECT_EQ(deviceSuffix(kDevicePad, {768, 1024}), "-ipad");
}

}  // namespace
}  // namespace Quillmere
