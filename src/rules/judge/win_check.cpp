// Finding the best split of a hand, and the tiles that a hand is waiting for.

#include <algorithm>

#include "rules/judge/hand_shape.h"
#include "rules/judge/kind_table.h"
#include "rules/judge/public_judge.h"
#include "rules/judge/quadrant_tree.h"

using namespace rules;

namespace {

constexpr int kSevenPairs = kFullHandSize / 2;

std::span<const STONE> stonesOf(const CHECKPARAM& question) {
    return {question.stones, question.stones + question.stoneCount};
}

bool isOverfull(const CHECKPARAM& question) {
    return question.stoneCount + kMeldSize * question.groupCount > kFullHandSize;
}

void startVerdict(const CHECKPARAM& question, HURESULT& verdict) {
    verdict = {};
    std::copy_n(question.groups, question.groupCount, verdict.groups);
    verdict.exposedGroupCount = question.groupCount;
    verdict.winFlags = question.winFlags;
}

}  // namespace

int CPublicJudge::CheckWin(const CHECKPARAM& question, HURESULT& result) {
    if (InvalidParam(question) || !inRange(question) || isOverfull(question)) return kIncomplete;
    currentParam_ = &question;
    if (holdsWild(stonesOf(question)) || HandShape(stonesOf(question)).mayBeComplete()) {
        return judgeHand(sortedHand(question), result);
    }
    startVerdict(question, result);
    return kIncomplete;
}

CPublicJudge::Tiles CPublicJudge::sortedHand(const CHECKPARAM& question) const {
    Tiles tiles{.naturals = question.stoneCount};
    std::ranges::copy(stonesOf(question), tiles.stones);
    Sort(tiles.stones, question.stoneCount);
    for (; tiles.naturals > 0 && IsHun(tiles.stones[tiles.naturals - 1]); --tiles.naturals) ++tiles.wilds;
    return tiles;
}

int CPublicJudge::judgeHand(const Tiles& tiles, HURESULT& result) {
    const CHECKPARAM& question = *currentParam_;
    startVerdict(question, result);
    if (tiles.wilds > kCopies) return kIncomplete;
    planFans(result);
    handRelation_ = {};
    GetStonesRelation(tiles.stones, question.stoneCount, handRelation_);

    // The tiles that seven pairs laid out stay in the verdict, also when the normal form scores more.
    int fourAlike = 0;
    STONE hand[kFullHandSize] = {};
    const int asPairs = CheckSevenPairs(tiles, result, fourAlike, hand);
    if (asPairs == kWins && fourAlike > 0) result.winFlags |= kOneFourAlike << (fourAlike - 1);
    return std::min(asPairs, CheckNormal(tiles, question.groupCount, hand, result));
}

int CPublicJudge::keepIfBetter(HURESULT& trial, HURESULT& best) {
    const int answer = scorePlanned(trial);
    if (trial.totalPoints > best.totalPoints) best = trial;
    return answer;
}

int CPublicJudge::CheckSevenPairs(const Tiles& tiles, HURESULT& best, int& fourAlike, STONE* hand) {
    if (tiles.naturals + tiles.wilds != kFullHandSize) return kIncomplete;
    int pairs = 0;
    for (int count : handRelation_.handKindCount) {
        pairs += count <= kCopies ? count / 2 : 0;
        fourAlike += count == kCopies;
    }
    if (pairs + tiles.wilds < kSevenPairs) return kIncomplete;

    HURESULT trial = best;
    trial.winForm = kSevenPairsForm;
    trial.groupCount = kFullHandSize;
    std::ranges::copy(tiles.stones, trial.hand);
    int nextWild = tiles.naturals;
    for (int kind = 0; kind < kKindCount && nextWild < kFullHandSize; ++kind) {
        if (handRelation_.handKindCount[kind] % 2 != 0) UseHun(trial.hand[nextWild++], kind, false);
    }
    const int answer = pairUpWilds(nextWild, trial, best);
    std::ranges::copy(best.winForm == kSevenPairsForm ? best.hand : trial.hand, hand);
    return answer;
}

/// Tries the hand's tiles from `from` on, two at a time, as every kind.
int CPublicJudge::pairUpWilds(int from, HURESULT& trial, HURESULT& best) {
    if (from + 2 > kFullHandSize) return keepIfBetter(trial, best);
    int answer = kIncomplete;
    for (int kind = 0; kind < kKindCount; ++kind) {
        UseHun(trial.hand[from], kind, false);
        UseHun(trial.hand[from + 1], kind, false);
        answer = std::min(answer, pairUpWilds(from + 2, trial, best));
    }
    return answer;
}

