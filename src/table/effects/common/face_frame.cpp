/*
 * Finds a tile's picture by adding its value to the number of faces in the groups before its own.
 */
#include "table/effects/common/face_frame.h"

#include "game/model/tile_info.h"

namespace Mahjong {
namespace {

constexpr int kFacesBeforeWinds = 9;
constexpr int kFacesBeforeDragons = 13;

// Character 9 stays at 9, wind 1 comes to 10 and dragon 1 to 14.
int facesBefore(TileType type) {
    if (type == TileType::Character) return 0;
    return type == TileType::Wind ? kFacesBeforeWinds : kFacesBeforeDragons;
}

}  // namespace

std::string faceFrame(const Quillmere::ConfigTree& frames, const TilePtr& tile) {
    if (!tile || !isKnownFace(tile->ID())) return {};
    return frames.at(facesBefore(tile->type()) + tile->value()).value();
}

}  // namespace Mahjong
