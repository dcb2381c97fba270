#include "support/standins/standins.h"

#include "shell/settings.h"

namespace support {
namespace {

/// Guards nothing: it only lets the client and the stand-in platform agree on a password's cipher text.
constexpr const char* kCipherKey = "standins";

}  // namespace

Standins::Standins() {
    platform.addLobby(lobby.port());
    platform.loginReply.set_msgurl(web.url(WebServer::kNoticePath));
    platform.loginReply.set_activeurl(web.url(WebServer::kActivityPath));
}

std::map<std::string, std::string, std::less<>> Standins::settings() const {
    using namespace shell::settings;
    return {
        {std::string(kPlatformAddress), kLoopbackHost},
        {std::string(kPlatformPort), std::to_string(platform.port())},
        {std::string(kMiniGameAddress), kLoopbackHost},
        {"onlineParameters.zarloServer_port", std::to_string(miniGame.port())},
        {std::string(kPasswordCipherKey), kCipherKey},
    };
}

}  // namespace support
