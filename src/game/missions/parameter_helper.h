#pragma once

#include <functional>

#include "framework/config/config_tree.h"
#include "game/model/types.h"

namespace Mahjong {

/// Reads a condition's "parameters", whose children are named after their types.
class ParameterHelper {
public:
    /// Compares the actual value with the configured one.
    using Compare = std::function<bool(int actual, int configured)>;

    /// Takes the "Player" child itself: 0 the local player, 1 the opponent, 2 the banker, else the banker's opponent.
    static PlayerPtr getPlayer(const Quillmere::ConfigTree& player);
    /// Empty for a number that names no comparison.
    static Compare getCompareFunction(const Quillmere::ConfigTree& parameters);
    static int getInt(const Quillmere::ConfigTree& parameters);
    static bool getBoolean(const Quillmere::ConfigTree& parameters);
    static double getDouble(const Quillmere::ConfigTree& parameters);
    /// "Card" is a tile id without its copy number.
    static TilePtr getTile(const Quillmere::ConfigTree& parameters);
    static TileGroupType getTileGroupType(const Quillmere::ConfigTree& parameters);
};

}  // namespace Mahjong
