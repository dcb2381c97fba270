/*
 * Checks the short list of logins that the client remembers, both as the list shows it and as it
 * lies in the user defaults and on disk. The cases save logins through RememberedLogins, alter the
 * stored strings or the key file behind its back, and read the slots again. The list object is
 * const and its entries live in the shared store, so a change made there shows in the next read.
 */
#include "platform/account/remembered_logins.h"

#include "engine/files.h"
#include "engine/user_defaults.h"
#include "platform/platform_fixture.h"

namespace Mahjong {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class Remembered : public PlatformTest {
protected:
    std::string names() const {
        // An empty slot adds nothing, so the string shows both the order and the number of logins
        // held.
        std::string names;
        for (int slot = 0; slot < RememberedLogins::kSlots; ++slot) names += logins.getUserInfo(slot).userName;
        return names;
    }

    const RememberedLogins logins{ELoginType::Veloran};
    engine::UserDefaults& store = engine::userDefaults();
};

TEST_F(Remembered, TheNewestThreeEachOnce) {
    // Each pair is a name to save and the list expected after it. Saving B again moves it to the
    // front, from ABC to BAC, D pushes out C, and an empty name changes nothing.
    for (const auto& [name, expected] :
         {std::pair{"C", "C"}, {"B", "BC"}, {"A", "ABC"}, {"B", "BAC"}, {"B", "BAC"}, {"D", "DBA"}, {"", "DBA"}}) {
        logins.saveLastUserInfo({name, name, name});
        EXPECT_EQ(names(), expected);
    }
    logins.deleteUserInfo(0);
    EXPECT_EQ(names(), "BA");
    EXPECT_EQ(logins.getUserInfo(1), (SUserInfo{"A", "A", "A"}));
    EXPECT_EQ(RememberedLogins(ELoginType::Sina).getUserInfo(0), SUserInfo{});
}

TEST_F(Remembered, SecretsReachTheDiskOnlyEncryptedAndOlderPlainOnesAreUpgraded) {
    store.setString("veloran_username_key0", "old");
    store.setString("veloran_userpass_key0", "plainsecret");
    EXPECT_EQ(logins.getUserInfo(0).password, "plainsecret");

    logins.saveLastUserInfo({"new", "newsecret", "sessionsecret"});
    // The flush must come before the scan, which reads the files. The three secrets share the word
    // "secret", so one search finds any of them.
    ASSERT_TRUE(store.flush());
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        EXPECT_THAT(engine::files::read(file.path().string()).value(), Not(HasSubstr("secret")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    store.open(engine::files::writableFolder());
    EXPECT_EQ(logins.getUserInfo(0), (SUserInfo{"new", "newsecret", "sessionsecret"}));
    EXPECT_EQ(logins.getUserInfo(1), (SUserInfo{"old", "plainsecret"}));
}

TEST_F(Remembered, ASecretThatDoesNotDecryptIsEmpty) {
    logins.saveLastUserInfo({"ann", "secret"});
    const std::string stored = store.getString("veloran_userpass_key0");
    const std::string cut = stored.substr(0, stored.size() - 1);
    // The last character is swapped for one that surely differs, then for "?", then dropped; the
    // final value is a mere beginning. The name survives each time.
    for (const std::string& damaged :
         {cut + (stored.back() == '0' ? "1" : "0"), cut + "?", cut, stored.substr(0, 21)}) {
        store.setString("veloran_userpass_key0", damaged);
        EXPECT_EQ(logins.getUserInfo(0), SUserInfo{"ann"}) << damaged;
    }

    store.setString("veloran_userpass_key0", stored);
    // With its key cut to one byte, ann's password is lost for good, while bob's is saved under a
    // new key.
    fs::resize_file(folder / "logins.key", 1);
    const std::string damagedKey = engine::files::read((folder / "logins.key").string()).value();
    testing::internal::CaptureStderr();
    logins.saveLastUserInfo({"bob", "other"});
    EXPECT_EQ(logins.getUserInfo(0).password, "other");
    EXPECT_EQ(logins.getUserInfo(1), SUserInfo{"ann"});
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(engine::files::read((folder / "logins.key.damaged-1").string()), damagedKey);
    EXPECT_EQ(fs::file_size(folder / "logins.key"), 32u);
    EXPECT_THAT(log, HasSubstr("logins.key is damaged (1 bytes instead of 32) and has been kept as"));
    EXPECT_THAT(log, HasSubstr("the passwords and sessions that it protected cannot be read"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;

    ASSERT_TRUE(engine::files::writeAtomically((folder / "logins.key").string(), "xx"));
    testing::internal::CaptureStderr();
    // A mere read is enough to notice the damage, and the second bad key gets its own number
    // instead of replacing the first.
    EXPECT_EQ(logins.getUserInfo(0), SUserInfo{"bob"});
    EXPECT_EQ(logins.getUserInfo(1), SUserInfo{"ann"});
    const std::string again = testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine::files::read((folder / "logins.key.damaged-2").string()), "xx");
    EXPECT_THAT(again, HasSubstr("logins.key is damaged (2 bytes instead of 32) and has been kept as"));
    EXPECT_EQ(std::ranges::count(again, '\n'), 1) << "a key damaged anew is told of anew, once: " << again;
}

}  // namespace
}  // namespace Mahjong
