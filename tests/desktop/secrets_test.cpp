// Secrets go to the servers that need them and nowhere else: not to the disk, the terminal or the screen.

#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "app/account_natives.h"
#include "engine/files.h"
#include "platform/xyran_doc.h"
#include "support/machine/machine_player.h"

namespace Mahjong {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Every secret holds this, so that one search finds any of them.
const std::string kMark = "hush";
const std::string kPassword = kMark + "Password";
const std::string kOpenId = kMark + "OpenId";
const std::string kSessionKey = kMark + "SessionKey";
/// The lobby's and the table's certificate, and the mini-game's ticket.
const std::string kCertificate = kMark + "Certificate";

class Secrets : public testing::Test {
protected:
    Secrets() {
        servers.platform.addAccount("xiaolan", kPassword);
        servers.platform.loginReply.set_cert(kCertificate);
        game.setFrameHook([this] { look(); });
    }

    /// Every frame, because a secret that is overwritten or taken down later has still been there.
    void look() {
        for (std::string& text : game.texts()) seen.insert(std::move(text));
        for (const auto& file : std::filesystem::recursive_directory_iterator(engine::files::writableFolder())) {
            seen.insert(file.path().filename().string() + '\n' +
                        engine::files::read(file.path().string()).value_or(""));
        }
    }

    bool logInByOpenId() {
        CXyrXyranDoc::weiboLogin();
        natives::sendOpenIDLoginRequest("weibo-user", kOpenId, 1, kSessionKey, "");
        return waitForLobbyLogin("weibo-user") && (!game.find("messageBox") || game.tap("shellYes"));
    }

    bool logInByPassword() {
        return game.tap("selectLogin") && game.tap("pelrisaLogin") && game.waitForNode("loginForm") &&
               game.fillIn("account", "xiaolan") && game.fillIn("password", kPassword) && game.tap("shellSubmit") &&
               waitForLobbyLogin("xiaolan");
    }

    bool playTheMiniGame() {
        return player.enterLobby() && game.tap("zarlo") && player.waitUntilOpen() &&
               player.startSpin(support::MiniGameServer::kNoWin) && player.waitForRest() && game.tap("back") &&
               player.waitForLobby();
    }

    bool sitDownAtATable() {
        return game.tap("quickgame") && game.runUntil([this] { return servers.game.isPlayerConnected(); });
    }

    bool waitForLobbyLogin(const std::string& userName) {
        return game.runUntil([&] {
            return servers.lobby.last<ReqLogin>(LobbyCommand::kLogin).username() == userName &&
                   !game.find("waitingIndicator");
        });
    }

    /// Whatever has been on the screen or in the data folder.
    std::set<std::string> seen;
    support::Game game;
    support::MachinePlayer player{game};
    support::Standins& servers = player.servers;
};

TEST_F(Secrets, ReachTheServersAndNeitherTheDiskNorAnyOutput) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool played =
        player.logIn() && logInByOpenId() && logInByPassword() && playTheMiniGame() && sitDownAtATable();
    // Whoever has the password's cipher text can log in with it.
    const std::string sentPassword = servers.platform.last<REQQuickConn>(PlatformCommand::kLogin).pwd();
    engine::director().shutDown();
    look();
    const std::string output = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_TRUE(played) << output;

    EXPECT_EQ(servers.lobby.last<ReqLogin>(LobbyCommand::kLogin).certstream(), kCertificate);
    EXPECT_EQ(servers.miniGame.last<support::zarlo::ReqLogin>(ZarloCommand::kReqLogin).ticket(), kCertificate);
    EXPECT_THAT(servers.game.lastPacket(GameCommand::kEnterChannel).body, HasSubstr(kCertificate));
    EXPECT_THAT(seen, testing::Contains(testing::AllOf(HasSubstr("sina_username_key0=weibo-user"),
                                                       HasSubstr("veloran_username_key0=xiaolan"))));

    for (const std::string& secret : {kMark, sentPassword}) {
        EXPECT_THAT(output, Not(HasSubstr(secret)));
        for (const std::string& text : seen) ASSERT_THAT(text, Not(HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace Mahjong
