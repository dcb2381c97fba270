/*
 * Checks the desktop helpers for ciphers, encodings, page text, settings files and command lines
 * against literal inputs and results. The tests share no state, and the two that need a file write
 * it to a temporary folder of their own. Bad input has to come back as a value or an error text.
 */
#include <gmock/gmock.h>

#include "desktop/command_line.h"
#include "desktop/services/gb2312.h"
#include "desktop/services/page_text.h"
#include "desktop/services/password_cipher.h"
#include "desktop/settings_file.h"
#include "support/harness/temporary_folder.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The hex key and vector in the command are the ASCII codes of 12345678 and abcdefgh. The password
// fills one eight-byte block, so padding adds a second: 16 bytes, or 24 characters of Base64.
TEST(PasswordCipherTest, IsDesCbcAndNeverFallsBackOnThePlainText) {
    // openssl enc -des-cbc -provider legacy -K 3132333435363738 -iv 6162636465666768 -base64
    EXPECT_EQ(encryptPassword("password", "12345678", "abcdefgh"), "rr0R09KdRquz60x7iYf6qj==");
    EXPECT_EQ(encryptPassword("password", "", ""), "");
    EXPECT_EQ(encryptPassword("password", "1234567", "abcdefgh"), "");
}

TEST(Gb2312Test, ConvertsBothWaysAndSurvivesBrokenText) {
    EXPECT_EQ(utf8ToGb2312("a中文"), "a\xD6\xD0\xCE\xC4");
    // GB2312 has none of these three characters, so the round trip needs a wider encoding, while
    // fitsGb2312 keeps to the narrow set.
    EXPECT_EQ(gb2312ToUtf8(utf8ToGb2312("À發🀄")), "À發🀄");
    // The literal is split because the hex escape would otherwise take the following a as another
    // digit.
    EXPECT_EQ(gb2312ToUtf8("\xD6\xD0\xFF"
                           "a\xCE"),
              "中?a?");
    EXPECT_TRUE(fitsGb2312("小明 A1"));
    EXPECT_FALSE(fitsGb2312("發"));
}

TEST(PageTextTest, KeepsTheWordsAndDropsTheRest) {
    EXPECT_THAT(paragraphsOfPage("<head><title>x</title><style>p{}</style></head><h1>标题</h1>"
                                 "<div><p>a\n <b>b</b> &amp; c<ul><li>d</ul></div>"),
                ElementsAre(Paragraph{"标题", true}, Paragraph{"a b & c"}, Paragraph{"d"}));
    EXPECT_THAT(paragraphsOfPage(""), ElementsAre());
}

TEST(SettingsFileTest, ReadsNestedKeysAndWhatItWrote) {
    const support::TemporaryFolder folder;
    const Settings expected{{"platform.address", "127.0.0.1"}, {"platform.port", "22101"}, {"channel.name", "渠道"}};
    // Nested and dotted keys come out alike, the number becomes text, and the empty minigame
    // address is left out.
    const std::string path = folder.write("a.json", R"({"platform": {"address": "127.0.0.1", "port": 22101},
                                                        "channel.name": "渠道", "minigame": {"address": ""}})");
    std::string error;
    EXPECT_EQ(readSettingsFile(path, error), expected) << error;
    ASSERT_TRUE(writeSettingsFile(path, expected));
    EXPECT_EQ(readSettingsFile(path, error), expected) << error;
}

TEST(SettingsFileTest, SaysWhatIsWrong) {
    const support::TemporaryFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1"},
        {"[1]", "JSON object"},
        {"3", "JSON object"},
        {R"({"platform": {"port": 70000}})", "platform.port must be"},
        {R"({"platform": {"address": "example.org"}})", "numeric"},
        {R"({"keys": {"passwordCipher": "short"}})", "8 bytes"},
        {R"({"web": {"defaultAddress": "file:///etc/passwd"}})", "http"},
    };
    for (const auto& [text, complaint] : cases) {
        // Fresh for each case, so that an earlier complaint cannot satisfy the check.
        std::string error;
        EXPECT_EQ(readSettingsFile(folder.write("a.json", text), error), std::nullopt) << text;
        EXPECT_THAT(error, HasSubstr(complaint));
    }
}

TEST(CommandLineTest, TakesValuesInBothFormsAndNamesTheFirstMistake) {
    const auto parse = [](const std::vector<std::string>& words) {
        return CommandLine(words, {"--a", "--n"}, {"--f"});
    };
    CommandLine good = parse({"--a=x=y", "--f", "--n", "12"});
    EXPECT_EQ(good.text("--a"), "x=y");
    EXPECT_EQ(good.number("--n", 0), 12);
    EXPECT_EQ(good.error(), "");
    // A value is checked as a number only when it is asked for, so error() has to be read after
    // the options.
    good.number("--a", 0);
    EXPECT_EQ(good.error(), "--a needs a whole number");
    EXPECT_EQ(parse({"--a"}).error(), "--a needs a value");
    EXPECT_EQ(parse({"--f=1", "--z"}).error(), "unknown option '--f=1'");
}

}  // namespace
}  // namespace desktop
