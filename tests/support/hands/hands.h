#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/judge/public_judge.h"
#include "rules/opponent/kinds.h"

/// Tiles as text: "123m" are characters ("p" and "s" end the other suits), E S W N the winds, and R G B the red,
/// green and blank dragons. Blanks mean nothing.
namespace support {

/// Copies are numbered in the order met.
std::vector<STONE> stonesOf(std::string_view tiles);
std::string textOf(const std::vector<int>& tileIds);

/// The opponent's kinds, for tiles of the two-player set.
std::vector<int> kindsOf(std::string_view tiles);
int kindOf(std::string_view tile);
rules::KindCounts countsOf(std::string_view tiles);

/// A hand, melds first: "[123m]" is an exposed one and "(EEEE)" a concealed kong. Its last concealed tile is the one
/// under test, unless the hand is one short. Both winds are north.
CHECKPARAM questionOf(std::string_view hand, int winFlags = 0);

/// A judge that scores by the two-player rule.
CPublicJudge twoPlayerJudge();

}  // namespace support
