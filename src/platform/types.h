#pragma once

#include <array>
#include <cstdint>
#include <string>

/// How the player logs in. The numbers are stored, and passed to the shell.
enum class ELoginType { Guest = 0, Veloran = 1, Sina = 2, Renren = 3, Special = 4, Baidu = 5 };

/// What a platform request is for.
enum class XyrProxyProcessType { Login = 2, Register, Verify, Pay, PayTrack, PayTrackForUser, ProductOrder, Other };

XyrProxyProcessType NetRequestToProcessType(std::uint32_t requestId);

/// An account's credentials. For an open id, the password is its digital name and the session key its key.
struct SUserInfo {
    std::string userName;
    std::string password;
    std::string sessionKey;

    bool operator==(const SUserInfo&) const = default;
};

/// The three texts that go with a pay order; what they mean depends on its channel.
using PayInfo = std::array<std::string, 3>;

/// What the platform client is told at start-up.
struct SXyrProxyInitData {
    std::string serverAddress;
    std::uint16_t serverPort = 0;
    std::string channelName;
    int gameId = 0;
    std::string screenResolution;
    std::string screenSize;
    int clientVersion = 0;
    std::string language;
    int smallVersion = 0;
    int reserved = 0;
    std::string packageName;
};
