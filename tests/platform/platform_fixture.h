#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "app/account_natives.h"
#include "platform/xyran_doc.h"
#include "platform/xyran_server.h"
#include "support/loopback/stepping.h"
#include "support/recording_shell/recording_shell.h"
#include "support/standins/platform_server.h"

namespace Mahjong {

namespace Command = PlatformCommand;
using Texts = std::vector<std::string>;

/// The platform client between a recording shell, the stand-in platform and a stage that notes what it is asked.
class PlatformTest : public testing::Test {
protected:
    static constexpr std::uint16_t kLobbyPort = 4000;
    static constexpr float kLongerThanAnyRequest = 40;

    PlatformTest();
    ~PlatformTest() override;

    /// Long enough for a deferred call, its exchange and the request that it posts.
    static void settle() { support::stepFor(0.25f); }
    /// What the game has been told since it was last asked: "begin", "login 0", "recharge -1".
    static Texts reports();
    /// The messages of the engine's boxes since they were last asked for.
    Texts boxes() { return std::exchange(boxes_, {}); }

    /// Through the own-account dialog.
    void logIn(const std::string& userName, const std::string& password);
    shell::Arguments argumentsOf(const std::string& method) const { return host.last(method).arguments; }
    std::size_t dismissals() const { return host.count("progressDismissWithDismiss"); }

    std::filesystem::path folder;
    support::RecordingShell host;
    support::PlatformServer server;
    CXyrProxy& proxy = CXyrProxy::getInst();
    XyranServer& account = XyranServer::getMe();

private:
    Texts boxes_;
};

}  // namespace Mahjong
