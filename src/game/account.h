#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mahjong {

/// A lobby server as the account platform lists it. Neither text has been checked.
struct RoomServer {
    std::string address;
    std::string port;
};

/// A lobby server for the players whose coins lie in [minCoins, maxCoins).
struct RoomInfo_rule {
    std::string roomId;
    std::string rank;
    std::string address;
    std::string port;
    std::string status;
    std::int64_t minCoins = 0;
    std::int64_t maxCoins = 0;
};

/// What the game needs of the last platform login. Empty before the first.
struct AccountLogin {
    std::string userName;
    /// GB2312.
    std::string roleName;
    /// A secret: never logged or stored.
    std::string certificate;
    int sex = 0;
    /// The balance in this edition's coins (see isPartnerChannel).
    std::int64_t coins = 0;
    /// Address of the service that counts new notices.
    std::string noticeUrl;
    std::vector<RoomInfo_rule> lobbyRules;
    std::vector<RoomServer> roomServers;
};

enum class UsageEvent { OfflineRoundLost = 7, OfflineRoundWon = 8 };

/// The game's view of the account platform. The platform client implements it.
class IAccount {
public:
    virtual ~IAccount() = default;

    virtual AccountLogin lastLogin() const = 0;
    virtual void setPlayerLastCoin(std::int64_t coins) = 0;
    virtual void reportUsage(UsageEvent event) = 0;
};

/// The installed account; without one, an account that has never logged in.
IAccount& sharedAccount();
/// The account must outlive its use. Null uninstalls it.
void setSharedAccount(IAccount* account);

}  // namespace Mahjong
