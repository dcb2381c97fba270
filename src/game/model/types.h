#pragma once

// The small vocabulary of the game model.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Mahjong {

class TileInfo;
class TileGroupInfo;
class PlayerInfo;

using TilePtr = std::shared_ptr<TileInfo>;
using Tiles = std::vector<TilePtr>;
using TileGroupPtr = std::shared_ptr<TileGroupInfo>;
using TileGroups = std::vector<TileGroupPtr>;
using PlayerPtr = std::shared_ptr<PlayerInfo>;

/// type << 8 | (value - 1) << 4 | copy number.
using TileId = std::uint32_t;
using Coins = std::int64_t;
using Dices = std::pair<int, int>;

/// A tile whose face this player may not see.
inline constexpr TileId kHiddenTileId = 0xFFFFFFFF;

inline constexpr int kNoSeat = -1;
inline constexpr int kSeatCount = 2;
/// The seats of an offline table.
inline constexpr int kOfflinePlayerSeat = 0;
inline constexpr int kOfflineOpponentSeat = 1;

inline constexpr int kTileSetSize = 64;
inline constexpr int kCopiesPerFace = 4;
/// A hand between turns, and with the tile just drawn.
inline constexpr int kHandSize = 13;
inline constexpr int kFullHandSize = 14;
/// A kong counts as three tiles of a hand too: its fourth is made up by the replacement draw.
inline constexpr int kMeldSize = 3;
inline constexpr int kMaxMelds = 4;

constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}
constexpr int otherSeat(int seat) {
    return 1 - seat;
}

enum class TileType { None = -1, Character = 0, Wind = 3, Dragon = 4 };

enum class TileGroupType {
    Invalid = 0,
    Sequence = 1,
    Triplet = 2,
    ExposedKong = 4,
    ConcealedKong = 8,
    AddedKong = 16,
    Pair = 32,
    WindGroup = 64,
};

constexpr bool isKong(TileGroupType type) {
    return type == TileGroupType::ExposedKong || type == TileGroupType::ConcealedKong ||
           type == TileGroupType::AddedKong;
}

/// How a kong message names the kind of its kong.
enum class GangType { Exposed, Concealed, Added };

constexpr TileGroupType kongTypeOf(GangType type) {
    if (type == GangType::Exposed) return TileGroupType::ExposedKong;
    return type == GangType::Concealed ? TileGroupType::ConcealedKong : TileGroupType::AddedKong;
}

/// The operations of an offer. An offer combines several; an answer names one, or passes.
enum class ServerRequestType : unsigned { Pass = 0, Chi = 1, Peng = 2, Gang = 4, Ting = 8, Win = 16, Discard = 32 };

constexpr ServerRequestType operator|(ServerRequestType a, ServerRequestType b) {
    return static_cast<ServerRequestType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class SexType { Female, Male };

}  // namespace Mahjong
