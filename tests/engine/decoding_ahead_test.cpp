#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/failing_allocations.h"
#include "engine/files.h"
#include "engine/missing.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_store.h"
#include "support/harness/harness.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Point kMiddle{400, 240};
/// Of a picture of the whole stage, drawn at one pixel to a design point.
constexpr std::int64_t kPictureBytes = 800 * 480 * 4;
/// How many such pictures the budget holds.
constexpr int kPicturesInBudget = PictureFile::kAheadBudget / kPictureBytes;
constexpr std::int64_t kLargeBytes = 4 * kPictureBytes;
/// Of such a picture as SDL_image reads its file, which has no alpha.
constexpr std::size_t kFileBytes = 800 * 480 * 3;
constexpr std::size_t kLongPath = 200;
/// Of a copy of such a path, with its terminating null.
constexpr std::size_t kCopyOfLongPath = kLongPath + 1;

/// Begins with nothing decoded ahead, and leaves nothing.
struct NothingAhead {
    NothingAhead() { PictureFile::letGoOfUndrawn(); }
    ~NothingAhead() { PictureFile::letGoOfUndrawn(); }
};

/// Pictures of the whole stage in one colour, a sheet of one frame and one of three pages, and a damaged picture.
struct DecodingAhead : testing::Test {
    DecodingAhead() {
        stage = harness.show(make<ColorLayer>(withOpacity(kRed, kOpaque)));
        EXPECT_TRUE(harness.savePng(folder.path() + "red.png"));
        stage->setColor(kBlue);
        EXPECT_TRUE(harness.savePng(folder.path() + "blue.png"));
        EXPECT_TRUE(harness.savePng(folder.path() + "blue.2.png"));
        EXPECT_TRUE(harness.savePng(folder.path() + "blue.3.png"));
        folder.write("red.plist", frameList({{"red/all", ""}}));
        folder.write("blue.plist", frameList({{"blue/1", ""}, {"blue/2", "blue.2.png"}, {"blue/3", "blue.3.png"}}));
        folder.write("damaged.png", files::read(folder.path() + "red.png")->substr(0, 100));
        stage->removeFromParent();
        decodedAtStart = PictureFile::decodeCount();
    }
    /// Lets go of a worker that a failed test left held, before what is decoded ahead is let go of, and of failures
    /// that it left armed.
    ~DecodingAhead() override {
        letHeldAllocationsFail();
        failNoMoreAllocations();
        PictureFile::setSeamForTests(nullptr);
    }

    static std::string frameList(const std::vector<std::pair<std::string, std::string>>& frames) {
        std::string list = "<plist><dict><key>frames</key><dict>";
        for (const auto& [name, page] : frames) {
            list += std::string("<key>") + name + "</key><dict><key>page</key><string>" + page +
                    "</string><key>frame</key><string>{{0,0},{800,480}}</string></dict>";
        }
        return list + "</dict></dict></plist>";
    }

    SheetFiles sheet(const std::string& name) const {
        return {folder.path() + name + ".png", folder.path() + name + ".plist"};
    }
    Ref<Sheet> load(const std::string& name) const {
        const SheetFiles files = sheet(name);
        return loadSheet(files.imagePath, files.frameListPath);
    }

    /// Shows the frame on a stage of its own and answers the colour in its middle.
    Color drawn(const std::string& frameName) {
        const auto sprite = make<Sprite>(frameName);
        sprite->setPosition(kMiddle);
        harness.show(sprite);
        return harness.picture().colorAt(kMiddle);
    }

