/*
 * Searches depth first for ways to split a hand into melds. The grow method hands the lowest
 * natural tile to the child builders, and each one that completes its meld calls grow again with
 * the tiles left over. The tree lies in a flat array, children of n at 4n + 1 to 4n + 4, so
 * GetPath can climb from a recorded leaf by arithmetic alone. Another Create overwrites the paths.
 */
#include "rules/judge/quadrant_tree.h"

#include <algorithm>

#include "rules/judge/public_judge.h"

using namespace rules;

// With no tiles the root itself becomes the one leaf, so the answer is true.
bool CQuadrantTree::Create(const STONEGROUP& pair, std::span<const STONE> tiles, int naturals) {
    leafCount_ = 0;
    nodes_[0] = pair;
    grow(0, {tiles.first(naturals), tiles.subspan(naturals)});
    return leafCount_ > 0;
}

void CQuadrantTree::GetPath(int leaf, STONEGROUP* out) const {
    // The last meld comes out first: node 9 leads to (9 - 1) / 4 = 2, then to the root.
    for (int node = leaves_[leaf]; node > 0; node = (node - 1) / kBranches) *out++ = nodes_[node];
    *out = nodes_[0];
}

void CQuadrantTree::grow(int node, Rest rest) {
    if (rest.naturals.size() + rest.wilds.size() < kMeldSize) {
        leaves_[leafCount_++] = node;
    } else if (rest.naturals.empty()) {
        const int leaf = kBranches * node + 1;
        nodes_[leaf] = {{rest.wilds[0], rest.wilds[1], rest.wilds[2]}, kWildLeaf};
        leaves_[leafCount_++] = leaf;
    } else {
        // The positions below the lowest tile can only be wild.
        const int highest = std::min<int>(rest.wilds.size(), kMeldSize - 1);
        for (int position = 0; position <= highest; ++position) CreateLeftChild(node, position, rest);
        CreateRightChild(node, rest);
    }
}

void CQuadrantTree::CreateLeftChild(int parent, int position, Rest rest) {
    const STONE& lowest = rest.naturals.front();
    const int head = lowest.what - position;
    if (!isSuit(lowest.color) || head < 0 || head >= kChowHeads) return;

    const int node = kBranches * parent + 1 + position;
    STONEGROUP& chow = nodes_[node] = {{}, kChow};
    unsigned filled = 0;
    STONE left[kFullHandSize];
    std::size_t leftCount = 0;
    for (const STONE& tile : rest.naturals) {
        const int place = tile.what - head;
        // Lowest rank 4 at position 1 gives head 3: of ranks 4, 4, 5 the second 4 is left over,
        // and place 0 needs a wild tile. Sorted input keeps place from going negative within the
        // colour.
        if (tile.color == lowest.color && place < kMeldSize && (filled >> place & 1) == 0) {
            chow.stones[place] = tile;
            filled |= 1U << place;
        } else {
            left[leftCount++] = tile;
        }
    }
    if (PerfectGroup(chow, filled, head, lowest.color, rest.wilds)) grow(node, {{left, leftCount}, rest.wilds});
}

void CQuadrantTree::CreateRightChild(int parent, Rest rest) {
    const STONE& lowest = rest.naturals.front();
    const int node = kBranches * parent + kBranches;
    STONEGROUP& pung = nodes_[node] = {{}, kPung};
    std::size_t alike = 0;
    while (alike < kMeldSize && alike < rest.naturals.size() &&
           CPublicJudge::IsSameStone(rest.naturals[alike], lowest)) {
        pung.stones[alike] = rest.naturals[alike];
        ++alike;
    }
    // Two alike give mask 0b11, so one wild tile fills place 2.
    if (PerfectGroup(pung, (1U << alike) - 1, lowest.what, lowest.color, rest.wilds)) {
        grow(node, {rest.naturals.subspan(alike), rest.wilds});
    }
}

// Shrinks the caller's own copy of the span, so sibling branches keep their wild tiles. After
// false the node stays partly filled, but no leaf leads to it.
bool CQuadrantTree::PerfectGroup(STONEGROUP& group, unsigned filled, int lowest, int color,
                                 std::span<const STONE>& wilds) {
    for (int place = 0; place < kMeldSize; ++place) {
        if (filled >> place & 1) continue;
        if (wilds.empty()) return false;
        group.stones[place] = {wilds.back().id, color, group.type == kChow ? lowest + place : lowest};
        wilds = wilds.first(wilds.size() - 1);
    }
    return true;
}
