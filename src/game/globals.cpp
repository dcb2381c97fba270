/*
 * Keeps the current game mode, which is online until it is set otherwise, and reads the
 * distribution channel from the string table.
 */
#include "game/globals.h"

#include "kit/text/string_buffer.h"

namespace Mahjong {
namespace {

GameModeType currentGameMode = GameModeType_Online;

}  // namespace

const std::array<const char*, GameModeType_SinglePlayer + 1> GameModeType_Desc = {
    "GameModeType_Online",
    "GameModeType_SinglePlayer",
};

GameModeType getCurrentGameMode() {
    return currentGameMode;
}

void setCurrentGameModeType(GameModeType mode) {
    currentGameMode = mode;
}

std::string distributionChannel() {
    return xyr::localized("ChannelID");
}

bool isPartnerChannel() {
    using namespace partnerChannel;
    const std::string channel = distributionChannel();
    // The match is exact and case-sensitive: "jasko" counts, while payType's spelling "JASKO"
    // would not.
    return channel == kDremlin || channel == kJasko || channel == kWexa || channel == kFenn;
}

}  // namespace Mahjong