    /// Whether it holds within ten seconds. The workers run in real time, whatever the harness's clock says.
    static bool eventually(const std::function<bool()>& holds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!holds()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static bool decodesReach(int count) {
        return eventually([count] { return PictureFile::decodeCount() >= count; });
    }
    static bool allDecoded(const std::vector<std::string>& paths) {
        std::vector<Ref<Texture>> textures;
        for (const std::string& path : paths) textures.push_back(loadTexture(path));
        return eventually([&] { return std::ranges::all_of(textures, &Texture::hasPixelsAtHand); });
    }

    /// A red picture at two pixels to a point, which takes `kLargeBytes`.
    std::string writeLargePicture() {
        harness.show(stage);
        const std::string path = folder.path() + "large.png";
        EXPECT_TRUE(harness.savePng(path, 2));
        stage->removeFromParent();
        return path;
    }

    /// Red pictures "many.png", "many.02.png" and on, and the sheet "many" that has each for a page, "many/01" and on.
    std::vector<std::string> writeRedPictures(int count) {
        const std::string red = *files::read(folder.path() + "red.png");
        std::vector<std::pair<std::string, std::string>> frames;
        std::vector<std::string> paths;
        for (int page = 1; page <= count; ++page) {
            const std::string name = page == 1 ? "many.png" : "many." + twoDigits(page) + ".png";
            folder.write(name, red);
            frames.emplace_back("many/" + twoDigits(page), page == 1 ? "" : name);
            paths.push_back(folder.path() + name);
        }
        folder.write("many.plist", frameList(frames));
        return paths;
    }
    /// A red picture whose full path is `kLongPath` characters, ending in `mark`: a copy of the path takes an
    /// allocation of a size that nothing else here makes.
    std::string writeLongNamedPicture(char mark) const {
        const std::string name = std::string(kLongPath - folder.path().size() - 5, 'p') + mark + ".png";
        return folder.write(name, *files::read(folder.path() + "red.png"));
    }

    /// So that the frames' names sort as their numbers do.
    static std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

    NothingAhead nothingAhead;
    support::TemporaryFolder folder;
    support::Harness harness;
    Ref<ColorLayer> stage;
    int decodedAtStart = 0;
};

TEST_F(DecodingAhead, AFadesNewSceneIsDecodedByAWorkerAndDrawnWithoutDecodingAgain) {
    const Ref<Sheet> red = load("red");
    const auto coming = make<Scene>();
    const auto sprite = make<Sprite>("red/all");
    sprite->setPosition(kMiddle);
    coming->addChild(sprite);
    director().replaceScene(make<FadeTransition>(1, coming));
    harness.step();
    ASSERT_TRUE(decodesReach(decodedAtStart + 1));
    EXPECT_TRUE(red->texture()->hasPixelsAtHand());

    harness.run(1);
    EXPECT_EQ(harness.picture().colorAt(kMiddle), kRed);
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + 1);
    EXPECT_THAT(missingResources(), ElementsAre());
}

TEST_F(DecodingAhead, ForeseenPagesAreDecodedOnceAndKeptAfterTheirSheetHasGone) {
    decodeSheetsAhead({sheet("blue")});
    ASSERT_TRUE(decodesReach(decodedAtStart + 3));

    Ref<Sheet> blue = load("blue");
    for (const char* frame : {"blue/1", "blue/2", "blue/3"}) EXPECT_EQ(drawn(frame), kBlue) << frame;
    blue.reset();
    harness.show(make<Node>());
    // Its frames go with the sheet; only the pixels stay.
    EXPECT_FALSE(findFrame("blue/2"));
    EXPECT_EQ(PictureFile::unheldBytes(), 3 * kPictureBytes);

    blue = load("blue");
    EXPECT_EQ(drawn("blue/3"), kBlue);
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + 3);
    EXPECT_THAT(missingResources(), ElementsAre());
}

TEST_F(DecodingAhead, SheetsThatComeAndGoWhileWorkersDecodeStayWhole) {
    for (int round = 0; round < 20; ++round) {
        decodeSheetsAhead({sheet("blue"), sheet("red")});
        Ref<Sheet> sheets[] = {load(round % 2 ? "red" : "blue"), load("blue")};
        for (const Ref<Sheet>& held : sheets) held->texture()->decodeSoon();
        if (round % 5 == 0) {
            ASSERT_EQ(drawn("blue/2"), kBlue);
        }
    }
    const Ref<Sheet> red = load("red");
    EXPECT_EQ(drawn("red/all"), kRed);
    EXPECT_THAT(missingResources(), ElementsAre());
}

TEST_F(DecodingAhead, APictureThatCannotBeDecodedIsRecordedWhenItIsDrawn) {
    decodeAhead({folder.path() + "damaged.png"});
    ASSERT_TRUE(decodesReach(decodedAtStart + 1));
    EXPECT_THAT(missingResources(), ElementsAre());

    const auto sprite = make<Sprite>(wholeFrame(loadTexture(folder.path() + "damaged.png")));
    harness.show(sprite);
    harness.picture();
    EXPECT_THAT(missingResources(), ElementsAre(HasSubstr("damaged.png")));
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + 1);
}

