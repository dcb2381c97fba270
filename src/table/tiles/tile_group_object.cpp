/*
 * Lays out the tiles of one meld and chooses for each whether it stands upright or crosswise, face
 * up or face down. initCommonData fills a layout table that the melds share, and it has to run
 * before updateGroup, which places tiles just where that table has entries. updateGroup rebuilds
 * the tile objects from the model, while showToAll changes the existing ones in place.
 */
#include "table/tiles/tile_group_object.h"

#include <algorithm>

#include "framework/runtime/async_call.h"
#include "table/tiles/side.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using Status = TileObjectStatus;

// Counted from zero: the fourth tile, which a concealed kong may show and an added kong may lose.
constexpr std::size_t kKongTile = 3;

struct SideLayout {
    /// By meld.
    std::vector<engine::Point> places;
    /// By tile of a triplet or kong.
    std::vector<engine::Point> offsets;
    // The steps that follow the owner's tiles and the claimed tile of a sequence.
    engine::Point shunNormal;
    engine::Point shunChi;
};

BySide<SideLayout> layouts;

struct Pose {
    Status faceUp;
    Status faceDown;
};

constexpr BySide<Pose> kUpright{
    {{{Status::LocalMeld, Status::LocalMeldFaceDown}, {Status::OpponentMeld, Status::OpponentMeldFaceDown}}}};
constexpr BySide<Pose> kCrosswise{{{{Status::LocalMeldCrosswise, Status::LocalMeldCrosswiseFaceDown},
                                    {Status::OpponentMeldCrosswise, Status::OpponentMeldCrosswiseFaceDown}}}};

}  // namespace

void TileGroupObject::initCommonData(const Quillmere::ConfigTree& groups) {
    for (const Side side : kSides) {
        // The configured list has the bottom side first and the top side second, as indexOf
        // numbers them.
        const Quillmere::ConfigTree& entry = groups.at(indexOf(side));
        layouts[side] = {entry.points("places"), entry.points("offsets.normal"), entry.point("offsets.shunNormal"),
                         entry.point("offsets.shunChi")};
    }
}

// The seat is read once, here. For the top side without an opponent it is the local player's, as
// playerOfSide falls back to that player.
TileGroupObject::TileGroupObject(engine::Node& layer, bool isLocal, std::size_t index)
    : layer_(layer), isLocal_(isLocal), ownerSeat_(playerOfSide(isLocal)->seat), index_(index) {}

void TileGroupObject::updateGroup(const TileGroupPtr& group, const Completion& done) {
    // Set before the loop, because statusOfTile reads the group from here.
    groupInfo_ = group;
    tiles_.clear();
    const SideLayout& layout = layouts[sideOf(isLocal_)];
    const std::size_t count =
        index_ < layout.places.size() ? std::min(group->tiles().size(), layout.offsets.size()) : 0;
    engine::Point sequenceOffset;
    for (std::size_t position = 0; position < count; ++position) {
        const TilePtr& tile = group->tiles()[position];
        const bool inSequence = group->type() == TileGroupType::Sequence;
        const engine::Point offset = inSequence ? sequenceOffset : layout.offsets[position];
        // Advanced after the tile's own offset was taken, so a tile moves its successors. With the
        // second of three claimed, the offsets are zero, shunNormal, and shunNormal plus shunChi.
        sequenceOffset += isClaimed(tile) ? layout.shunChi : layout.shunNormal;

        const auto object = TileObject::tileObjectWithPosition(layout.places[index_] + offset, &layer_);
        object->setStatus(statusOfTile(position));
        object->setTileInfo(tile);
        tiles_.push_back(object);
    }
    Quillmere::callFunctionAsync(done);
}

bool TileGroupObject::isClaimed(const TilePtr& tile) const {
    return tile->seat() != ownerSeat_;
}

TileObjectStatus TileGroupObject::statusOfTile(std::size_t position) const {
    const TileGroupType type = groupInfo_->type();
    // A sequence turns its claimed tile; other melds turn the tiles at positions 1 and 3.
    const bool crosswise =
        type == TileGroupType::Sequence ? isClaimed(groupInfo_->tiles()[position]) : position % 2 == 1;
    // The owner sees the fourth tile of a concealed kong, and so does a local player who has
    // declared ting; its other tiles stay face down.
    const bool showsKongTile = position == kKongTile && (isLocal_ || localPlayerIsReady());
    const Pose& pose = (crosswise ? kCrosswise : kUpright)[sideOf(isLocal_)];
    return type == TileGroupType::ConcealedKong && !showsKongTile ? pose.faceDown : pose.faceUp;
}

void TileGroupObject::showToAll() {
    for (const TileObjectPtr& tile : tiles_) {
        for (const Pose& pose : {kUpright[sideOf(isLocal_)], kCrosswise[sideOf(isLocal_)]}) {
            if (tile->status() == pose.faceDown) tile->setStatus(pose.faceUp);
        }
    }
    // Follows the loop, because setStatus makes a tile visible again and would undo the hiding
    // below.
    const GameResultPtr result = lastResult();
    if (tiles_.size() > kKongTile && groupInfo_->type() == TileGroupType::AddedKong && result && !result->drawnGame &&
        isSetOf(result->paoTile)) {
        tiles_[kKongTile]->setVisible(false);
    }
}

void TileGroupObject::setEnabled(bool enabled) {
    for (const TileObjectPtr& tile : tiles_) tile->setEnabled(enabled);
}

bool TileGroupObject::showsTileOf(const TileGroupInfo& group) const {
    return std::ranges::any_of(tiles_, [&](const TileObjectPtr& tile) {
        return tile->tileInfo() && !tile->tileInfo()->isHidden() && group.containsTileExactly(tile->tileInfo());
    });
}

bool TileGroupObject::isSetOf(const TilePtr& tile) const {
    // Outside sequences the first tile stands for the whole meld. The test for emptiness comes
    // first, as groupInfo_ is null until updateGroup has run.
    return !tiles_.empty() && groupInfo_->type() != TileGroupType::Sequence &&
           tiles_.front()->tileInfo()->isEqualTo(tile);
}

}  // namespace Mahjong
