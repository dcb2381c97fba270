#pragma once

#include <span>

#include "rules/judge/records.h"

/// Every way to split tiles into chows and pungs around one pair.
///
/// Node 0 is the pair. The four children of a node place the lowest tile left: first, second or third in a chow,
/// or in a pung. Wild tiles fill what is missing.
class CQuadrantTree {
public:
    /// `tiles` has `naturals` sorted tiles and then the wild ones, twelve at most. False when they do not split.
    bool Create(const STONEGROUP& pair, std::span<const STONE> tiles, int naturals);
    int leafCount() const { return leafCount_; }
    /// Writes the melds of one split, then the pair.
    void GetPath(int leaf, STONEGROUP* out) const;

private:
    static constexpr int kBranches = 4;
    static constexpr int kMaxLeaves = kBranches * kBranches * kBranches * kBranches;
    static constexpr int kMaxNodes = (kMaxLeaves * kBranches - 1) / (kBranches - 1);

    /// The tiles that are still to be placed.
    struct Rest {
        std::span<const STONE> naturals;
        std::span<const STONE> wilds;
    };

    void grow(int node, Rest rest);
    void CreateLeftChild(int parent, int position, Rest rest);
    void CreateRightChild(int parent, Rest rest);
    static bool PerfectGroup(STONEGROUP& group, unsigned filled, int lowest, int color, std::span<const STONE>& wilds);

    // Left uninitialised: a node is written before it is read, and clearing them costs more than the search.
    STONEGROUP nodes_[kMaxNodes];
    int leaves_[kMaxLeaves];
    int leafCount_ = 0;
};
