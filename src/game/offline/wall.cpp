/*
 * Keeps the undealt tiles as a list of IDs in drawing order. A round shuffles the full set, may
 * then rearrange it by a fixed test deal, deals two hands and draws the rest from either end.
 * Taken tiles leave the list, so no ID can be drawn twice.
 */
#include "game/offline/wall.h"

#include <algorithm>

#include "framework/config/config_files_manager.h"
#include "game/chance.h"
#include "rules/opponent/kinds.h"

namespace Mahjong {

const Quillmere::ConfigTree& nextTestDeal() {
    const Quillmere::ConfigTree& file = Quillmere::configFile(kTestDealsFile);
    if (!file.get("enableCustomHandTiles", false)) return Quillmere::emptyPtree();
    // The index starts at -1 and is raised before use, so the first deal read is tests.test0.
    return file.child("tests.test" + std::to_string(++testDealIndex));
}

void Wall::shuffle() {
    tiles_.clear();
    for (int kind = 0; kind < rules::kSetKinds; ++kind) {
        for (int copy = 1; copy <= kCopiesPerFace; ++copy) tiles_.push_back(rules::idOfKind(kind, copy));
    }
    seedFromClock();
    for (int& tile : tiles_) std::swap(tile, tiles_[lrand48() % kTileSetSize]);
}

void Wall::arrange(const Quillmere::ConfigTree& rows) {
    std::vector<int> arranged(tiles_.size());
    for (std::size_t row = 0; row < kSeatCount; ++row) {
        std::size_t position = row;
        for (const auto& element : rows.at(row)) {
            if (position >= arranged.size()) break;
            arranged[position] = takeKind(element.as<int>(rules::kNoKind));
            // With two seats, row 0 fills positions 0, 2, 4 and row 1 fills 1, 3, 5. As deal()
            // alternates hands, each row begins with one seat's hand.
            position += kSeatCount;
        }
    }
    // Open positions, marked 0, are filled last, so that chance does not use up tiles that a later
    // entry names.
    for (int& tile : arranged) {
        if (tile == 0) tile = take(true);
    }
    tiles_ = std::move(arranged);
}

int Wall::takeKind(int kind) {
    if (kind == rules::kNoKind) return 0;
    if (kind < 0 || kind >= rules::kSetKinds) return take(true);
    for (int copy = 1; copy <= kCopiesPerFace; ++copy) {
        const int id = rules::idOfKind(kind, copy);
        if (std::erase(tiles_, id) > 0) return id;
    }
    return 0;
}

std::array<std::vector<int>, kSeatCount> Wall::deal() {
    std::array<std::vector<int>, kSeatCount> hands;
    for (int i = 0; i < kHandSize; ++i) {
        for (std::vector<int>& hand : hands) hand.push_back(take(true));
    }
    return hands;
}

int Wall::take(bool fromFront) {
    const auto position = fromFront ? tiles_.begin() : tiles_.end() - 1;
    const int tile = *position;
    tiles_.erase(position);
    return tile;
}

}  // namespace Mahjong
