#pragma once

#include "game/model/types.h"

class VLMahJongCallInfoEx;
class VLReqMahJongCheckTing_VLMahJongCallInfo;

namespace Mahjong {

/// A tile that a ready hand waits on, and what a win on it scores.
struct WinTileInfo {
    static std::shared_ptr<WinTileInfo> infoWithValues(int fans, int tileId);

    int fans = 0;
    TilePtr tile;
};

using WinTiles = std::vector<std::shared_ptr<WinTileInfo>>;

WinTiles winTilesFromMessage(const VLMahJongCallInfoEx& message);

/// A discard that leaves the hand ready.
struct TingTileInfo {
    static std::shared_ptr<TingTileInfo> infoWithMessage(const VLReqMahJongCheckTing_VLMahJongCallInfo& message);

    TilePtr discardTile;
    WinTiles winTiles;
};

using TingInfos = std::vector<std::shared_ptr<TingTileInfo>>;

}  // namespace Mahjong
