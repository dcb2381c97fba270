/*
 * Turns short tile notation into the stones, kinds, counts and judge questions that tests need,
 * and tile ids back into notation. Parsing goes through TileReader, whose copy counters live as
 * long as the reader. stonesOf makes a new reader for each call, so the same text gives the same
 * ids again, while questionOf keeps one reader for the whole hand so that melds and concealed
 * tiles never share a copy number.
 */
#include "support/hands/hands.h"

#include <algorithm>

using namespace rules;

namespace support {
namespace {

constexpr std::string_view kSuitLetters = "mps";
constexpr std::string_view kHonourLetters = "ESWNRGB";

/// Numbers the copies across the pieces of one hand.
class TileReader {
public:
    std::vector<STONE> read(std::string_view text) {
        std::vector<STONE> stones;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A character that is no honour gives npos, which the cast turns into -1. Brackets,
            // blanks and suit letters match neither branch and are skipped.
            if (const auto honour = static_cast<int>(kHonourLetters.find(text[i])); honour >= 0) {
                stones.push_back(honour < kWindRanks ? next(kWinds, honour) : next(kDragons, honour - kWindRanks));
            } else if (text[i] >= '1' && text[i] <= '9') {
                // A digit takes the first suit letter after it: in "12m3p" both 1 and 2 find the
                // m, and 3 finds the p. With no suit letter left, at() throws.
                const auto suit = static_cast<int>(kSuitLetters.find(text.at(text.find_first_of(kSuitLetters, i))));
                stones.push_back(next(suit, text[i] - '1'));
            }
        }
        return stones;
    }

private:
    STONE next(int color, int what) {
        // The counter is raised before use, so the first copy of a kind has number 1.
        return stoneOfId(tileId(color, what, ++copies_[CPublicJudge::GetValue(color, what)]));
    }

    int copies_[kKindCount] = {};
};

void addMeld(const std::vector<STONE>& stones, bool concealed, CHECKPARAM& question) {
    STONEGROUP& meld = question.groups[question.groupCount++];
    std::ranges::copy(stones, meld.stones);
    if (stones.size() < kKongSize) {
        // Three tiles ignore `concealed`: round and square brackets give the same pung or chow.
        meld.type = CPublicJudge::IsKe(meld.stones) ? kPung : kChow;
    } else {
        meld.type = concealed ? kConcealedKong : kMeldedKong;
        ++(concealed ? question.concealedKongCount : question.exposedKongCount);
    }
}

}  // namespace

std::vector<STONE> stonesOf(std::string_view tiles) {
    return TileReader().read(tiles);
}

std::string textOf(const std::vector<int>& tileIds) {
    std::string text;
    for (int id : tileIds) {
        const STONE stone = stoneOfId(id);
        if (isSuit(stone.color)) {
            // Tiles of one suit in a row share a letter: after "1m", the 2m drops the m and
            // appends "2m", giving "12m".
            if (text.ends_with(kSuitLetters[stone.color])) text.pop_back();
            text += {static_cast<char>('1' + stone.what), kSuitLetters[stone.color]};
        } else {
            text += kHonourLetters.at(CPublicJudge::GetValue(stone) - CPublicJudge::GetValue(kWinds, 0));
        }
    }
    return text;
}

std::vector<int> kindsOf(std::string_view tiles) {
    std::vector<int> kinds;
    for (const STONE& stone : stonesOf(tiles)) kinds.push_back(kindOfTile(stone.color, stone.what));
    return kinds;
}

int kindOf(std::string_view tile) {
    return kindsOf(tile).at(0);
}

KindCounts countsOf(std::string_view tiles) {
    KindCounts counts{};
    for (int kind : kindsOf(tiles)) ++counts[kind];
    return counts;
}

CHECKPARAM questionOf(std::string_view hand, int winFlags) {
    constexpr int kNorth = tileId(kWinds, 3, 0);
    CHECKPARAM question{.winFlags = winFlags, .prevailingWind = kNorth, .seatWind = kNorth};
    TileReader reader;
    // Each pass cuts off everything up to the closing bracket, so concealed tiles must follow the
    // last meld.
    for (std::size_t open; (open = hand.find_first_of("[(")) != std::string_view::npos;) {
        const std::size_t close = hand.find_first_of("])");
        addMeld(reader.read(hand.substr(open, close - open)), hand[open] == '(', question);
        hand.remove_prefix(close + 1);
    }
    std::vector<STONE> stones = reader.read(hand);
    question.stoneCount = static_cast<int>(stones.size());
    // A hand one short, such as 13 tiles, gets a blank stone as its last one, while stoneCount
    // stays at 13.
    if (question.stoneCount % kMeldSize == 1) stones.emplace_back();
    // Moves the last stone to the front, where question.stones holds the tile under test. At least
    // one tile must stand outside the melds.
    std::ranges::rotate_copy(stones, stones.end() - 1, question.stones);
    return question;
}

CPublicJudge twoPlayerJudge() {
    CPublicJudge judge(kTwoPlayerRule);
    judge.Init();
    judge.SetRule(int{kTwoPlayerRule}, false);
    return judge;
}

}  // namespace support
