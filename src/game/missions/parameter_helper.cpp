/*
 * Turns the children of a condition's parameters into players, comparison functions, numbers,
 * tiles and meld types. The methods keep no state, and an absent child counts as zero. Players are
 * looked up at the current table on every call, so a result holds only for the table of that
 * moment.
 */
#include "game/missions/parameter_helper.h"

#include "game/model/game_context.h"

namespace Mahjong {
namespace {

enum class PlayerChoice { Local, Opponent, Banker };
enum class Comparison { Equal, NotEqual, Greater, Less, LessOrEqual, GreaterOrEqual };

constexpr TileId kFirstCopy = 1;

}  // namespace

using Quillmere::ConfigTree;

PlayerPtr ParameterHelper::getPlayer(const ConfigTree& player) {
    const auto game = currentGame();
    if (!game) return nullptr;
    const PlayerPtr banker = seatedPlayer(game->bankerSeat());
    switch (static_cast<PlayerChoice>(player.as<int>())) {
    case PlayerChoice::Local: return localPlayer();
    case PlayerChoice::Opponent: return opponentPlayer();
    case PlayerChoice::Banker: return banker;
    }
    // Any number but 0, 1 and 2 ends here. The test is needed because anotherPlayer() answers a
    // null player with the local player, not with null.
    return banker ? game->anotherPlayer(banker) : nullptr;
}

ParameterHelper::Compare ParameterHelper::getCompareFunction(const ConfigTree& parameters) {
    switch (static_cast<Comparison>(parameters.get("NumberCompare", 0))) {
    case Comparison::Equal: return std::equal_to();
    case Comparison::NotEqual: return std::not_equal_to();
    case Comparison::Greater: return std::greater();
    case Comparison::Less: return std::less();
    case Comparison::LessOrEqual: return std::less_equal();
    case Comparison::GreaterOrEqual: return std::greater_equal();
    }
    // Calling an empty std::function throws std::bad_function_call, so callers test the result
    // first.
    return {};
}

int ParameterHelper::getInt(const ConfigTree& parameters) {
    return parameters.get("Int", 0);
}

bool ParameterHelper::getBoolean(const ConfigTree& parameters) {
    // Exactly 1 is true; 2 or -1 reads as false.
    return parameters.get("Boolean", 0) == 1;
}

double ParameterHelper::getDouble(const ConfigTree& parameters) {
    return parameters.get("Double", 0.0);
}

TilePtr ParameterHelper::getTile(const ConfigTree& parameters) {
    return TileInfo::tileInfoWithID(static_cast<TileId>(parameters.get("Card", 0)) + kFirstCopy, 0);
}

TileGroupType ParameterHelper::getTileGroupType(const ConfigTree& parameters) {
    using enum TileGroupType;
    const int number = parameters.get("CardGroupType", 0);
    for (const TileGroupType type : {Sequence, Triplet}) {
        if (number == static_cast<int>(type)) return type;
    }
    // Kongs are tested by shared bits, not by equality, so a number with bits of several kongs
    // gives the first in this order.
    for (const TileGroupType type : {ExposedKong, ConcealedKong, AddedKong}) {
        if (number & static_cast<int>(type)) return type;
    }
    return Invalid;
}

}  // namespace Mahjong
