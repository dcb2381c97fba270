#pragma once

#include <map>
#include <string>

#include "support/standins/lobby_server.h"
#include "support/standins/mini_game_server.h"
#include "support/standins/platform_server.h"
#include "support/standins/web_server.h"

namespace support {

/// Every stand-in server, on free loopback ports and knowing of each other. They step with the engine's frames, so
/// make this after the harness.
struct Standins {
    Standins();

    /// The settings that point a client at these servers, by their keys in shell/settings.h.
    std::map<std::string, std::string, std::less<>> settings() const;

    PlatformServer platform;
    Wallet wallet{platform.loginReply};
    GameServer game{wallet};
    LobbyServer lobby{wallet, game};
    MiniGameServer miniGame{wallet};
    WebServer web;
};

}  // namespace support
