/*
 * Reads seven brackets from the constants once, and then finds for a balance the first one whose
 * upper bound covers it, so the bounds must rise with the bracket number.
 */
#include "minigame/scene/stake_ladder.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Mahjong {
namespace {

constexpr int kBracketCount = 7;
constexpr Coins kUnit = 10'000;

Coins amountOf(const Quillmere::ConfigTree& constants, const std::string& key, int bracket) {
    return constants.get(key + std::to_string(bracket), 0) * kUnit;
}

}  // namespace

StakeLadder::StakeLadder(const Quillmere::ConfigTree& constants) : minMoney_(amountOf(constants, "minMoney", 1)) {
    for (int number = 1; number <= kBracketCount; ++number) {
        brackets_.push_back({amountOf(constants, "maxMoney", number), amountOf(constants, "minChips", number),
                             amountOf(constants, "maxChips", number), amountOf(constants, "chipsStep", number)});
    }
    // The last bracket has no upper bound, whatever its constant says. The search in bracketOf
    // therefore always finds one, and its result can be dereferenced unchecked.
    brackets_.back().maxMoney = std::numeric_limits<Coins>::max();
}

std::optional<StakeLadder::Bracket> StakeLadder::bracketOf(Coins balance) const {
    if (balance < minMoney_) return std::nullopt;
    return *std::ranges::find_if(brackets_, [balance](const Bracket& bracket) { return balance <= bracket.maxMoney; });
}

}  // namespace Mahjong