TEST_F(DecodingAhead, PagesThatASheetHoldsAreDecodedAheadOnlyAsFarAsTheBudgetGoes) {
    writeRedPictures(kPicturesInBudget + 4);
    const Ref<Sheet> many = load("many");
    decodeSheetsAhead({sheet("many")});
    EXPECT_EQ(PictureFile::aheadBytes(), kPicturesInBudget * kPictureBytes);
    ASSERT_TRUE(decodesReach(decodedAtStart + kPicturesInBudget));

    // What is drawn leaves the budget; what had no room is decoded when it is drawn.
    EXPECT_EQ(drawn("many/01"), kRed);
    EXPECT_EQ(drawn("many/" + twoDigits(kPicturesInBudget + 4)), kRed);
    EXPECT_EQ(PictureFile::aheadBytes(), (kPicturesInBudget - 1) * kPictureBytes);
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + kPicturesInBudget + 1);
    EXPECT_THAT(missingResources(), ElementsAre());
}

TEST_F(DecodingAhead, WhatIsNeededSoonerTakesTheRoomOfWhatIsNeededLater) {
    const std::vector<std::string> paths = writeRedPictures(kPicturesInBudget + 5);
    const std::string& earlier = paths.back();
    const std::vector<std::string> foreseen(paths.begin(), paths.begin() + kPicturesInBudget);
    const std::vector<std::string> foreseenLater(paths.begin() + kPicturesInBudget, paths.end() - 1);
    const std::string& wanted = foreseen[kPicturesInBudget - 4];

    // A picture that an earlier screen drew gives way to any foresight, an earlier foresight to a later one, and the
    // last files of a foresight go first.
    harness.show(make<Sprite>(wholeFrame(loadTexture(earlier))));
    harness.picture();
    harness.show(make<Node>());
    decodeAhead(foreseen);
    ASSERT_TRUE(decodesReach(decodedAtStart + 1 + kPicturesInBudget));
    decodeAhead(foreseenLater);
    ASSERT_TRUE(decodesReach(decodedAtStart + 1 + kPicturesInBudget + 4));
    // What is about to be drawn comes before all foresight.
    const Ref<Texture> soon = loadTexture(wanted);
    soon->decodeSoon();
    ASSERT_TRUE(decodesReach(decodedAtStart + 1 + kPicturesInBudget + 5));

    std::vector<std::string> decoded;
    for (const std::string& path : paths) {
        if (loadTexture(path)->hasPixelsAtHand()) decoded.push_back(path);
    }
    std::vector<std::string> expected(foreseen.begin(), foreseen.end() - 5);
    expected.push_back(wanted);
    expected.insert(expected.end(), foreseenLater.begin(), foreseenLater.end());
    EXPECT_EQ(decoded, expected);
    EXPECT_EQ(PictureFile::aheadBytes(), kPicturesInBudget * kPictureBytes);
}

TEST_F(DecodingAhead, AForesightMakesRoomWithoutLettingGoOfItsOwnLaterFiles) {
    constexpr int kNew = 5;
    const std::vector<std::string> paths = writeRedPictures(kPicturesInBudget + kNew);
    const std::vector<std::string> first(paths.begin(), paths.begin() + kPicturesInBudget);
    decodeAhead(first);
    ASSERT_TRUE(decodesReach(decodedAtStart + kPicturesInBudget));

    // New files, then the last of the first foresight, which were its least needed: the new ones take the room of
    // those before them.
    std::vector<std::string> second(paths.end() - kNew, paths.end());
    second.insert(second.end(), first.end() - kNew, first.end());
    decodeAhead(second);
    ASSERT_TRUE(allDecoded(second));
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + kPicturesInBudget + kNew);

    std::vector<std::string> decoded;
    for (const std::string& path : paths) {
        if (loadTexture(path)->hasPixelsAtHand()) decoded.push_back(path);
    }
    std::vector<std::string> expected(first.begin(), first.end() - 2 * kNew);
    expected.insert(expected.end(), paths.begin() + kPicturesInBudget - kNew, paths.end());
    EXPECT_EQ(decoded, expected);
}

