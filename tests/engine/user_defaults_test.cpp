/*
 * Checks how stored settings survive on disk: when they are saved, and what becomes of a file that
 * is damaged, cannot be written or cannot be read. `store` is the program's own instance, saved at
 * the end of a frame or by `flush`, while `other` reads the same folder afresh to show what was
 * really written. Each problem is handed out by `takeProblem`, which clears it.
 */
#include "engine/user_defaults.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/files.h"
#include "support/harness/harness.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct UserDefaultsTest : testing::Test {
    // Reads the file again at each call but returns the same object, so later uses of `other` see
    // the latest reading.
    UserDefaults& reopened() {
        other.open(folder);
        return other;
    }

    // The members below build on one another in this order: the folder's path, the file in it, and
    // the harness that opens it.
    support::TemporaryFolder parent;
    const std::string folder = parent.path() + "data/";
    const std::string file = folder + "user-defaults.txt";
    support::Harness harness{folder};
    UserDefaults& store = userDefaults();
    UserDefaults other;
};

TEST_F(UserDefaultsTest, WhatAFrameChangedIsSavedPrivatelyAtItsEnd) {
    // The length is given because the text contains a zero byte. It also has an equals sign, line
    // ends, what looks like an escape, and a byte that is not UTF-8.
    const std::string awkward("a=b%41\nend\n\0\xFF", 13);
    store.setString(awkward, awkward);
    store.setInt64("coins", 5'000'000'000);
    store.setDouble("ratio", 0.1);
    EXPECT_FALSE(reopened().contains("coins"));
    harness.step();

    EXPECT_EQ(reopened().getString(awkward), awkward);
    EXPECT_EQ(other.getInt64("coins"), 5'000'000'000);
    // Five thousand million does not fit an `int`, so the default is returned and not a truncated
    // number.
    EXPECT_EQ(other.getInt("coins", 7), 7);
    EXPECT_EQ(other.getDouble("ratio"), 0.1);
    EXPECT_EQ(other.takeProblem(), std::nullopt);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(UserDefaultsTest, ACutOffFileIsKeptAsideAndItsWholeLinesAreUsed) {
    store.setInt("a", 1);
    store.setInt("b", 123456);
    store.flush();
    std::string damaged = *files::read(file);
    // Leaves the line of "b" ending in 123 with no line end. That must not pass for a value, so
    // "b" is dropped altogether.
    damaged.resize(damaged.find("456"));
    parent.write("data/user-defaults.txt", damaged);

    store.open(folder);
    harness.step();
    EXPECT_EQ(store.takeProblem(), StoreProblem::Damaged);
    EXPECT_EQ(files::read(file + ".damaged-1"), damaged);
    EXPECT_EQ(reopened().getInt("a"), 1);
    EXPECT_FALSE(other.contains("b"));
    EXPECT_EQ(other.takeProblem(), std::nullopt);
}

TEST_F(UserDefaultsTest, AFailedSaveIsReportedOnceAndMadeGoodLater) {
    // Removes an empty folder only, which this is, as nothing has been saved yet.
    fs::remove(folder);
    store.setInt("a", 1);
    harness.step();
    EXPECT_EQ(store.takeProblem(), StoreProblem::CannotSave);
    harness.run(20);
    EXPECT_EQ(store.takeProblem(), std::nullopt);

    fs::create_directory(folder);
    // No setting is changed again: the store itself repeats the save that failed.
    harness.run(10);
    EXPECT_EQ(reopened().getInt("a"), 1);
}

TEST_F(UserDefaultsTest, AFileThatCannotBeReadIsNeverReplaced) {
    // A link to a folder stands where the file should be: it exists but cannot be read as a file,
    // so saving must leave it alone.
    fs::create_symlink(parent.path(), file);
    store.open(folder);
    store.setInt("a", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.takeProblem(), StoreProblem::Unreadable);
    EXPECT_TRUE(fs::is_symlink(file));
}

}  // namespace
}  // namespace engine
