/*
 * Builds melds from server messages and works out which melds a hand can form. Insertion goes
 * through addTiles, which keeps a meld at four tiles or fewer. The check functions leave the hand
 * unchanged and return candidate melds, with an empty list meaning that the claim is impossible.
 * They match by face, while duplicates inside a meld are recognised by tile id.
 */
#include "game/model/tile_group_info.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

constexpr std::size_t kKongSize = 4;
constexpr std::size_t kTripletSize = 3;

struct StyleRow {
    int style;
    TileGroupType type;
};

// Both conversions search this one table, so they stay inverse as long as no style or type appears
// twice.
constexpr StyleRow kStyles[] = {
    {1, TileGroupType::Sequence},    {2, TileGroupType::Triplet},       {3, TileGroupType::Pair},
    {4, TileGroupType::ExposedKong}, {5, TileGroupType::ConcealedKong}, {9, TileGroupType::AddedKong},
};

/// The meld of `size` tiles that a discard completes with its like from the hand, if the hand has enough.
TileGroups claimAlike(const Tiles& hand, const TilePtr& tile, TileGroupType type, std::size_t size) {
    Tiles tiles = getTilesOfSameValue(hand, tile);
    // The claimed tile counts as one. For a triplet two alike are enough, and with three in the
    // hand the resize keeps the first two. A null tile matches nothing and ends here.
    if (tiles.size() + 1 < size) return {};
    tiles.resize(size - 1);
    tiles.push_back(tile);
    return {std::make_shared<TileGroupInfo>(type, tiles)};
}

}  // namespace

TileGroupInfo::TileGroupInfo(TileGroupType type, const Tiles& tiles, int seat) : type_(type), seat_(seat) {
    // Tiles are added singly so that null, repeated or surplus ones are dropped and the others
    // still enter.
    for (const TilePtr& tile : tiles) addTile(tile);
}

TileGroupPtr TileGroupInfo::emptyGroup() {
    return std::make_shared<TileGroupInfo>();
}

TileGroupPtr TileGroupInfo::tileGroupInfoFromStoneGroup(const VLStoneGroup& group, int seat) {
    const TileGroupPtr meld = emptyGroup();
    meld->initWithStongGroup(group, seat);
    return meld;
}

void TileGroupInfo::initWithStongGroup(const VLStoneGroup& group, int seat) {
    type_ = tileGroupTypeOf(group.ngroupstyle());
    // The seat must be set before the loop, because ownerSeatOfTile falls back to it.
    seat_ = seat;
    for (const VLStone& stone : group.asstone()) {
        const auto id = static_cast<TileId>(stone.nid());
        addTile(TileInfo::tileInfoWithID(id, ownerSeatOfTile(id)));
    }
    sortTiles2(tiles_);
}

bool TileGroupInfo::containsTile(const TilePtr& tile) const {
    return !getTilesOfSameValue(tiles_, tile).empty();
}

bool TileGroupInfo::containsTileExactly(const TilePtr& tile) const {
    return tile && containsTileId(tiles_, tile->ID());
}

bool TileGroupInfo::addTile(const TilePtr& tile) {
    // Hidden tiles share one id, so they are exempt from the test for duplicates.
    return tile && (tile->isHidden() || !containsTileExactly(tile)) && addTiles({tile});
}

bool TileGroupInfo::addTiles(const Tiles& tiles) {
    // The size is checked before inserting, which leaves the meld unchanged on refusal. Null and
    // repeated tiles are not filtered at this level; addTile does that.
    if (tiles_.size() + tiles.size() > kKongSize) return false;
    tiles_.insert(tiles_.end(), tiles.begin(), tiles.end());
    return true;
}

int TileGroupInfo::ownerSeatOfTile(TileId tileId) const {
    if (!currentGame()) return kNoSeat;
    const PlayerPtr opponent = opponentPlayer();
    return opponent && containsTileId(opponent->gameData->heldTiles, tileId) ? opponent->seat : seat_;
}

int stoneGroupStyleOf(TileGroupType type) {
    const auto row = std::ranges::find(kStyles, type, &StyleRow::type);
    return row == std::end(kStyles) ? 0 : row->style;
}

TileGroupType tileGroupTypeOf(int stoneGroupStyle) {
    const auto row = std::ranges::find(kStyles, stoneGroupStyle, &StyleRow::style);
    return row == std::end(kStyles) ? TileGroupType::Invalid : row->type;
}

TileGroups checkChi(const Tiles& hand, const TilePtr& tile) {
    // Runs exist only among the character tiles, since winds and dragons have no sequence.
    if (!tile || tile->type() != TileType::Character) return {};
    const Tiles suit = getTilesOfSameType(hand, tile);
    // For its own value the claimed tile itself is used, even if the hand holds another copy.
    const auto pick = [&](int value) { return value == tile->value() ? tile : findTile(suit, tile->type(), value); };

    TileGroups sequences;
    // For a 5 this tries 5-6-7, 4-5-6 and 3-4-5. For a 1 the last two need the values 0 and -1,
    // which findTile does not find among character tiles, so only 1-2-3 can result.
    for (const int low : {tile->value(), tile->value() - 1, tile->value() - 2}) {
        const Tiles run{pick(low), pick(low + 1), pick(low + 2)};
        if (std::ranges::count(run, nullptr) == 0) {
            sequences.push_back(std::make_shared<TileGroupInfo>(TileGroupType::Sequence, run));
        }
    }
    return sequences;
}

TileGroups checkPeng(const Tiles& hand, const TilePtr& tile) {
    return claimAlike(hand, tile, TileGroupType::Triplet, kTripletSize);
}

TileGroups checkGang(const Tiles& hand, const TilePtr& tile) {
    // Exactly three are required, whereas claimAlike would also accept more.
    if (getTilesOfSameValue(hand, tile).size() != kKongSize - 1) return {};
    return claimAlike(hand, tile, TileGroupType::ExposedKong, kKongSize);
}

TileGroups checkAnGang(const Tiles& hand) {
    TileGroups kongs;
    for (const TilePtr& tile : hand) {
        const Tiles alike = getTilesOfSameValue(hand, tile);
        // Comparing the pointer with the first copy reports a kong once and not four times. The
        // size is tested first because a hidden tile has no tiles alike, and front() on an empty
        // list is undefined.
        if (alike.size() == kKongSize && alike.front() == tile) {
            kongs.push_back(std::make_shared<TileGroupInfo>(TileGroupType::ConcealedKong, alike));
        }
    }
    return kongs;
}

TileGroups checkBuGang(const Tiles& hand, const TileGroups& melds) {
    TileGroups kongs;
    for (const TileGroupPtr& meld : melds) {
        // An empty triplet is skipped because its front tile is read next.
        if (meld->type() != TileGroupType::Triplet || meld->tiles().empty()) continue;
        const Tiles alike = getTilesOfSameValue(hand, meld->tiles().front());
        if (alike.empty()) continue;
        kongs.push_back(std::make_shared<TileGroupInfo>(TileGroupType::AddedKong, meld->tiles()));
        // Appending after the triplet's tiles, without sorting, keeps the added tile last.
        kongs.back()->addTiles(alike);
    }
    return kongs;
}

}  // namespace Mahjong
