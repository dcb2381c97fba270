/*
 * Keeps a player's record as separate keys in the local store, and fills the same fields from a
 * login packet or the platform login. Saving and restoring share storeOwner and the field names,
 * so both address the same keys, and names are converted between the GB2312 held in memory and the
 * UTF-8 of the store. The offline restores first set who the player is, then restoreRecord reads
 * the numbers and derives the level. That level follows experience offline and coins online.
 */
#include "game/model/local_player_info.h"

#include <algorithm>
#include <limits>

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "engine/clock.h"
#include "framework/bridge/profile_keys.h"
#include "framework/bridge/shell_text.h"
#include "framework/config/config_files_manager.h"
#include "game/account.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/common/stored_settings.h"

namespace Mahjong {
namespace {

namespace profileKey = Quillmere::profileKey;
using Query = xyr::middleware::CXyrDBQueryCommand;
using Save = xyr::middleware::CXyrDBSaveCommand;

constexpr char kLevelsFile[] = "singlePlayer/levels";

constexpr char kLocalOwner[] = "localPlayer";

/// The opponents' records count only while this key holds kAIVersion.
constexpr char kAIVersionKey[] = "aiVersion";
// After a change of this number restoreAIPlayer starts an opponent from zero until a save writes
// the new number.
constexpr int kAIVersion = 0;

// The record that every owner has, under "<owner>.<field>".
constexpr char kScoresField[] = ".scores";
constexpr char kExpField[] = ".exp";
// Saving and restoring both loop over these rows, so a counter added here is handled in both
// directions.
constexpr std::pair<const char*, int LocalPlayerInfo::*> kCounterFields[] = {
    {".maxHuFans", &LocalPlayerInfo::maxHuFans},
    {".playTimes", &LocalPlayerInfo::playTimes},
    {".winCount", &LocalPlayerInfo::winCount},
    {".loseCount", &LocalPlayerInfo::loseCount},
};

/// The store holds 32-bit numbers.
int saturated(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // A balance of 3000000000 is stored as 2147483647 and does not wrap to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

int titleMask(const std::vector<int>& titles) {
    unsigned mask = 0;
    for (const int title : titles) {
        // A shift by a negative count or by the full width is undefined, hence the range test.
        // Titles 0 and 3 give 1 + 8 = 9, which updateTitles turns back into 0 and 3.
        if (title >= 0 && title < std::numeric_limits<unsigned>::digits) mask |= 1u << title;
    }
    return static_cast<int>(mask);
}

}  // namespace

void LocalPlayerInfo::updateLevel() {
    if (isOnlineMode()) return PlayerInfo::updateLevel();

    int passed = 0;
    for (const auto& entry : Quillmere::configFile(kLevelsFile).child("levels")) {
        const auto number = Quillmere::parseNumber<int>(entry.key());
        // The key is a level and the value is the experience that must be exceeded to leave it.
        // With 1: 100 and 2: 300, exp 100 passes nothing and gives level 1, while 101 gives level
        // 2. Taking the maximum makes the order of the entries irrelevant.
        if (number && entry.as<std::int64_t>() < exp) passed = std::max(passed, *number);
    }
    level = passed + 1;
}

void LocalPlayerInfo::setExp(std::int64_t value) {
    const auto& table = Quillmere::configFile(kLevelsFile);
    // Without an entry under maxLevel the cap is 0. The comparison in updateLevel is strict, so
    // exp at the cap does not pass maxLevel itself.
    const auto cap = table.child("levels").get<std::int64_t>(std::to_string(table.get("maxLevel", 0)), 0);
    exp = std::min(value, cap);
    updateLevel();
}

void LocalPlayerInfo::saveInformationToLocal() const {
    if (isLocalPlayer) {
        Save::saveStringForKey(profileKey::kRoleName, Quillmere::convertStringFromGB2312ToUTF8(roleName));
        Save::saveIntegerForKey(profileKey::kSex, static_cast<int>(sex));
        Save::saveIntegerForKey(profileKey::kTitles, titleMask(titles));
        Save::saveStringForKey(profileKey::kLastTime, std::to_string(engine::Clock::wallSeconds()));
    } else {
        Save::saveIntegerForKey(kAIVersionKey, kAIVersion);
    }
    const std::string owner = storeOwner();
    Save::saveIntegerForKey(owner + kScoresField, saturated(coins));
    Save::saveIntegerForKey(owner + kExpField, saturated(exp));
    for (const auto& [field, counter] : kCounterFields) Save::saveIntegerForKey(owner + field, this->*counter);
}

void LocalPlayerInfo::restoreInformationFromLocal() {
    seat = kOfflinePlayerSeat;
    isLocalPlayer = true;
    userName = roleName = Quillmere::convertStringFromUTF8ToGB2312(Query::queryStringForKey(profileKey::kRoleName));
    sex = static_cast<SexType>(Query::queryIntegerForKey(profileKey::kSex));
    updateTitles(Query::queryIntegerForKey(profileKey::kTitles));
    restoreRecord(true);
}

void LocalPlayerInfo::restoreAIPlayer(const std::string& name, SexType aiSex) {
    seat = kOfflineOpponentSeat;
    isLocalPlayer = false;
    isAI = true;
    userName = roleName = Quillmere::convertStringFromUTF8ToGB2312(name);
    sex = aiSex;
    titles.clear();
    // The fallback is -1 against a kAIVersion of 0, so a store without the key counts as outdated
    // and the record starts at zero.
    restoreRecord(Query::queryIntegerForKey(kAIVersionKey, kAIVersion - 1) == kAIVersion);
}

bool LocalPlayerInfo::restoreInformationFromPacket(const std::shared_ptr<AckLogin>& answer) {
    if (!answer) return false;
    roleName = answer->rolename();
    coins = answer->ncoins();
    gameCoins = 0;
    // The qualified call takes the level from the coins in either mode, where the override would
    // use exp offline.
    PlayerInfo::updateLevel();
    readStanding(*answer);
    loginRestored = true;
    return true;
}

void LocalPlayerInfo::restoreInformationFromXyran() {
    const AccountLogin login = sharedAccount().lastLogin();
    // A local player must already exist, as the result is dereferenced at once.
    LocalPlayerInfo& player = *localPlayer();
    player.sex = static_cast<SexType>(login.sex);
    player.userName = login.userName;
    player.roleName = login.roleName;
    player.certification = login.certificate;
    player.setCoins(login.coins);
}

std::string LocalPlayerInfo::storeOwner() const {
    return isLocalPlayer ? kLocalOwner : Quillmere::convertStringFromGB2312ToUTF8(roleName);
}

// The keys depend on isLocalPlayer and, for an opponent, on roleName, so callers set both first.
void LocalPlayerInfo::restoreRecord(bool isStored) {
    const std::string owner = storeOwner();
    const auto read = [&](const char* field) { return isStored ? Query::queryIntegerForKey(owner + field) : 0; };
    gameCoins = coins = read(kScoresField);
    exp = read(kExpField);
    for (const auto& [field, counter] : kCounterFields) this->*counter = read(field);
    loginRestored = false;
    currentTitle = 0;
    // This comes last because the offline level is computed from the exp just read.
    updateLevel();
}

}  // namespace Mahjong
