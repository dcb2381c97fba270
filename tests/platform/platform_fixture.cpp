#include "platform/platform_fixture.h"

#include <cstdlib>
#include <fstream>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/scheduler.h"
#include "engine/user_defaults.h"
#include "framework/bridge/message_box.h"
#include "framework/runtime/async_call.h"
#include "game/controller/game_controller.h"
#include "kit/sockets/connection_manager.h"
#include "shell/settings.h"

namespace Mahjong {
namespace {

namespace fs = std::filesystem;

Texts heardByStage;

class NotingStage : public MahjongStageController {
    bool processRequest(const RequestPtr& request) override {
        heardByStage.push_back(describe(request->requestID(), request->parameters()));
        return true;
    }

    static std::string describe(unsigned id, const Parameters& parameters) {
        if (id == RequestType_LoginXyranBegin) return "begin";
        if (id == RequestType_LoginXyranFinished)
            return "login " + std::to_string(static_cast<int>(key::kLoginResult.in(parameters)));
        return "recharge " + std::to_string(key::kRechargeResult.in(parameters));
    }
};
REGISTER_CLASS(NotingStage);

/// The game's own texts and platform configuration, with the noting stage as its only one.
void usePackageIn(const fs::path& package) {
    static const fs::path real = engine::files::packageFolder();
    const fs::path configurations = "resource/configurations";
    fs::create_directories(package / configurations);
    for (const fs::path& file : {fs::path("strings_cn.xml"), configurations / "loginAdapter.json"})
        fs::copy(real / file, package / file);
    std::ofstream(package / configurations / "configuration.json")
        << R"({"stage": {"noting": {"class": "NotingStage"}}})";
    engine::files::setPackageFolder(package.string());
}

/// Marks a text, so that a test can see what has been through a conversion of the shell.
support::RecordingShell::Handler bracketedAsUtf8() {
    return [](const shell::Arguments& arguments) {
        return shell::Bytes{"<" + std::get<shell::Bytes>(arguments[0]).data + ">"};
    };
}

}  // namespace

PlatformTest::PlatformTest() {
    heardByStage.clear();
    std::string pattern = fs::temp_directory_path() / "platform-test-XXXXXX";
    folder = ::mkdtemp(pattern.data());
    usePackageIn(folder / "package");
    engine::files::setWritableFolder(folder.string());
    engine::userDefaults().open(engine::files::writableFolder());
    engine::setMessageBoxPresenter(
        [this](const std::string& message, const std::string&) { boxes_.push_back(message); });

    host.answer("isWIFIEnabled", 1);
    host.answer("getUniqueID", "device");
    host.answer("getPackageName", shell::Bytes{"package"});
    host.handle("getMetaData",
                [](const shell::Arguments& name) { return shell::Bytes{std::get<std::string>(name[0])}; });
    host.handle("returnStringDESEncrypt",
                [](const shell::Arguments& text) { return "des:" + std::get<std::string>(text[0]); });
    host.handle("convertStringFromGB2312ToUTF8", bracketedAsUtf8());
    host.set(shell::settings::kPlatformAddress, support::kLoopbackHost);
    host.set(shell::settings::kPlatformPort, std::to_string(server.port()));
    server.addLobby(kLobbyPort);

    AsyncCallManager::getAsyncCallManager().start();
    XyrConnectionManager::getXyrConnectionManager().start();
    account.Init();
    getstGameController() = std::make_shared<GameController>();
    EXPECT_TRUE(getstGameController()->startStages("noting"));
}

PlatformTest::~PlatformTest() {
    // The client and the account are the process's own, and a case leaves them as it found them: no store platform,
    // no login result, the delays between polls at their first step (which a second reason to poll while one is
    // waiting restores), no timer and no box on show in the shell that goes now.
    CXyrProxy::setIsSpecialLogin(false);
    CXyrProxy::startQueryCharge();
    CXyrProxy::startQueryCharge();
    AsyncCallManager::getAsyncCallManager().drain();
    account.setLoginFail();
    engine::cancelScheduledCalls();
    Quillmere::jniMessageBoxHelper::getMessageBoxeHelper().forgetAll();
    getstGameController().reset();
    engine::setMessageBoxPresenter(nullptr);
    engine::userDefaults().open({});
    fs::remove_all(folder);
}

Texts PlatformTest::reports() {
    return std::exchange(heardByStage, {});
}

void PlatformTest::logIn(const std::string& userName, const std::string& password) {
    CXyrXyranDoc::veloranLogin();
    natives::sendLoginRequest(userName, password);
    settle();
}

}  // namespace Mahjong
