// The desktop shell's own views.

#include "engine/files.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_views.h"
#include "framework/runtime/format_text.h"
#include "platform/xyran_doc.h"
#include "shell/settings.h"
#include "shell/web_address.h"
#include "support/standins/platform_server.h"
#include "tour/tour.h"

using namespace Quillmere;

// Shows the shell's views one after another over the launched game. Each message box is closed by
// a tap before the next view opens, so that the pictures don't overlap and the button names stay
// unambiguous.
TOUR_WALK(shell) {
    REQUIRE(tour.launch());
    tour.run(10);
    progressShowWithStatusmaskType("正在登录您的账号…");
    tour.run(0.3f);
    tour.shoot("waiting");
    progressDismissWithSuccess("登录成功");
    tour.shoot("success");
    progressDismissWithError("暂时连不上服务器，先来一局单机游戏吧");
    tour.shoot("error");
    progressDismissWithError(
        "服务器将于今晚二十三点至明早六点停机维护，期间无法联网对局，单机游戏不受影响。给您带来不便，敬请谅解。");
    tour.shoot("long-error");
    // Gives the long error time to go before the question is shown.
    tour.run(3);

    showMessageBoxWithCompletion("提示", "您还有一局没有打完，现在回去继续吗？", "继续游戏", "取消", nullptr, nullptr);
    tour.run(0.3f);
    tour.shoot("question");
    REQUIRE(tour.tap("shellNo"));
    std::string notice;
    // Fills the two numbered places with the day and its coins, from 500 on day 1 to 6000 on day
    // 12, which makes a text of twelve lines.
    for (int day = 1; day <= 12; ++day) notice += formatText("第%1%天：连续登录可以领取%2%金币。\n", day, day * 500);
    showMessageBoxWithCompletion("每日登录奖励", notice, "知道了");
    tour.run(0.3f);
    tour.shoot("long-message");
    REQUIRE(tour.tap("shellYes"));
    showDownLoadView("https://example.org/downloads/mahjong/latest?platform=desktop");
    tour.run(0.3f);
    tour.shoot("download");
    REQUIRE(tour.tap("shellNo"));

    // The tag "page" ties the three calls together: the view made here is the one openURL sends
    // elsewhere and onCloseWebView removes.
    initWebViewParam(480, 296, 160, 86, "file://" + engine::files::fullPath(shell::kBundledPage), true, "page");
    tour.shoot("bundled-page");
    openURL("https://example.org/notices?type=1&gameId=23081", "page");
    tour.shoot("web-address");
    onCloseWebView("page");

    showCreateUserView(nullptr);
    // Submits the form while it is still empty, to show how it answers; the name is filled in only
    // afterwards.
    REQUIRE(tour.tap("shellSubmit"));
    tour.shoot("create-user-empty");
    REQUIRE(tour.fillIn("name", "小兰") && tour.tap("shellWoman"));
    tour.shoot("create-user");
}

// Needs a platform server to talk to, so one runs on this machine for the length of the walk. It
// is created before the launch because its port goes into the settings the game starts with.
TOUR_WALK(shellAccount) {
    support::PlatformServer platform;
    REQUIRE(tour.launch({{std::string(shell::settings::kPlatformAddress), "127.0.0.1"},
                         {std::string(shell::settings::kPlatformPort), std::to_string(platform.port())}}));
    tour.run(10);
    CXyrXyranDoc::veloranLogin();
    REQUIRE(tour.waitForNode("loginForm"));
    REQUIRE(tour.fillIn("account", "xiaolan") && tour.fillIn("password", "secret"));
    tour.run(0.2f);
    tour.shoot("login");
    // Waits for the verification picture, as the registration form isn't complete without it.
    REQUIRE(tour.tap("shellToRegistration") && tour.waitForNode("verifyPicture"));
    // Registration has fields of its own under the same names, so both are filled in again.
    REQUIRE(tour.fillIn("account", "xiaolan") && tour.fillIn("password", "secret") && tour.tap("shellSubmit"));
    tour.shoot("registration");
}
