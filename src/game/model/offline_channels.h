#pragma once

#include "game/model/channel_info.h"

namespace Mahjong {

/// The rooms of "singlePlayer/channels", in the order of the file. An entry whose key is no number is skipped.
Channels loadOfflineChannels();

}  // namespace Mahjong