int CPublicJudge::EnumerateJong(const Tiles& tiles, PairCandidate* pairs) {
    const int last = tiles.naturals + tiles.wilds - 1;
    int count = 0;
    for (int first = 0, end = 0; first < tiles.naturals; first = end) {
        while (end < tiles.naturals && IsSameStone(tiles.stones[end], tiles.stones[first])) ++end;
        if (end - first >= 2) {
            pairs[count++] = {first, first + 1};
        } else if (tiles.wilds > 0) {
            pairs[count++] = {first, last};
        }
    }
    if (tiles.wilds >= 2) pairs[count++] = {last - 1, last};
    return count;
}

int CPublicJudge::CheckNormal(const Tiles& tiles, int exposed, const STONE* hand, HURESULT& best) {
    HURESULT trial;
    startVerdict(*currentParam_, trial);
    trial.groupCount = kWinningGroups;
    std::copy_n(hand, kFullHandSize, trial.hand);

    int answer = kIncomplete;
    PairCandidate pairs[kFullHandSize];
    CQuadrantTree tree;
    const HandShape shape(std::span(tiles.stones, tiles.naturals));
    for (const auto [first, second] : std::span(pairs, EnumerateJong(tiles, pairs))) {
        if (tiles.wilds == 0 && !shape.isMeldsAround(tiles.stones[first])) continue;
        STONEGROUP pair{{tiles.stones[first], tiles.stones[second]}, kPair};
        UseHun(pair.stones[1], pair.stones[0].color, pair.stones[0].what);

        STONE rest[kFullHandSize];
        STONE* end = std::copy(tiles.stones, tiles.stones + first, rest);
        end = std::copy(tiles.stones + first + 1, tiles.stones + second, end);
        end = std::copy(tiles.stones + second + 1, tiles.stones + tiles.naturals + tiles.wilds, end);
        tree.Create(pair, {rest, end}, tiles.naturals - (first < tiles.naturals) - (second < tiles.naturals));

        for (int leaf = 0; leaf < tree.leafCount(); ++leaf) {
            tree.GetPath(leaf, trial.groups + exposed);
            answer = std::min(answer, EnumerateHunFans(exposed, trial, best));
        }
    }
    return answer;
}

int CPublicJudge::EnumerateHunFans(int exposed, HURESULT& trial, HURESULT& best) {
    STONE* pair = trial.groups[kPairSlot].stones;
    if (!IsHun(pair[0]) || !IsHun(pair[1])) return fillWildLeaf(exposed, trial, best);
    int answer = kIncomplete;
    for (int kind = 0; kind < kKindCount; ++kind) {
        UseHun(pair[0], kind, false);
        UseHun(pair[1], kind, false);
        answer = std::min(answer, fillWildLeaf(exposed, trial, best));
    }
    return answer;
}

/// Tries a meld of three wild tiles as every chow and every pung.
int CPublicJudge::fillWildLeaf(int exposed, HURESULT& trial, HURESULT& best) {
    STONEGROUP& leaf = trial.groups[exposed];
    if (leaf.type != kWildLeaf) return keepIfBetter(trial, best);

    int answer = kIncomplete;
    const auto tryAs = [&](GroupType type, const STONE& lowest) {
        leaf.type = type;
        for (int i = 0; i < kMeldSize; ++i) UseHun(leaf.stones[i], lowest.color, lowest.what + (type == kChow ? i : 0));
        answer = std::min(answer, keepIfBetter(trial, best));
    };
    for (const STONE& kind : kKindTable) {
        if (isSuit(kind.color) && kind.what < kChowHeads) tryAs(kChow, kind);
    }
    for (const STONE& kind : kKindTable) tryAs(kPung, kind);
    leaf.type = kWildLeaf;
    return answer;
}

