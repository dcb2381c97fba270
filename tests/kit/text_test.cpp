/*
 * Checks the string table, the XML parser, the text encodings and the device queries, mostly at
 * their edges: missing or broken files, null nodes, cut-off text and a shell that gives no answer.
 * The file tests write their input into a temporary folder, and the device tests put a recording
 * shell in the place of the real one. No test relies on another having run.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/files.h"
#include "kit/common/device.h"
#include "kit/common/encoding.h"
#include "kit/text/string_buffer.h"
#include "kit/text/xml_parser.h"
#include "support/harness/temporary_folder.h"
#include "support/recording_shell/recording_shell.h"

namespace xyr {
namespace {

using stringBuffer::CXyrStringBuffer;

TEST(StringTable, IsTriedUntilItLoadsAndKeepsTheFirstTextOfAKey) {
    const support::TemporaryFolder package;
    engine::files::setPackageFolder(package.path());
    CXyrStringBuffer table;
    EXPECT_EQ(table.getStringWithKey("a"), "");
    package.write("strings_cn.xml", "<r><string name='a'>");
    // The file now exists but its elements are not closed. This failure must not be remembered
    // either, since the same table has to load the whole file that is written next.
    EXPECT_EQ(table.getStringWithKey("a"), "");

    package.write("strings_cn.xml", R"(<r> <string name="a">胡 &amp; 碰</string> <other name="b">no</other>
                                           <string name="a">second</string> </r>)");
    package.write("strings_en.xml", R"(<r><string name="a">Win</string></r>)");
    // The key stands on an `other` element, and those are not entries of the table.
    EXPECT_EQ(table.getStringWithKey("b"), "");
    EXPECT_EQ(table.getStringWithKey("a"), "胡 & 碰");
    // The texts loaded for the first language must not answer for the new one, which has its own
    // file. A language without a file, such as -1 below, yields empty text.
    table.setLanguageType(CXyrStringBuffer::kEnglish);
    EXPECT_EQ(table.getStringWithKey("a"), "Win");
    table.setLanguageType(-1);
    EXPECT_EQ(table.getStringWithKey("a"), "");
}

TEST(XmlParser, ReadsNoExternalEntityAndAcceptsNullNodes) {
    using Xml = XyrXmlParser;
    const support::TemporaryFolder folder;
    // The file really exists, so an empty result below means that the entity was not followed, not
    // that its target was missing. The brackets around the entity show that the rest of the text
    // was kept.
    const std::string secret = folder.write("secret", "password");
    const auto document =
        Xml::createXmlDoc("<!DOCTYPE r [<!ENTITY e SYSTEM 'file://" + secret + "'>]><r n='12px' w='x'>[&e;]</r>");
    const Xml::Node root = Xml::getRootNode(document);
    EXPECT_EQ(Xml::getNodeContent(root), "[]");
    // A number is read as far as it goes, so "12px" gives 12, and text that has no number in front
    // gives 0.
    EXPECT_EQ(Xml::getNodeProp<int>(root, "n"), 12);
    EXPECT_EQ(Xml::getNodeProp<float>(root, "w"), 0);

    // Empty input leaves no root element. Name, content and property are joined, so all three must
    // be empty for the check to hold.
    const Xml::Node none = Xml::getRootNode(Xml::createXmlDoc(""));
    EXPECT_EQ(Xml::getNodeName(none) + Xml::getNodeContent(none) + Xml::getNodeProp(none, "n"), "");
}

TEST(Encoding, Md5MatchesTheKnownDigests) {
    EXPECT_EQ(common::md5Crypt(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(common::md5Crypt("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Encoding, UrlCodingEscapesBytesAndDropsBrokenEscapes) {
    EXPECT_EQ(common::urlEncode("a b&é"), "a+b%26%C3%A9");
    EXPECT_EQ(common::urlDecode("a+b%26%c3%A9"), "a b&\xE9");
    // The percent sign of a broken escape goes, and the characters after it stay: "%zz" gives
    // "zz", and "%4", cut short by the end, gives "4".
    EXPECT_EQ(common::urlDecode("%zz%4"), "zz4");
    EXPECT_EQ(common::urlDecode("1%"), "1");
}

TEST(Encoding, Utf8DecodingStopsAtTheEndOfItsText) {
    // Seven bytes: three for the character, one stray continuation byte, three for the character
    // again. The index therefore moves from 0 to 3 and then to 4. Without its last byte the text
    // ends at 6, where the third call must stop.
    const std::string_view text = "胡\x80胡";
    std::size_t index = 0;
    EXPECT_EQ(common::utf8_decode(text, index), U'胡');
    EXPECT_EQ(common::utf8_decode(text, index), U'?');
    const std::string_view cut = text.substr(0, text.size() - 1);
    EXPECT_EQ(common::utf8_decode(cut, index), U'?');
    EXPECT_EQ(index, cut.size());
}

TEST(DeviceFacts, WithoutTheShellsAnswerThereIsNoNetworkAndNoPlainPassword) {
    support::RecordingShell shell;
    EXPECT_FALSE(common::isWIFIEnabled());
    // An empty result keeps a caller from passing the password on unencrypted when the shell has
    // not answered.
    EXPECT_EQ(common::encryptionString("password"), "");
    shell.answer("isWIFIEnabled", 1);
    // An answer of 2 does not count as yes.
    shell.answer("is3GEnabled", 2);
    EXPECT_TRUE(common::isWIFIEnabled());
    EXPECT_FALSE(common::is3GEnabled());
}

TEST(DeviceFacts, EachQueryCallsItsShellMethod) {
    support::RecordingShell shell;
    // Each expected string is the Java method's name followed directly by its JNI signature. A
    // wrong parameter or return type therefore fails as surely as a wrong name.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { common::isWIFIEnabled(); }, "isWIFIEnabled()I"},
        {[] { common::is3GEnabled(); }, "is3GEnabled()I"},
        {[] { common::destoryWaitingIndicator(); }, "progressDismissWithDismiss()V"},
        {[] { common::createWaitingIndicator("t"); }, "progressShowWithStatus(Ljava/lang/String;)V"},
        {[] { common::encryptionString("t"); }, "returnStringDESEncrypt(Ljava/lang/String;)Ljava/lang/String;"},
        {[] { common::getIdentification(); }, "getUniqueID()Ljava/lang/String;"},
        {[] { common::convertStringFromGB2312ToUTF8("t"); }, "convertStringFromGB2312ToUTF8([B)[B"},
    };
    for (const auto& [call, method] : cases) {
        // Calls pile up in the shell, so they are cleared for each case. Otherwise `front` would
        // still be the first case's call.
        shell.forgetCalls();
        call();
        ASSERT_EQ(shell.calls().size(), 1u) << method;
        EXPECT_EQ(shell.calls().front().method.name + shell.calls().front().method.signature, method);
    }
}

}  // namespace
}  // namespace xyr
