// The saved game under a process that is killed and in a folder that fails.

#include <csignal>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/files.h"
#include "engine/user_defaults.h"
#include "framework/bridge/profile_keys.h"
#include "kit/text/string_buffer.h"
#include "support/table/deals.h"
#include "support/table/table_player.h"

namespace {

namespace fs = std::filesystem;
namespace profileKey = Quillmere::profileKey;
using engine::userDefaults;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr char kStore[] = "user-defaults.txt";
constexpr uid_t kNobody = 65534;

/// While it lives no file grows beyond its first few bytes: the write that would raises SIGXFSZ, and then fails.
class FullDisk {
public:
    // By default SIGXFSZ ends the process. Ignoring it lets the write fail with an error instead,
    // as on a disk that is full.
    explicit FullDisk(void (*onOverflow)(int) = SIG_IGN) {
        std::signal(SIGXFSZ, onOverflow);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. With the hard one left as it was, the destructor may
        // raise the limit again without privileges.
        const rlimit little{kBytesLeft, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &little);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    static constexpr rlim_t kBytesLeft = 40;
    rlimit before_{};
};

struct SavedGame : testing::Test {
    SavedGame() {
        game.createPlayer();
        userDefaults().flush();
        saved = onDisk();
    }

    // Reads the file itself and not the store in memory, so it shows what a new process would
    // find. A missing file reads as empty.
    std::string onDisk() const { return engine::files::read(folder + kStore).value_or(""); }

    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        return names;
    }

    bool isToldOnHomePage(const char* key) {
        return game.waitForScene("homePage") && game.waitForText(xyr::localized(key, folder), 1);
    }

    // The new value stays in memory even when the answer is false, that is, when it could not be
    // written.
    static bool saveCoins(int coins) {
        userDefaults().setInt(profileKey::kScores, coins);
        return userDefaults().flush();
    }

    support::Game game;
    const std::string folder = engine::files::writableFolder();
    std::string saved;
};

TEST_F(SavedGame, SurvivesKillsInTheMiddleOfSavingAndNoLitterPilesUp) {
    const auto dieWhileSaving = [] {
        const FullDisk disk([](int) { std::raise(SIGKILL); });
        saveCoins(1);
    };
    // EXPECT_EXIT runs the statement in a child process, so neither the kill nor the file limit
    // nor the changed coins reach this one.
    for (int kills = 0; kills < 3; ++kills) EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(onDisk(), saved);
    // The store and one unfinished file: three kills leave no more litter than one, and the next
    // save that succeeds clears it away.
    EXPECT_EQ(fileNames().size(), 2u);

    EXPECT_TRUE(saveCoins(2));
    EXPECT_THAT(fileNames(), ElementsAre(kStore));
}

TEST_F(SavedGame, GoesFromBeforeARoundToAfterItInOneStep) {
    support::TablePlayer player(game);
    ASSERT_TRUE(player.sitDown());
    std::set<std::string> states{onDisk()};
    // Gathers each different content that the file has at a frame. A round saved in parts would
    // add a third to the two expected.
    game.setFrameHook([&] { states.insert(onDisk()); });
    const bool played = player.startRound(support::deals::kReadyHand) && player.discard("1m") && player.playToResult();
    game.run(10);
    // The hook refers to the local `states`, so it is taken off before the ASSERT below can leave
    // the test.
    game.setFrameHook(nullptr);

    ASSERT_TRUE(played);
    EXPECT_EQ(states.size(), 2u);
    EXPECT_THAT(onDisk(),
                testing::AllOf(testing::HasSubstr("localPlayer.winCount=1\n"),
                               testing::HasSubstr("localPlayer.playTimes=1\n"), testing::HasSubstr(".loseCount=1\n")));
}

TEST_F(SavedGame, IsKeptOnAFullDiskAndCatchesUpAfterwards) {
    bool told = false;
    {
        const FullDisk disk;
        saveCoins(7);
        told = game.launch() && isToldOnHomePage("storeCannotSave");
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(onDisk(), saved);
    EXPECT_THAT(fileNames(), ElementsAre(kStore));
    // No value is set again here: the coins refused earlier are written by the running game once
    // there is room.
    game.run(10);
    EXPECT_THAT(onDisk(), testing::HasSubstr("localPlayer.scores=7\n"));
}

TEST_F(SavedGame, IsKeptInAReadOnlyFolder) {
    ASSERT_TRUE(game.launch());
    saved = onDisk();
    // Without this permission no file can be created in the folder or renamed into it.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    // Permissions do not bind root.
    const uid_t user = geteuid();
    // Root hands the folder to another user and becomes that user in effect only, which lets
    // seteuid() below return to root.
    if (user == 0 && (chown(folder.c_str(), kNobody, kNobody) != 0 || seteuid(kNobody) != 0)) GTEST_SKIP();
    EXPECT_FALSE(saveCoins(7));
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder, fs::perms::owner_all);

    EXPECT_EQ(onDisk(), saved);
    EXPECT_TRUE(isToldOnHomePage("storeCannotSave"));
}

TEST_F(SavedGame, IsCopiedOnceWhenDamagedAndNotTouchedWhileThereIsNoRoomForTheCopy) {
    // Cutting off the last two bytes stands for a file that was not written to its end.
    fs::resize_file(folder + kStore, saved.size() - 2);
    const std::string damaged = onDisk();
    {
        const FullDisk disk;
        userDefaults().open(folder);
    }
    // There is room again, but the damaged file has no copy yet, so saving over it would lose what
    // it still holds.
    EXPECT_FALSE(saveCoins(7));
    EXPECT_EQ(onDisk(), damaged);

    // The first of these starts is killed before it has saved.
    userDefaults().open(folder);
    // Opening the same damaged file again must not make a second copy, so ".damaged-1" stays the
    // only one.
    userDefaults().open(folder);
    EXPECT_TRUE(game.launch() && isToldOnHomePage("storeDamaged"));
    const std::string copy = std::string(kStore) + ".damaged-1";
    EXPECT_THAT(fileNames(), UnorderedElementsAre(kStore, copy));
    EXPECT_EQ(engine::files::read(folder + copy), damaged);
    EXPECT_EQ(userDefaults().getString(profileKey::kRoleName), "小明");
}

}  // namespace