int CPublicJudge::CheckTing(CHECKPARAM& question, std::vector<tagCallInfo>& entries) {
    entries.clear();
    const bool oneShort = question.stoneCount % kMeldSize == 1;
    const int firstSlot = oneShort ? 1 : 0;
    if (!inRange(question, firstSlot)) return kIncomplete;

    Sort(question.stones + firstSlot, question.stoneCount);
    if (oneShort) {
        question.stones[0] = {kPlaceholder, kPlaceholder, kPlaceholder};
        ++question.stoneCount;
    }
    if (InvalidParam(question) || isOverfull(question)) return kIncomplete;
    currentParam_ = &question;

    int answer = kIncomplete;
    Wait storage[kKindCount];
    std::span<Wait> waits;
    const STONE first = question.stones[0];
    const bool anyWild = holdsWild(stonesOf(question));
    STONE sorted[kFullHandSize];
    std::ranges::copy(stonesOf(question), sorted);
    STONE rest[kFullHandSize];
    const bool byCounts = countsSuffice(question, firstSlot);
    Counts hand;
    HURESULT split;
    if (byCounts) {
        startVerdict(question, split);
        split.groupCount = kWinningGroups;
        planFans(split);
    }
    for (int slot = 0; slot < (oneShort ? 1 : question.stoneCount); ++slot) {
        const STONE discard = question.stones[slot];
        if (IsHun(discard)) continue;
        const bool newKind = slot == 0 || !IsSameStone(discard, question.stones[slot - 1]);
        question.stones[slot] = first;
        if (newKind) {
            waits = possibleWaits(stonesOf(question).subspan(1), storage);
            std::copy(sorted + slot + 1, sorted + question.stoneCount, std::copy(sorted, sorted + slot, rest));
        }

        tagCallInfo entry{discard.id};
        const std::span<const STONE> sortedRest(rest, anyWild ? 0 : question.stoneCount - 1);
        if (newKind && byCounts) countByKind(stonesOf(question).subspan(1), hand.counts);
        for (Wait& wait : waits) {
            if (byCounts) {
                judgeByCounts(question, hand, split, wait);
            } else {
                tryWait(question, sortedRest, wait);
            }
            if (wait.answer == kWins) entry.wins[entry.winCount++] = {wait.tile.id, wait.points};
            answer = std::min(answer, wait.answer);
        }
        if (entry.winCount > 0) entries.push_back(entry);
        question.stones[0] = first;
        question.stones[slot] = discard;
    }
    return answer;
}

/// The kinds of the two-player set that may complete the tiles held.
std::span<CPublicJudge::Wait> CPublicJudge::possibleWaits(std::span<const STONE> held, Wait* storage) const {
    const bool anyWild = holdsWild(held);
    const auto completing = HandShape(held).completingRanks();
    Wait* end = storage;
    for (int color : {kCharacters, kWinds, kDragons}) {
        for (const STONE& kind : std::span(kKindTable).subspan(GetValue(color, 0), ranksOf(color))) {
            const bool completes = (completing[color] >> kind.what & 1) != 0;
            if ((anyWild || completes) && !IsHun(kind)) *end++ = {kind, Wait::kUntried};
        }
    }
    return {storage, end};
}

/// Without wild tiles, Sort puts the tile in slot 0 before the others of its kind, since it looks for the greatest
/// from the top. Where the other copies go decides nothing, for only the winning tile's id is looked for.
CPublicJudge::Tiles CPublicJudge::withTile(std::span<const STONE> sorted, const STONE& tile) {
    const auto keyOf = [](const STONE& stone) { return tileId(stone.color, stone.what, 0); };
    const auto place = std::ranges::lower_bound(sorted, keyOf(tile), {}, keyOf);
    Tiles tiles{.naturals = static_cast<int>(sorted.size()) + 1};
    STONE* const end = std::copy(sorted.begin(), place, tiles.stones);
    *end = tile;
    std::copy(place, sorted.end(), end + 1);
    return tiles;
}

/// After discarding another copy of the same kind, the verdict differs only if the winning tile sorts elsewhere.
void CPublicJudge::tryWait(CHECKPARAM& question, std::span<const STONE> sortedRest, Wait& wait) {
    question.stones[0] = wait.tile;
    const Tiles tiles = sortedRest.empty() ? sortedHand(question) : withTile(sortedRest, wait.tile);
    const auto place = std::ranges::find(tiles.stones, wait.tile.id, &STONE::id) - tiles.stones;
    if (place == wait.place) return;
    HURESULT verdict;
    wait.place = static_cast<int>(place);
    wait.answer = judgeHand(tiles, verdict);
    wait.points = verdict.totalPoints;
}

// Judging by kind counts. The splitting tree takes the lowest tile left into a chow, or else into a pung, and each
// meld takes the first copies left of its kinds. The winning tile sorts before the other copies of its kind, so it
// goes into the pair of its kind, or else into the first meld that takes its kind. Only its own id is looked for, so
// the counts and that place are all that the fans can see of a split.

bool CPublicJudge::countsSuffice(const CHECKPARAM& question, int firstSlot) const {
    constexpr int kCopyBits = 0xF;
    const auto ownId = [](const STONE& stone) { return (stone.id & kCopyBits) != (kKindTable[0].id & kCopyBits); };
    const auto natural = [&](const STONE& stone) { return ownId(stone) && !IsHun(stone); };
    const auto meldOwnIds = [&](const STONEGROUP& meld) { return std::ranges::all_of(meld.stones, ownId); };
    return question.stoneCount + kMeldSize * question.groupCount == kFullHandSize &&
           std::ranges::all_of(stonesOf(question).subspan(firstSlot), natural) &&
           std::ranges::all_of(std::span(question.groups, question.groupCount), meldOwnIds);
}

