#pragma once

#include <optional>
#include <vector>

#include "framework/config/config_tree.h"
#include "game/model/types.h"

namespace Mahjong {

/// The stakes that a player may choose from, by how many coins they have.
class StakeLadder {
public:
    struct Bracket {
        /// A balance exactly on the bound still belongs here.
        Coins maxMoney;
        Coins minChips;
        Coins maxChips;
        Coins step;
    };

    /// From "minMoney1", "maxMoney<n>", "minChips<n>", "maxChips<n>" and "chipsStep<n>", all in ten thousands.
    explicit StakeLadder(const Quillmere::ConfigTree& constants);

    /// Nothing for a balance below the ladder.
    std::optional<Bracket> bracketOf(Coins balance) const;

private:
    Coins minMoney_;
    std::vector<Bracket> brackets_;
};

}  // namespace Mahjong
