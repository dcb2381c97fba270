/*
 * Converts the server's lists of winning tiles into WinTileInfo entries, either for a declared
 * ready hand or for one possible discard. Both conversions pass entries through admits, which
 * bounds the list and drops ids that name no face.
 */
#include "game/model/ting_info.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/model/tile_info.h"

namespace Mahjong {
namespace {

/// No hand waits on more tiles than the set has; what a message lists beyond that is skipped.
bool admits(const WinTiles& list, int tileId) {
    // The size test bounds the list however many entries the message carries.
    return std::ssize(list) < kTileSetSize && isKnownFace(static_cast<TileId>(tileId));
}

}  // namespace

std::shared_ptr<WinTileInfo> WinTileInfo::infoWithValues(int fans, int tileId) {
    return std::make_shared<WinTileInfo>(fans, TileInfo::tileInfoWithID(static_cast<TileId>(tileId), kNoSeat));
}

WinTiles winTilesFromMessage(const VLMahJongCallInfoEx& message) {
    WinTiles list;
    for (const auto& entry : message.ascalltileinfo()) {
        // Repeated ids are kept here, unlike in infoWithMessage.
        if (admits(list, entry.ncalltileid())) {
            list.push_back(WinTileInfo::infoWithValues(entry.nfans(), entry.ncalltileid()));
        }
    }
    return list;
}

std::shared_ptr<TingTileInfo> TingTileInfo::infoWithMessage(const VLReqMahJongCheckTing_VLMahJongCallInfo& message) {
    auto info = std::make_shared<TingTileInfo>();
    info->discardTile = TileInfo::tileInfoWithID(static_cast<TileId>(message.ndiscardtileid()), kNoSeat);
    for (const auto& entry : message.ascalltileinfo()) {
        const auto win = WinTileInfo::infoWithValues(entry.nfans(), entry.ncalltileid());
        const auto isRepeat = [&](const auto& listed) { return listed->tile->isSameTile(win->tile); };
        // The first entry for a tile id wins, and a later one is dropped even if its fan count
        // differs. The comparison is by physical tile, so two copies of one face may both be
        // listed.
        if (admits(info->winTiles, entry.ncalltileid()) && std::ranges::none_of(info->winTiles, isRepeat)) {
            info->winTiles.push_back(win);
        }
    }
    return info;
}

}  // namespace Mahjong
