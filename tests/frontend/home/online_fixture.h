#pragma once

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "app/start_game.h"
#include "game/globals.h"
#include "home_fixture.h"
#include "platform/login_steps.h"
#include "support/standins/standins.h"
#include "support/table/table_player.h"

/// The same with the stand-in servers.
class OnlineFrontEndTest : public FrontEndTest {
protected:
    /// A little longer than a silent server is waited for.
    static constexpr float kAfterATimeOut = 45;

    // Returns once the home page is up, whether or not the login has ended, so tests of a failing
    // login use it alone.
    bool launch() { return game.launchToHomePage(servers.settings()); }
    bool waitForLogin() {
        return game.runUntil([] { return Mahjong::g_lastLoginSuccessOrInGame; });
    }
    bool launchLoggedIn() { return launch() && waitForLogin(); }
    /// Starts an online round, and then the game afresh, as if it had been closed in the middle of that round.
    bool restartDuringARound() {
        // Kept instead of returned, so that the game is ended and started from a clean state even
        // if the round was not reached.
        const bool playing = launchLoggedIn() && game.tap("quickStart") &&
                             game.waitForScene(Mahjong::sceneName::kGamePlay) &&
                             support::TablePlayer(game).press("start");
        Mahjong::endGame();
        Mahjong::forgetLobbyLogin();
        return playing && Mahjong::startGame() && game.waitForScene(Mahjong::sceneName::kHomePage) && waitForLogin();
    }
    // The count must be exactly 1: a second resume before the check would make it fail.
    bool roundIsResumed() {
        return game.runUntil([this] { return servers.game.count(Mahjong::GameCommand::kBreakPlayRestored) == 1; });
    }
    // True at once if no indicator is up, so it tells something only after a step that raises one.
    bool indicatorGoes() {
        return game.runUntil([this] { return !game.find("waitingIndicator"); });
    }

    // One set for the whole test: replies, handlers and counts outlive restartDuringARound(), so a
    // count taken afterwards includes the first run.
    support::Standins servers;
};

/// Something that goes wrong on the way to a table, and the string-table text that the player must then see.
struct Mishap {
    const char* name;
    // A plain function pointer, so the lambdas in the tables may capture nothing and get the
    // servers as an argument.
    void (*arrange)(support::Standins& servers);
    const char* textKey;

    // GoogleTest finds this by argument-dependent lookup and PrintToStringParamName() makes the
    // test's name of it, so names must be unique within a table and hold just letters, digits and
    // underscores.
    friend void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.name; }
};

inline const Mishap kPlatformMishaps[] = {
    {"RefusedWithoutAReason", [](auto& servers) { servers.platform.loginReply.set_ifpreserve("n"); }, "LoginRefused"},
    {"UpdateRequiredWithoutAnAddress",
     [](auto& servers) {
         servers.platform.loginReply.set_curversion(11);
         servers.platform.loginReply.set_playenable("n");
     },
     "VersionDown"},
    {"NoLobbyNamed", [](auto& servers) { servers.platform.loginReply.clear_roomlist(); }, "NoServerAddress"},
    {"PlatformHangsUp",
     [](auto& servers) {
         servers.platform.onPacket(Mahjong::PlatformCommand::kLogin,
                                   [](const auto& peer, const auto&) { peer->close(); });
     },
     "logintimeout"},
};

inline const Mishap kLobbyLoginMishaps[] = {
    {"LoginExpired", [](auto& servers) { servers.lobby.loginReply.set_result(2); }, "LoginFailAgainLogin"},
    {"LobbyRefuses", [](auto& servers) { servers.lobby.loginReply.set_result(3); }, "logintimeout"},
};

// The platform and lobby answer here, and the trouble shows at quick start. In NoOpenChannel the
// braces copy the last channel before the assignment drops the old list.
inline const Mishap kRoomMishaps[] = {
    {"NoChannels", [](auto& servers) { servers.lobby.channels.clear(); }, "NoRoomNoReason"},
    {"NoOpenChannel", [](auto& servers) { servers.lobby.channels = {servers.lobby.channels.back()}; },
     "NoRoomNoReason"},
    {"RoomRefuses",
     [](auto& servers) {
         // The handler outlives this call, so it refers to the fixture's servers and not to
         // anything local. Its result 4 answers a room request and is unrelated to the login
         // result 4 below.
         servers.lobby.onPacket(Mahjong::LobbyCommand::kEnterRoom, [&servers](const auto&, const auto&) {
             VLAckEnterRoom refusal;
             refusal.set_result(4);
             servers.lobby.say(Mahjong::LobbyCommand::kEnterRoomAck, refusal);
         });
     },
     "NoConformRoom"},
    {"NothingToResume", [](auto& servers) { servers.lobby.loginReply.set_result(4); }, "GameResumeFail"},
};