void CPublicJudge::countByKind(std::span<const STONE> stones, int* counts) {
    std::fill_n(counts, kKindCount, 0);
    for (const STONE& stone : stones) ++counts[GetValue(stone)];
}

void CPublicJudge::judgeByCounts(CHECKPARAM& question, Counts& hand, HURESULT& split, Wait& wait) {
    if (wait.place != Wait::kUntried) return;
    wait.place = 0;
    question.stones[0] = wait.tile;
    const int winning = GetValue(wait.tile);
    ++hand.counts[winning];
    hand.kindCount = 0;
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (hand.counts[kind] > 0) hand.kinds[hand.kindCount++] = kind;
    }

    Score score{kIncomplete, 0};
    if (question.stoneCount == kFullHandSize) scorePairs(hand, score);
    // Honours make pungs only, so one whose count is not a multiple of three must give the pair.
    int honourPair = -1;
    int loose = 0;
    int suitsLeft[kSuitCount] = {};
    for (const int kind : std::span(hand.kinds, hand.kindCount)) {
        const int color = kKindTable[kind].color;
        if (isSuit(color)) {
            suitsLeft[color] += hand.counts[kind];
        } else if (hand.counts[kind] % kMeldSize != 0) {
            ++loose;
            honourPair = hand.counts[kind] % kMeldSize == kPairSize ? kind : kKindCount;
        }
    }
    for (const int pair : std::span(hand.kinds, hand.kindCount)) {
        const int color = kKindTable[pair].color;
        const bool fits = isSuit(color) ? loose == 0 : loose == 1 && honourPair == pair;
        const auto suitFits = [&](int suit) { return suitsLeft[suit] % kMeldSize == (suit == color ? kPairSize : 0); };
        if (hand.counts[pair] < kPairSize || !fits || !suitFits(0) || !suitFits(1) || !suitFits(2)) continue;
        hand.counts[pair] -= kPairSize;
        const STONE& tile = kKindTable[pair];
        split.groups[kPairSlot] = {
            {{pair == winning ? wait.tile.id : 0, tile.color, tile.what}, {0, tile.color, tile.what}}, kPair};
        scoreMelds(hand, {0, question.groupCount, pair == winning}, split, score);
        hand.counts[pair] += kPairSize;
    }
    --hand.counts[winning];
    wait.answer = score.answer;
    wait.points = score.points;
}

void CPublicJudge::scorePairs(const Counts& hand, Score& score) {
    int pairs = 0;
    for (const int kind : std::span(hand.kinds, hand.kindCount)) {
        pairs += hand.counts[kind] <= kCopies ? hand.counts[kind] / 2 : 0;
    }
    if (pairs < kSevenPairs) return;
    HURESULT verdict;
    startVerdict(*currentParam_, verdict);
    verdict.winForm = kSevenPairsForm;
    verdict.groupCount = kFullHandSize;
    STONE* next = verdict.hand;
    for (const int kind : std::span(hand.kinds, hand.kindCount))
        next = std::fill_n(next, hand.counts[kind], kKindTable[kind]);
    score.keep(verdict, scorePlanned(verdict));
}

void CPublicJudge::scoreMelds(Counts& hand, MeldPlace at, HURESULT& split, Score& score) {
    int* const counts = hand.counts;
    while (at.kind < hand.kindCount && counts[hand.kinds[at.kind]] == 0) ++at.kind;
    if (at.kind == hand.kindCount) {
        score.keep(split, scorePlanned(split));
        return;
    }
    const int kind = hand.kinds[at.kind];
    const STONE& lowest = kKindTable[kind];
    const int winningKind = GetValue(currentParam_->stones[0]);
    STONEGROUP& meld = split.groups[at.slot];
    const auto form = [&](GroupType type, int step) {
        meld = {{}, type};
        const int place = step == 0 ? 0 : winningKind - kind;
        const bool takes = !at.placed && place >= 0 && place < kMeldSize && (step > 0 || winningKind == kind);
        for (int i = 0; i < kMeldSize; ++i) {
            meld.stones[i] = {takes && i == place ? winningId() : 0, lowest.color, lowest.what + i * step};
            --counts[kind + i * step];
        }
        scoreMelds(hand, {at.kind, at.slot + 1, at.placed || takes}, split, score);
        for (int i = 0; i < kMeldSize; ++i) ++counts[kind + i * step];
    };
    const bool chow = isSuit(lowest.color) && lowest.what < kChowHeads && counts[kind + 1] > 0 && counts[kind + 2] > 0;
    if (chow) form(kChow, 1);
    if (counts[kind] >= kMeldSize) form(kPung, 0);
}
