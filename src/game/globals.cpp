#include "game/globals.h"

#include "kit/text/string_buffer.h"

namespace Mahjong {
namespace {

GameModeType currentGameMode = GameModeType_Online;

}  // namespace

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
    return channel == kDremlin || channel == kJasko || channel == kWexa || channel == kFenn;
}

}  // namespace Mahjong