TEST_F(DecodingAhead, WhatAForesightLetGoOfStaysOutThoughRoomComesFreeMeanwhile) {
    // Pictures about to be drawn, a foreseen one, and a large one that a worker is decoding fill the budget.
    constexpr int kWanted = kPicturesInBudget - 5;
    const std::vector<std::string> paths = writeRedPictures(kWanted + 2);
    const std::string& later = paths[kWanted];
    const std::string& sooner = paths[kWanted + 1];
    // Held, though not drawn, so that the budget still counts it once it is let go and asked for again.
    const PictureFile laterHeld(later, kPictureBytes);
    std::vector<std::unique_ptr<PictureFile>> wanted;
    for (int i = 0; i < kWanted; ++i) {
        wanted.push_back(std::make_unique<PictureFile>(paths[i], kPictureBytes));
        wanted.back()->decodeSoon();
    }
    ASSERT_TRUE(decodesReach(decodedAtStart + kWanted));
    PictureFile::decodeAhead({{later, kPictureBytes}});
    ASSERT_TRUE(decodesReach(decodedAtStart + kWanted + 1));
    // Written before the hold, which would otherwise catch this thread's own allocation of its pixels.
    const std::string largePath = writeLargePicture();
    holdAllocationsThenFail(kLargeBytes, 1);
    PictureFile::decodeAhead({{largePath, kLargeBytes}});
    ASSERT_TRUE(allocationsAreHeld(1));

    // The sooner file takes the room of the later one, and then the large one's decode fails, which frees its room.
    PictureFile::setSeamForTests([released = false](PictureFile::Seam seam) mutable {
        if (seam != PictureFile::Seam::BeforeQueueing || std::exchange(released, true)) return;
        letHeldAllocationsFail();
        EXPECT_TRUE(eventually([] { return PictureFile::aheadBytes() == kWanted * kPictureBytes; }));
    });
    PictureFile::decodeAhead({{sooner, kPictureBytes}, {later, kPictureBytes}});
    PictureFile::setSeamForTests(nullptr);
    EXPECT_EQ(PictureFile::aheadBytes(), (kWanted + 1) * kPictureBytes);
    EXPECT_TRUE(decodesReach(decodedAtStart + kWanted + 2));
}

TEST_F(DecodingAhead, AForeseenPictureThatIsHurriedAsAWorkerBeginsItIsDecodedOnce) {
    // More pictures than there are workers, which hold every worker while the large picture waits behind them.
    constexpr int kHolding = 8;
    std::vector<PictureFile::Foreseen> files;
    for (const std::string& path : writeRedPictures(kHolding)) files.push_back({path, kPictureBytes});
    const std::string largePath = writeLargePicture();
    files.push_back({largePath, kLargeBytes});
    const PictureFile large(largePath, kLargeBytes);
    holdAllocationsThenFail(kPictureBytes, kHolding);
    PictureFile::decodeAhead(files);

    // As it is hurried, the workers go on, and one of them decodes it before it is handed to them again.
    PictureFile::setSeamForTests([this](PictureFile::Seam seam) {
        if (seam != PictureFile::Seam::BeforeQueueing) return;
        letHeldAllocationsFail();
        EXPECT_TRUE(decodesReach(decodedAtStart + 1));
    });
    large.decodeSoon();
    PictureFile::setSeamForTests(nullptr);
    EXPECT_TRUE(large.pixels());
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + 1);
    EXPECT_THAT(missingResources(), ElementsAre());
}

