#pragma once

#include "game/model/player_info.h"

class AckLogin;

namespace Mahjong {

/// A player whose record is kept in the user defaults: the device's player, or a computer opponent.
class LocalPlayerInfo final : public PlayerInfo {
public:
    LocalPlayerInfo() { isLocalPlayer = true; }

    /// Offline the level follows the experience.
    void updateLevel() override;
    /// Capped at the threshold of the highest level.
    void setExp(std::int64_t value);

    void saveInformationToLocal() const;
    void restoreInformationFromLocal();
    /// `name` is UTF-8.
    void restoreAIPlayer(const std::string& name, SexType aiSex);
    bool restoreInformationFromPacket(const std::shared_ptr<AckLogin>& answer);
    /// Fills the context's local player from the last platform login.
    static void restoreInformationFromXyran();

    /// The platform's login certificate. A secret: never logged or stored.
    std::string certification;
    std::int64_t exp = 0;
    int winCount = 0;
    int loseCount = 0;
    /// The player is logged in to the lobby, or is shown on a seat.
    bool loginRestored = false;

private:
    std::string storeOwner() const;
    void restoreRecord(bool isStored);
};

}  // namespace Mahjong
