#pragma once

#include <cstdint>

/// The judge's vocabulary. The records below hold these values as plain integers, as the game's messages do.
namespace rules {

/// The three number suits, the two kinds of honour, and the two that occur only in a flower list.
enum Color : std::int32_t { kCharacters, kSecondSuit, kThirdSuit, kWinds, kDragons, kFlowers, kSeasons };

enum GroupType : std::int32_t {
    kNoGroup,
    kChow,
    kPung,
    kPair,
    kMeldedKong,
    kConcealedKong,
    kLongGroup,    ///< One suit, ranks r, r + 3 and r + 6.
    kWildLeaf,     ///< Three wild tiles whose value is still open.
    kHonourGroup,  ///< Three different winds, or the three dragons.
    kAddedKong,
};

enum WinForm : std::int32_t {
    kNormalForm = 0,  ///< Four melds and a pair.
    kLongForm = 4,    ///< The same, some melds being long groups; only a caller supplies it.
    kSevenPairsForm = 5,
};

/// The circumstances of a win.
enum WinFlag : std::int32_t {
    kOnReplacementTile = 1 << 0,
    kRobbedKong = 1 << 1,
    kLastCopy = 1 << 2,
    kLastDiscard = 1 << 3,
    kSelfDrawn = 1 << 4,  ///< In a question about kongs: it is the player's own turn.
    kHeavenlyHand = 1 << 5,
    kEarthlyHand = 1 << 6,
    kHumanHand = 1 << 7,
    kReadyFromFirstTurn = 1 << 8,
    kReach = 1 << 10,
    kOneFourAlike = 1 << 12,  ///< Set by the judge on seven pairs; the next two bits mean two and three.
    kLastDraw = 1 << 17,
    kDeclaredReady = 1 << 18,
};

/// What CheckWin and CheckTing answer, best first.
enum Answer : std::int32_t { kWins, kCompleteWithoutPoints, kIncomplete };

/// The mask of CheckShowTile.
enum ClaimMask : std::int32_t { kClaimChow = 0x1, kClaimPung = 0x2, kClaimKong = 0x4, kClaimHonourGroup = 0x80 };

constexpr int kSuitCount = 3;
constexpr int kColorCount = 5;
constexpr int kSuitRanks = 9;
constexpr int kWindRanks = 4;
constexpr int kDragonRanks = 3;
constexpr int kChowHeads = kSuitRanks - 2;
constexpr int kKindCount = kSuitCount * kSuitRanks + kWindRanks + kDragonRanks;
constexpr int kCopies = 4;

constexpr int kLongStep = 3;
constexpr int kFullHandSize = 14;  ///< With the tile that was drawn or won on.
constexpr int kMeldSize = 3;
constexpr int kPairSize = 2;
constexpr int kKongSize = 4;
constexpr int kWinningGroups = 5;
constexpr int kPairSlot = kWinningGroups - 1;
constexpr int kGroupSlots = 6;
constexpr int kFlowerSlots = 8;
constexpr int kFanCount = 90;
constexpr int kMaxDoublings = 8;

/// Stands in slot 0 for the tile that a hand of thirteen is waiting for.
constexpr int kPlaceholder = 0xCCCC;

constexpr int tileId(int color, int what, int copy) {
    return color << 8 | what << 4 | copy;
}
constexpr int colorOfId(int id) {
    return id >> 8 & 0xF;
}
constexpr int rankOfId(int id) {
    return id >> 4 & 0xF;
}
constexpr bool isSuit(int color) {
    return color >= 0 && color < kSuitCount;
}
constexpr bool isHonour(int color) {
    return color == kWinds || color == kDragons;
}
/// How many ranks a colour has in a hand: none for a flower or for what is no colour.
constexpr int ranksOf(int color) {
    return isSuit(color) ? kSuitRanks : color == kWinds ? kWindRanks : color == kDragons ? kDragonRanks : 0;
}
constexpr bool isKong(int groupType) {
    return groupType == kMeldedKong || groupType == kConcealedKong || groupType == kAddedKong;
}
/// How many stones a group of that type has.
constexpr int sizeOf(int groupType) {
    return groupType == kNoGroup ? 0 : groupType == kPair ? kPairSize : isKong(groupType) ? kKongSize : kMeldSize;
}
/// The flag of a win after that many doublings; none outside 1 to 8.
constexpr int doublingFlag(int doublings) {
    return doublings >= 1 && doublings <= kMaxDoublings ? kDeclaredReady << doublings : 0;
}

}  // namespace rules