TEST_F(DecodingAhead, ADrawThatWaitsForAWorkerWhoseDecodeFailsDecodesThePictureItself) {
    // A worker is held in its decode, which runs out of memory once the draw waits for it.
    const std::string path = folder.path() + "red.png";
    holdAllocationsThenFail(kPictureBytes, 1);
    PictureFile::decodeAhead({{path, kPictureBytes}});
    ASSERT_TRUE(allocationsAreHeld(1));
    PictureFile::setSeamForTests([](PictureFile::Seam seam) {
        if (seam == PictureFile::Seam::BeforeWaiting) letHeldAllocationsFail();
    });

    // Drawn on a thread of its own, the engine's while it draws, so that a draw that waits for ever fails the test
    // and does not hang it.
    const auto red = std::make_shared<PictureFile>(path, kPictureBytes);
    const auto drawn = std::make_shared<std::promise<bool>>();
    std::future<bool> wasDrawn = drawn->get_future();
    std::thread drawing([red, drawn] { drawn->set_value(red->pixels() != nullptr); });
    const bool ended = wasDrawn.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    ended ? drawing.join() : drawing.detach();
    PictureFile::setSeamForTests(nullptr);
    ASSERT_TRUE(ended) << "the draw still waits for the worker";
    EXPECT_TRUE(wasDrawn.get());
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + 1);
    EXPECT_THAT(missingResources(), ElementsAre());
}

TEST_F(DecodingAhead, ADecodeThatRunsOutOfMemoryIsTriedAgainWhenItIsDrawn) {
    // The store's pixels come by mapping memory, the file's as SDL_image reads it by SDL's own allocator.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"SDL's", [] { failSdlAllocations(kFileBytes, 1); }},
        {"the store's", [] { failAllocations(kPictureBytes, 1); }},
    };
    for (const auto& [whose, fail] : failures) {
        SCOPED_TRACE(std::string("out of ") + whose + " memory");
        const int decodedBefore = PictureFile::decodeCount();
        Ref<Sheet> red = load("red");
        // On a worker: the engine's thread decodes it when it draws it.
        fail();
        decodeSheetsAhead({sheet("red")});
        ASSERT_TRUE(eventually([] { return allocationsLeftToFail() == 0; }));
        EXPECT_EQ(drawn("red/all"), kRed);
        EXPECT_EQ(PictureFile::decodeCount(), decodedBefore + 1);
        red.reset();
        harness.show(make<Node>());
        PictureFile::letGoOfUndrawn();
    }
    EXPECT_THAT(missingResources(), ElementsAre());
}

TEST_F(DecodingAhead, ADecodeThatRunsOutOfMemoryOnTheEnginesThreadDrawsNothingAndIsRecorded) {
    failAllocations(kPictureBytes, 1);
    Ref<Sheet> red = load("red");
    EXPECT_NE(drawn("red/all"), kRed);
    EXPECT_EQ(allocationsLeftToFail(), 0);
    EXPECT_THAT(missingResources(), ElementsAre(HasSubstr("red.png")));

    // The next texture of the file decodes it again.
    red.reset();
    harness.show(make<Node>());
    red = load("red");
    EXPECT_EQ(drawn("red/all"), kRed);
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + 1);
}

TEST_F(DecodingAhead, ADecodeWhoseCountRunsOutOfMemoryLosesTheCountAndNotThePicture) {
    ASSERT_TRUE(PictureFile::isDecodingAhead());
    for (const bool onAWorker : {true, false}) {
        SCOPED_TRACE(onAWorker ? "decoded on a worker" : "decoded on the engine's thread");
        const int decodedBefore = PictureFile::decodeCount();
        const std::string path = writeLongNamedPicture(onAWorker ? 'w' : 'e');
        const PictureFile red(path, kPictureBytes);
        // The first count of a file files its path.
        failAllocations(kCopyOfLongPath, 1);
        std::shared_ptr<const Bitmap> pixels;
        if (onAWorker) {
            red.decodeSoon();
            ASSERT_TRUE(eventually([&] { return red.isDecoded(); }));
        }
        EXPECT_NO_THROW(pixels = red.pixels());
        ASSERT_EQ(allocationsLeftToFail(), 0);
        EXPECT_TRUE(pixels);
        EXPECT_EQ(PictureFile::decodeCount(), decodedBefore + 1);
        EXPECT_FALSE(PictureFile::decodesOfEachFile().contains(path)) << "the count did not run out of memory";
    }
    EXPECT_THAT(missingResources(), ElementsAre());
}

