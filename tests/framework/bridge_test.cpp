#include "framework/bridge/device.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_text.h"
#include "framework/bridge/shell_views.h"
#include "framework/framework_fixture.h"
#include "framework/widgets/web_view_layer.h"
#include "shell/settings.h"

namespace Quillmere {
namespace {

using namespace std::string_literals;
using shell::Bytes;
using testing::ElementsAre;
using testing::IsEmpty;

class Bridge : public FrameworkTest {
protected:
    // Each box's callbacks hold their own copy of the question, as they run long after this
    // function has returned.
    void ask(const std::string& question) {
        showMessageBoxWithCompletion(
            "Tip", question, "Yes", "No", [=, this] { events.push_back(question + " yes"); },
            [=, this] { events.push_back(question + " no"); });
    }

    // Reports a button by its title, as the shell does, then steps a frame so that what follows
    // from it has happened when this returns.
    void press(const std::string& title) {
        jniMessageBoxHelper::getMessageBoxeHelper().notify(title);
        harness.step();
    }
};

// JNI finds a method by its exact name and signature, so even odd spellings such as
// "showLoginDailog" are part of the contract. Some texts travel as a `String`, others as a byte
// array, and a flag as an `int`.
TEST_F(Bridge, CallsCarryTheSignaturesThatAJavaShellDeclares) {
    progressDismissWithErrorAfterDelay("text", 2);
    initWebViewParam(1, 2, 3, 4, "", true, "view");
    // With one button the method is another one, with "Yes" at the end of its name and three texts
    // where the box with two buttons has four.
    showMessageBoxWithCompletion("Tip", "text", "OK");
    showMobileCharge();
    getUMengOnlineParam("key");
    retStringToLength("text");
    press("OK");

    std::vector<std::string> methods;
    for (const support::ShellCall& call : shell.calls()) methods.push_back(call.method.name + call.method.signature);
    EXPECT_THAT(
        methods,
        ElementsAre("progressDismissWithErrorAfterDelay(Ljava/lang/String;D)V", "initWebViewParam(FFFFI[B[B)V",
                    "showMessageBoxWithCompletionYes(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                    "showLoginDailog(I)V", "getUMengOnlineParam(Ljava/lang/String;)[B", "retStringToLength([B)I"));
}

TEST_F(Bridge, EveryWrapperCallsItsMethodAndWithoutItAnswersNeutrally) {
    const auto text = [](const std::string& answer) { return answer; };
    const auto yesOrNo = [](bool answer) { return std::string(answer ? "yes" : "no"); };
    // Each row holds a call, the name and signature it must produce, run together, and its result
    // when the shell has nothing to say. Calls that return nothing yield an empty text through the
    // comma operator.
    const struct {
        std::function<std::string()> call;
        std::string method;
        std::string neutral;
    } cases[] = {
        {[] { return progressShowWithStatus("t"), ""; }, "progressShowWithStatus(Ljava/lang/String;)V", ""},
        {[] { return progressShowWithStatusmaskType("t"), ""; }, "progressShowWithStatusmaskType(Ljava/lang/String;)V",
         ""},
        {[] { return progressSetStatus("t"), ""; }, "progressSetStatus(Ljava/lang/String;)V", ""},
        {[] { return progressDismissWithSuccess("t"), ""; }, "progressDismissWithSuccess(Ljava/lang/String;)V", ""},
        {[] { return progressDismissWithError("t"), ""; }, "progressDismissWithError(Ljava/lang/String;)V", ""},
        {[] { return progressDismissWithSuccessAfterDelay("t", 1), ""; },
         "progressDismissWithSuccessAfterDelay(Ljava/lang/String;D)V", ""},
        {[] { return progressDismissWithDismiss(), ""; }, "progressDismissWithDismiss()V", ""},
        {[] { return showMessageBoxWithCompletion("t", "m", "y", "n", nullptr, nullptr), ""; },
         "showMessageBoxWithCompletion(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", ""},
        {[] { return initWebView("v"), ""; }, "showWebView([B)V", ""},
        {[] { return setWebViewVisible(true, "v"), ""; }, "setWebViewVisible(I[B)V", ""},
        {[] { return setWHAndPosition(1, 2, 3, 4, "v"), ""; }, "setWHAndPosition(FFFF[B)V", ""},
        {[] { return openURL("", "v"), ""; }, "openURL([B[B)V", ""},
        {[] { return stopActivityAction("v"), ""; }, "stopActivityAction([B)V", ""},
        {[] { return onBackbuttonClick("v"), ""; }, "onBackWebViewBT([B)V", ""},
        {[] { return onCloseWebView("v"), ""; }, "onCloseWebView([B)V", ""},
        {[] { return sendSMS("t"), ""; }, "sendSMS([B)V", ""},
        {[] { return sendMail("t", "c"), ""; }, "sendMail([B[B)V", ""},
        {[&] { return yesOrNo(canSendSMS()); }, "canSendSMS()I", "no"},
        {[&] { return yesOrNo(canSendMail()); }, "canSendMail()I", "no"},
        {[&] { return yesOrNo(isKQCard()); }, "isKQCard()I", "no"},
        {[&] { return yesOrNo(isVBCard()); }, "isVBCard()I", "no"},
        {[&] { return yesOrNo(isZRCard()); }, "isZRCard()I", "no"},
        {[&] { return text(getMobileNum()); }, "getMobileNum()[B", ""},
        {[&] { return text(getMobileIMSI()); }, "getMobileIMSI()[B", ""},
        {[&] { return text(getPackageName()); }, "getPackageName()[B", ""},
        {[&] { return text(getChannelName()); }, "getChannel()[B", "xyran"},
        {[&] { return text(convertStringFromUTF8ToGB2312("t")); }, "convertStringFromUTF8ToGB2312([B)[B", ""},
        {[] { return std::to_string(retStringToLength("t")); }, "retStringToLength([B)I", "0"},
        {[] { return saveKeyValue("k", ""), ""; }, "saveKeyValue(Ljava/lang/String;Ljava/lang/String;)V", ""},
        {[] { return showCreateUserView(nullptr), ""; }, "showCreateUserView()V", ""},
        {[] { return showTorrelLoading(nullptr), ""; }, "showTorrelLoading()V", ""},
        {[] { return showMoreGame(true), ""; }, "showMoreGame(I)V", ""},
        {[] { return paySpecialIndex(2), ""; }, "paySpecialIndex(I)V", ""},
        {[] { return showBanner(true), ""; }, "showBanner(I)V", ""},
        {[] { return showInsertScreen(), ""; }, "showInsertScreen()V", ""},
        {[] { return showtickling(), ""; }, "showTickLing()V", ""},
        {[] { return showTapjoyAD(), ""; }, "showTapjoyAD()V", ""},
        {[] { return setTapjoyUserID("t"), ""; }, "setTapjoyUserID(Ljava/lang/String;)V", ""},
        {[] { return showDownLoadView("http://example.org"), ""; }, "showDownLoadView(Ljava/lang/String;)V", ""},
    };
    shell.remove("convertStringFromUTF8ToGB2312");
    for (const auto& [call, method, neutral] : cases) {
        // Forgets the previous row's calls, so that exactly one is expected for each.
        shell.forgetCalls();
        EXPECT_EQ(call(), neutral) << method;
        // Stops here if there is none, since `front` of an empty list is undefined.
        ASSERT_EQ(shell.calls().size(), 1u) << method;
        const shell::Method& made = shell.calls().front().method;
        EXPECT_EQ(made.name + made.signature, method);
        EXPECT_EQ(made.className, shell::kGlobalMethodClass) << method;
    }
}

// An empty text is dropped before the shell is called at all; an answer that is missing or of the
// wrong kind gives the neutral value.
TEST_F(Bridge, EmptyTextsReachNoShellAndMissingMethodsAnswerNeutrally) {
    progressShowWithStatus("");
    showMessageBoxWithCompletion("Tip", "", "OK");
    EXPECT_EQ(convertStringFromGB2312ToUTF8(""), "");
    EXPECT_THAT(shell.calls(), IsEmpty());

    EXPECT_EQ(getChannelName(), "xyran");
    EXPECT_FALSE(canSendSMS());
    shell.answer("getMobileNum", 7);
    EXPECT_EQ(getMobileNum(), "") << "a result of the wrong kind";
    // The length of 8 is given so that the zero byte and what follows it belong to the answer.
    shell.answer("getMobileNum", Bytes{std::string("138\0junk", 8)});
    EXPECT_EQ(getMobileNum(), "138");
}

TEST_F(Bridge, ATextThatTheShellAnswersEndsAtItsFirstZeroByte) {
    // `subStringToIndex` asks for the length first: with 5 characters and a cut after 1, it does
    // go on to cut.
    shell.answer("retStringToLength", 5);
    const struct {
        std::string method;
        std::function<std::string()> call;
        std::string expected;
    } cases[] = {
        {"getMobileIMSI", [] { return getMobileIMSI(); }, "46"},
        {"getPackageName", [] { return getPackageName(); }, "46"},
        {"getChannel", [] { return getChannelName(); }, "46"},
        {"getUMengOnlineParam", [] { return getUMengOnlineParam("key"); }, "46"},
        {"convertStringFromGB2312ToUTF8", [] { return convertStringFromGB2312ToUTF8("x"); }, "46"},
        {"convertStringFromUTF8ToGB2312", [] { return convertStringFromUTF8ToGB2312("x"); }, "46"},
        {"substringToIndex", [] { return subStringToIndex("abcde", 1); }, "46..."},
    };
    for (const auto& [method, call, expected] : cases) {
        // The suffix makes a string of all five bytes; a plain literal would end at the zero byte
        // and prove nothing.
        shell.answer(method, Bytes{"46\0zz"s});
        EXPECT_EQ(call(), expected) << method;
    }
    // "00" stands for no value. The text must be cut at the zero byte before that comparison, or
    // "00" with a tail would pass for a value.
    shell.answer("getUMengOnlineParam", Bytes{"00\0zz"s});
    EXPECT_EQ(getUMengOnlineParam("key"), "") << "no value, whatever follows the zero byte";
}

TEST_F(Bridge, ATextIsCutOnlyWhenThatSavesMoreThanOneCharacter) {
    // Of these 5 characters, a cut after 3 saves two and is made, while a cut after 4 saves one
    // and is not. The wrapper adds the dots itself.
    shell.answer("retStringToLength", 5);
    EXPECT_EQ(subStringToIndex("abcde", 3), "abcde") << "the shell cannot cut";
    shell.answer("substringToIndex", Bytes{"abc"});
    EXPECT_EQ(subStringToIndex("abcde", 3), "abc...");
    EXPECT_EQ(subStringToIndex("abcde", 4), "abcde");
}

// An online parameter goes before the setting, and "00" counts as none. Without one, the address
// is that of the settings, or empty, and the port is 7777.
TEST_F(Bridge, TheMiniGameServerComesFromTheOnlineParametersOrTheSettings) {
    shell.answer("getUMengOnlineParam", Bytes{"00"});
    EXPECT_EQ(getZarloServerAddr(), "");
    shell.set(shell::settings::kMiniGameAddress, "127.0.0.1");
    EXPECT_EQ(getZarloServerAddr(), "127.0.0.1");
    EXPECT_EQ(getZarloServerPort(), 7777);
    shell.answer("getUMengOnlineParam", Bytes{"8080"});
    EXPECT_EQ(getZarloServerAddr(), "8080");
    EXPECT_EQ(getZarloServerPort(), 8080);
}

TEST_F(Bridge, MessageBoxesWaitTheirTurnAndKeepTheirOwnCallbacks) {
    ask("first");
    ask("second");
    // No button has this title, so the first box must stay and the second must not appear yet.
    press("Neither");
    EXPECT_EQ(shell.last("showMessageBoxWithCompletion").text(1), "first");
    press("Yes");
    EXPECT_EQ(shell.last("showMessageBoxWithCompletion").text(1), "second");
    press("No");
    // The second box is already answered and none is left, so this press runs no callback a second
    // time.
    press("No");
    EXPECT_THAT(events, ElementsAre("first yes", "second no"));
}

TEST_F(Bridge, ABoxThatTheShellCannotShowHoldsUpNoOther) {
    // The method for boxes with one button is gone, while the one for two buttons, which `ask`
    // uses, remains.
    shell.remove("showMessageBoxWithCompletionYes");
    showMessageBoxWithCompletion("Tip", "lost", "Yes", [this] { events.push_back("lost"); });
    ask("next");
    press("Yes");
    // The callback of the lost box never runs; the queue moves on without it.
    EXPECT_THAT(events, ElementsAre("next yes"));
}

TEST_F(Bridge, OnlyWebAddressesAndTheBundledPageReachAView) {
    // The one local page that may be viewed. A path that climbs out of the package from it, or a
    // page of the same name elsewhere, is refused.
    const std::string page = "file:///" + package.path() + "help_about.html";
    const struct {
        std::string address;
        bool viewed;
        bool downloaded;
    } cases[] = {
        {"http://example.org/a?b=c", true, true},
        {"HTTPS://example.org", true, true},
        {page, true, false},
        {page + "/../../etc/passwd", false, false},
        {"file:///tmp/help_about.html", false, false},
        {"javascript:alert(1)", false, false},
        {"http://example.org/\nrm", false, false},
        {" http://example.org", false, false},
        {"http://", false, false},
    };
    // The scheme is compared without regard to case. A line break, a leading space or a missing
    // host is enough to refuse an address, and the bundled page may be viewed but not downloaded.
    for (const auto& [address, viewed, downloaded] : cases) {
        shell.forgetCalls();
        openURL(address, "view");
        initWebViewParam(1, 2, 3, 4, address, true, "view");
        showDownLoadView(address);
        EXPECT_EQ(shell.count("openURL") == 1, viewed) << address;
        // A refused address does not stop this call: the view is still set up, with an empty
        // address. So the argument at index 5, after four numbers and the flag, is compared and
        // not the number of calls.
        EXPECT_EQ(shell.last("initWebViewParam").text(5), viewed ? address : "");
        EXPECT_EQ(shell.count("showDownLoadView") == 1, downloaded) << address;
    }
}

TEST_F(Bridge, AWebViewLayerDrivesTheShellsViewOfItsName) {
    // The configuration below names no address, so this default is the one the view opens.
    shell.set(shell::settings::kDefaultWebAddress, "https://example.org");
    const auto view = WebViewLayer::createWithConfiguration(
        json("{'name': 'news', 'properties': {'contentSize': '{300,200}', 'position': '{10,20}', 'visible': 'TRUE'}}"));
    // The size comes before the position, and the layer's name comes last, to tell the shell which
    // view is meant.
    EXPECT_EQ(shell.last("initWebViewParam").arguments,
              (shell::Arguments{300.f, 200.f, 10.f, 20.f, 0, Bytes{"https://example.org"}, Bytes{"news"}}));

    view->setVisible(false);
    EXPECT_EQ(shell.last("setWebViewVisible").arguments, (shell::Arguments{0, Bytes{"news"}}));
    // Hiding goes to the shell's view by name and leaves the layer's own flag as it was.
    EXPECT_TRUE(view->isVisible());
}

}  // namespace
}  // namespace Quillmere