/// One tile. A wild tile keeps its id and takes the colour and rank of the tile that it stands for.
struct STONE {
    std::int32_t id;  ///< 0 for an empty slot.
    std::int32_t color;
    std::int32_t what;  ///< The rank, from 0.
};

/// One meld or pair; unused stones are all zero.
struct STONEGROUP {
    STONE stones[rules::kKongSize];
    std::int32_t type;  ///< A rules::GroupType.
};

/// A question to the judge. Start from `CHECKPARAM question{}`.
struct CHECKPARAM {
    STONE stones[rules::kFullHandSize];  ///< The concealed tiles; slot 0 is the tile under test.
    std::int32_t stoneCount;
    STONEGROUP groups[rules::kGroupSlots];  ///< The melds laid down, concealed kongs included.
    std::int32_t groupCount;
    STONE flowers[rules::kFlowerSlots];
    std::int32_t flowerCount;
    std::int32_t exposedKongCount;  ///< Melded and added kongs.
    std::int32_t concealedKongCount;
    std::int32_t addedKongCount;
    std::int32_t winFlags;        ///< rules::WinFlag bits.
    std::int32_t prevailingWind;  ///< A tile id, of which only the rank counts.
    std::int32_t seatWind;
};

/// A verdict: how a hand splits and what it scores.
struct HURESULT {
    std::int32_t winnerSeat;
    std::int32_t discarderSeat;
    std::int32_t totalPoints;
    std::int32_t fanHits[rules::kFanCount];  ///< By rules::entryOf: how often each fan was scored.
    std::int32_t winForm;                    ///< A rules::WinForm.
    STONEGROUP groups[rules::kGroupSlots];   ///< The question's melds, the concealed ones, then the pair.
    STONE hand[rules::kFullHandSize];        ///< The tiles that seven pairs laid out, or what a caller puts there.
    std::int32_t groupCount;                 ///< 5, or 14 for seven pairs.
    std::int32_t winningTile;
    STONE flowers[rules::kFlowerSlots];
    std::int32_t flowerCount;
    std::int32_t prevailingWind;
    std::int32_t seatWind;
    std::int32_t exposedGroupCount;
    std::int32_t winFlags;
};

/// One discard that leaves a hand ready, and the tiles on which it then wins.
struct tagCallInfo {
    struct Win {
        std::int32_t tileId;
        std::int32_t points;
    };

    std::int32_t discardId;  ///< rules::kPlaceholder for a hand that has nothing to discard.
    std::int32_t winCount;
    Win wins[rules::kKindCount];
};

/// Tile counts. The `hand` half has the concealed tiles that are not wild; the other half adds the melds.
struct tagStonesRelation {
    std::int32_t wildCount;
    std::int32_t colorsPresent;
    std::int32_t colorCount[rules::kColorCount];
    std::int32_t kindCount[rules::kKindCount];
    std::int32_t handColorsPresent;
    std::int32_t handColorCount[rules::kColorCount];
    std::int32_t handKindsPresent;
    std::int32_t handKindCount[rules::kKindCount];
    bool noExposedChow;
};

/// Meld counts of one split. Kongs count as pungs.
struct tagGroupsRelation {
    std::int32_t chowCount;
    std::int32_t pungCount;
    std::int32_t chowByHead[rules::kSuitCount * rules::kChowHeads];   ///< By colour * 7 + lowest rank.
    std::int32_t pungByTile[rules::kColorCount * rules::kSuitRanks];  ///< By colour * 9 + rank.
};

/// Where a tile sits in a list of groups.
struct tagTileInfo {
    std::int32_t group;
    std::int32_t position;
    std::int32_t color;
    std::int32_t what;
};

/// One line of a verdict's details: a fan, its worth and the tiles that show it.
struct tagFanInfo {
    std::int32_t fanIndex;  ///< rules::entryOf the fan.
    std::int32_t points;
    std::int32_t tileIds[rules::kKongSize * rules::kKongSize];
    std::int32_t tileCount;
};

namespace rules {

constexpr STONE stoneOfId(int id) {
    return {id, colorOfId(id), rankOfId(id)};
}
/// Whether the stone is one of the 34 kinds.
constexpr bool isPlayable(const STONE& stone) {
    return stone.what >= 0 && stone.what < ranksOf(stone.color);
}
/// Whether the stone is the one or the nine of a suit.
constexpr bool isTerminal(const STONE& stone) {
    return isSuit(stone.color) && (stone.what == 0 || stone.what == kSuitRanks - 1);
}

}  // namespace rules