TEST_F(DecodingAhead, RunningOutOfMemoryAsAPictureIsFiledOrLetGoOfLeavesTheStoreWhole) {
    const std::string path = writeLongNamedPicture('f');
    // Making a picture copies its path three times, as it is passed, for its entry and for its key, and any of the
    // copies may fail.
    for (const int spared : {0, 1, 2}) {
        failAllocations(kCopyOfLongPath, 1, spared);
        EXPECT_THROW(std::make_unique<PictureFile>(path, kPictureBytes), std::bad_alloc) << spared << " spared";
        ASSERT_EQ(allocationsLeftToFail(), 0);
        // Which walks through every entry.
        EXPECT_EQ(PictureFile::aheadBytes(), 0);
    }
    // A picture that nothing drew is let go of as its last texture ends, which may be while memory runs out.
    auto red = std::make_unique<PictureFile>(path, kPictureBytes);
    failAllocations(kCopyOfLongPath, 1);
    red.reset();
    failAllocations(kCopyOfLongPath, 0);
    EXPECT_EQ(PictureFile::aheadBytes(), 0);
    EXPECT_TRUE(std::make_unique<PictureFile>(path, kPictureBytes)->pixels());

    // One that was drawn is kept as its last texture ends, and when what is kept fills the budget, making room for it
    // lists what could go.
    PictureFile::letGoOfUndrawn();
    std::vector<std::unique_ptr<PictureFile>> shown;
    for (const std::string& page : writeRedPictures(kPicturesInBudget + 1)) {
        shown.push_back(std::make_unique<PictureFile>(page, kPictureBytes));
        ASSERT_TRUE(shown.back()->pixels());
    }
    failAllocations(sizeof(void*), 1);
    shown.clear();
    EXPECT_EQ(allocationsLeftToFail(), 0);
    EXPECT_EQ(PictureFile::aheadBytes(), kPicturesInBudget * kPictureBytes) << "the last is let go of";
    EXPECT_THAT(missingResources(), ElementsAre());
}

TEST_F(DecodingAhead, PicturesThatAppearInOneFrameAreDecodedByTheWorkersAtOnceAndLetNothingGo) {
    // A foresight that fills the budget.
    decodeAhead(writeRedPictures(kPicturesInBudget));
    ASSERT_TRUE(decodesReach(decodedAtStart + kPicturesInBudget));
    const Ref<Sheet> red = load("red");
    const Ref<Sheet> blue = load("blue");
    const auto both = make<Node>();
    for (const char* frame : {"red/all", "blue/1"}) {
        const auto sprite = make<Sprite>(frame);
        sprite->setPosition(kMiddle);
        both->addChild(sprite);
    }
    harness.show(both);
    // Before the first is decoded as it is drawn, the second has been handed to the workers, and one decodes it.
    bool first = true;
    PictureFile::setSeamForTests([&](PictureFile::Seam seam) {
        if (seam != PictureFile::Seam::BeforeDecodingHere || !std::exchange(first, false)) return;
        EXPECT_TRUE(eventually([&] { return blue->texture()->hasPixelsAtHand(); })) << "no worker had the second";
    });
    const int decodedWhileDrawing = PictureFile::decodesWhileDrawing();
    EXPECT_EQ(harness.picture().colorAt(kMiddle), kBlue);
    PictureFile::setSeamForTests(nullptr);
    EXPECT_FALSE(first) << "the first was not decoded as it was drawn";
    EXPECT_LE(PictureFile::decodesWhileDrawing() - decodedWhileDrawing, 1);
    // The picture handed to a worker was as good as drawn, and took no room from the foresight.
    EXPECT_EQ(PictureFile::aheadBytes(), kPicturesInBudget * kPictureBytes);
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + kPicturesInBudget + 2);
    EXPECT_THAT(missingResources(), ElementsAre());
}

/// Puts a scene of the red sheet on the stage as it launches.
struct RedApplication : Application {
    bool onLaunch() override {
        const auto scene = make<Scene>();
        scene->addChild(make<Sprite>("red/all"));
        director().replaceScene(scene);
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}
};

TEST_F(DecodingAhead, LaunchingMakesTheFirstScenesPictures) {
    const Ref<Sheet> red = load("red");
    ASSERT_TRUE(director().launch(std::make_unique<RedApplication>()));
    EXPECT_TRUE(red->texture()->hasPixelsAtHand());
    EXPECT_EQ(PictureFile::decodeCount(), decodedAtStart + 1);
}

}  // namespace
}  // namespace engine
