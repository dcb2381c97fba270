// Finding the best split of a hand, and the tiles that a hand is waiting for.

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

#include "rules/judge/hand_shape.h"
#include "rules/judge/kind_table.h"
#include "rules/judge/public_judge.h"
#include "rules/judge/quadrant_tree.h"

using namespace rules;

namespace {

constexpr int kSevenPairs = kFullHandSize / 2;
constexpr int kFirstHonour = CPublicJudge::GetValue(kWinds, 0);
/// The bit of an honour kind in a mask of honours, none for a kind of a suit.
constexpr unsigned honourBit(int kind) {
    return kind >= kFirstHonour ? 1U << (kind - kFirstHonour) : 0;
}
/// The colours of the two-player set, the only ones that a ready hand is tried with, and their kinds in that order.
constexpr std::array kTriedColors = {kCharacters, kWinds, kDragons};
constexpr auto kTriedKinds = [] {
    std::array<int, kSuitRanks + kWindRanks + kDragonRanks> kinds{};
    int i = 0;
    for (const int color : kTriedColors) {
        for (int what = 0; what < ranksOf(color); ++what) kinds[i++] = CPublicJudge::GetValue(color, what);
    }
    return kinds;
}();
/// What may complete a hand that holds a wild tile.
constexpr HandShape::Ranks kEveryRank = [] {
    HandShape::Ranks ranks{};
    ranks.fill(static_cast<std::uint16_t>((1U << kSuitRanks) - 1));
    return ranks;
}();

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

int CPublicJudge::keepIfBetter(HURESULT& trial, HURESULT& best, bool countsKnown) {
    const int answer = countsKnown ? scoreSplitOfHand(trial) : scorePlanned(trial);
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
    if (allNatural(tiles)) {
        KindRuns runs(std::span(tiles.stones, tiles.naturals));
        // Every split holds the same tiles, so they are counted once.
        bool counted = false;
        splitByKinds(runs, exposed, trial, [&] {
            if (!std::exchange(counted, true)) planSplitsOf(runs, trial);
            answer = std::min(answer, keepIfBetter(trial, best, true));
        });
        return answer;
    }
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
    const unsigned tame = tameWaits();
    std::span<Wait> waits;
    const STONE first = question.stones[0];
    const bool anyWild = holdsWild(stonesOf(question));
    STONE sorted[kFullHandSize];
    std::ranges::copy(stonesOf(question), sorted);
    STONE rest[kFullHandSize];
    const bool natural = std::ranges::none_of(stonesOf(question).subspan(firstSlot),
                                              [this](const STONE& stone) { return IsHun(stone); });
    // The waits of each discard come from the shape of the tiles held, less that discard; with a wild tile every kind
    // may complete the hand.
    HandShape shape(stonesOf(question).subspan(firstSlot));
    HURESULT split;
    // The kinds of the tiles held, counted once, less the discard of the moment.
    std::optional<KindRuns> restRuns;
    std::optional<std::pair<int, int>> dropped;  // the kind and the place of that discard
    if (natural) {
        startVerdict(question, split);
        split.groupCount = kWinningGroups;
        planFans(split);
    }
    for (int slot = 0; slot < (oneShort ? 1 : question.stoneCount); ++slot) {
        const STONE discard = question.stones[slot];
        if (IsHun(discard)) continue;
        const bool newKind = slot == 0 || !IsSameStone(discard, question.stones[slot - 1]);
        if (newKind) {
            waits = possibleWaits(!natural   ? kEveryRank
                                  : oneShort ? shape.completingRanks()
                                             : shape.completingRanksWithout(discard),
                                  tame, storage);
            if (!waits.empty()) {
                std::copy(sorted + slot + 1, sorted + question.stoneCount, std::copy(sorted, sorted + slot, rest));
            }
        }
        // Most discards leave the hand not ready.
        if (waits.empty()) continue;
        question.stones[slot] = first;

        const std::span<const STONE> sortedRest(rest, anyWild ? 0 : question.stoneCount - 1);
        if (newKind && natural && !sortedRest.empty()) {
            if (oneShort) {
                restRuns.emplace(sortedRest);
            } else {
                if (!restRuns) restRuns.emplace(std::span(sorted, question.stoneCount));
                if (dropped) restRuns->restoreCopy(dropped->first, sorted[dropped->second]);
                dropped.emplace(GetValue(discard), slot);
                restRuns->dropCopy(dropped->first);
            }
        }
        // An entry is only made for a discard that leaves the hand ready.
        tagCallInfo::Win wins[kKindCount];
        int winCount = 0;
        for (Wait& wait : waits) {
            tryWait(question, sortedRest, restRuns ? &*restRuns : nullptr, natural ? &split : nullptr, wait);
            if (wait.answer == kWins) wins[winCount++] = {wait.tile.id, wait.points};
            answer = std::min(answer, wait.answer);
        }
        if (winCount > 0) {
            tagCallInfo& entry = entries.emplace_back();
            entry.discardId = discard.id;
            entry.winCount = winCount;
            std::copy_n(wins, winCount, entry.wins);
        }
        question.stones[0] = first;
        question.stones[slot] = discard;
    }
    return answer;
}

/// The kinds of the two-player set among the ranks that may complete the tiles held, in one loop over the kinds of
/// every colour tried, from the lowest.
std::span<CPublicJudge::Wait> CPublicJudge::possibleWaits(const HandShape::Ranks& completing, unsigned tame,
                                                          Wait* storage) {
    unsigned kinds = 0;
    for (int color = 0, from = 0; color < std::ssize(kTriedColors); from += ranksOf(kTriedColors[color++])) {
        const int tried = kTriedColors[color];
        kinds |= (completing[tried] & ((1U << ranksOf(tried)) - 1)) << from;
    }
    Wait* end = storage;
    for (kinds &= tame; kinds != 0; kinds &= kinds - 1)
        *end++ = {kKindTable[kTriedKinds[std::countr_zero(kinds)]], Wait::kUntried};
    return {storage, end};
}

unsigned CPublicJudge::tameWaits() const {
    unsigned tame = 0;
    for (int i = 0; i < std::ssize(kTriedKinds); ++i) tame |= IsHun(kKindTable[kTriedKinds[i]]) ? 0 : 1U << i;
    return tame;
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
/// Judged by kinds, the other copies are not even looked at: the tiles left are those of the first copy's discard.
void CPublicJudge::tryWait(CHECKPARAM& question, std::span<const STONE> sortedRest, KindRuns* rest, HURESULT* split,
                           Wait& wait) {
    question.stones[0] = wait.tile;
    if (split != nullptr && rest != nullptr) {
        if (wait.place != Wait::kUntried) return;
        wait.place = Wait::kJudgedByKinds;
        rest->addFront(wait.tile);
        scoreByKinds(*rest, sortedRest, *split, wait);
        rest->removeFront();
        return;
    }
    const Tiles tiles = sortedRest.empty() ? sortedHand(question) : withTile(sortedRest, wait.tile);
    const auto place = std::ranges::find(tiles.stones, wait.tile.id, &STONE::id) - tiles.stones;
    if (place == wait.place) return;
    wait.place = static_cast<int>(place);
    HURESULT verdict;
    wait.answer = judgeHand(tiles, verdict);
    wait.points = verdict.totalPoints;
}

// Splitting by kinds. Without wild tiles the splitting tree takes the lowest tile left into a chow, or else into a
// pung, and each meld takes the first copies left of its kinds. The same splits come from the counts of the kinds, in
// the same order and with the same stones, at a fraction of the cost.

/// Asks each stone: with no wild kind named, a stone whose id carries the colour and rank of the unnamed one is still
/// wild wherever it sorts, which holdsWild does not look for.
bool CPublicJudge::allNatural(const Tiles& tiles) const {
    return tiles.wilds == 0 && std::none_of(tiles.stones, tiles.stones + tiles.naturals,
                                            [this](const STONE& stone) { return IsHun(stone); });
}

/// Without a branch for each tile: whether a tile begins a new kind, and whether it is of a suit, follow no pattern,
/// so both are counted as numbers.
CPublicJudge::KindRuns::KindRuns(std::span<const STONE> sorted) : tileCount(static_cast<int>(sorted.size())) {
    std::ranges::fill(at, kNotHeld);
    int place = 0;
    int run = 0;
    int previous = -1;
    for (const STONE& stone : sorted) {
        const int kind = GetValue(stone);
        const int fresh = kind != previous;
        previous = kind;
        run = (run & (fresh - 1)) + 1;
        // Each kind's copies come after a free place.
        place += fresh;
        stones[place] = stone;
        at[kind] = place++ - run + 1;
        copies[kind] = run;
        left[kind] = run;
        kinds[kindCount] = kind;
        kindCount += fresh;
        pairs += pairsIn(run) - pairsIn(run - 1);
        const int suited = isSuit(stone.color);
        const int suit = stone.color * suited;
        suitTiles[suit] += suited;
        suitKeys[suit] += rankCounts(stone.what, suited);
        suitRanks[suit] += stone.what * suited;
        honoursHeld |= honourBit(kind);
    }
    countHonours();
}

void CPublicJudge::KindRuns::addFront(const STONE& tile) {
    const int kind = GetValue(tile);
    stones[--at[kind]] = tile;
    frontKind = kind;
    if (left[kind] == 0) addKind(kind);
    count(kind, 1);
    noteHonour(kind);
}

void CPublicJudge::KindRuns::addKind(int kind) {
    int* const end = kinds + kindCount++;
    int* const place = std::upper_bound(kinds, end, kind);
    std::copy_backward(place, end, end + 1);
    *place = kind;
}

void CPublicJudge::KindRuns::removeFront() {
    const int kind = std::exchange(frontKind, -1);
    ++at[kind];
    count(kind, -1);
    noteHonour(kind);
}

// The place of a copy left out is free for a tile added of its kind, until the copy is taken back.

void CPublicJudge::KindRuns::dropCopy(int kind) {
    ++at[kind];
    count(kind, -1);
    noteHonour(kind);
}

void CPublicJudge::KindRuns::restoreCopy(int kind, const STONE& copy) {
    stones[--at[kind]] = copy;
    if (copies[kind] == 0) addKind(kind);
    count(kind, 1);
    noteHonour(kind);
}

void CPublicJudge::KindRuns::noteHonour(int kind) {
    honoursHeld = copies[kind] > 0 ? honoursHeld | honourBit(kind) : honoursHeld & ~honourBit(kind);
}

void CPublicJudge::KindRuns::count(int kind, int more) {
    tileCount += more;
    pairs -= pairsIn(copies[kind]);
    copies[kind] += more;
    pairs += pairsIn(copies[kind]);
    left[kind] += more;
    if (copies[kind] == 0) kindCount = static_cast<int>(std::remove(kinds, kinds + kindCount, kind) - kinds);
    const int color = kKindTable[kind].color;
    if (isSuit(color)) {
        suitTiles[color] += more;
        suitKeys[color] += static_cast<SuitSplits::Key>(more) * rankCounts(kKindTable[kind].what, 1);
        suitRanks[color] += more * kKindTable[kind].what;
        return;
    }
    const bool loose = copies[kind] % kMeldSize != 0;
    looseHonours += (loose ? 1 : 0) - ((copies[kind] - more) % kMeldSize != 0 ? 1 : 0);
    // Only the one loose honour is ever asked for.
    if (looseHonours == 1 && !loose) countHonours();
    if (loose) looseHonour = kind;
}

void CPublicJudge::KindRuns::countHonours() {
    looseHonours = 0;
    for (const int kind : std::span(kinds, kindCount)) {
        const bool loose = !isSuit(kKindTable[kind].color) && copies[kind] % kMeldSize != 0;
        looseHonours += loose ? 1 : 0;
        looseHonour = loose ? kind : looseHonour;
    }
}

/// Honours make pungs only, so one whose count is not a multiple of three must give the pair, and a suit must hold
/// the pair when its count leaves two.
int CPublicJudge::KindRuns::pairColor() const {
    int color = looseHonours == 0 ? kNoPair : kKindTable[looseHonour].color;
    if (looseHonours > 1 || (looseHonours == 1 && copies[looseHonour] % kMeldSize != kPairSize)) return kNoPair;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const int over = suitTiles[suit] % kMeldSize;
        if (over == 0) continue;
        if (over != kPairSize || color != kNoPair) return kNoPair;
        color = suit;
    }
    return color;
}

namespace {

/// The kinds of a meld of the split table, lowest first, and whether they are the same kind: 1 for a pung, 0 for a
/// chow, so that a pung's copies can be counted on without a branch.
struct MeldKinds {
    std::array<int, kMeldSize> kinds;
    int same;
};

MeldKinds kindsOf(int suit, std::uint8_t meld) {
    const int kind = CPublicJudge::GetValue(suit, SuitSplits::rankOf(meld));
    const int rise = SuitSplits::riseOf(meld);
    return {{kind, kind + rise, kind + 2 * rise}, 1 - rise};
}

}  // namespace

// A chow's kinds rise one by one and a pung's stay, so that neither needs a branch of its own: the table's melds come
// in no order that a processor could learn. The counts left are all read before any is written, so that the three
// copies of a pung do not wait for each other: the pung's next copy lies one place further on.

void CPublicJudge::KindRuns::takeMelds(int suit, const SuitSplits::Split& split, STONEGROUP* slot) {
    for (const std::uint8_t meld : std::span(split.melds, split.meldCount)) {
        const auto [kinds, same] = kindsOf(suit, meld);
        int places[kMeldSize];
        int counts[kMeldSize];
        for (int i = 0; i < kMeldSize; ++i) {
            counts[i] = left[kinds[i]];
            places[i] = at[kinds[i]] + copies[kinds[i]] - counts[i] + i * same;
        }
        *slot-- = {{stones[places[0]], stones[places[1]], stones[places[2]]}, same != 0 ? kPung : kChow};
        for (int i = 0; i < kMeldSize; ++i) left[kinds[i]] = counts[i] - 1 - i * same;
    }
}

void CPublicJudge::KindRuns::putBack(int suit, const SuitSplits::Split& split) {
    for (const std::uint8_t meld : std::span(split.melds, split.meldCount)) {
        const auto [kinds, same] = kindsOf(suit, meld);
        int counts[kMeldSize];
        for (int i = 0; i < kMeldSize; ++i) counts[i] = left[kinds[i]];
        for (int i = 0; i < kMeldSize; ++i) left[kinds[i]] = counts[i] + 1 + i * same;
    }
}

/// An honour makes one pung, or none, in nearly every hand: the first is taken, or else written to a spare group,
/// without a branch; the loop takes the pungs of a question that holds more copies.
STONEGROUP* CPublicJudge::KindRuns::takePungs(int kind, STONEGROUP* slot) {
    STONEGROUP spare;
    const int count = left[kind];
    const bool pung = count >= kMeldSize;
    const int place = at[kind] + copies[kind] - count;
    *(pung ? slot : &spare) = {{stones[place], stones[place + 1], stones[place + 2]}, kPung};
    left[kind] = pung ? count - kMeldSize : count;
    slot -= pung ? 1 : 0;
    while (left[kind] >= kMeldSize) *slot-- = {{take(kind), take(kind), take(kind)}, kPung};
    return slot;
}

/// Melds never mix colours and honours make pungs only, so the tree makes the melds of one suit after those of the
/// suit before, in each way that the suit splits, and the honours' pungs last. The ways come from a table.
template <class Leaf>
void CPublicJudge::splitByKinds(KindRuns& runs, int exposed, HURESULT& trial, Leaf leaf) {
    const int pairColor = runs.pairColor();
    if (pairColor == KindRuns::kNoPair) return;
    // The splitting tree writes the pair after the melds, and the meld made last first.
    STONEGROUP* const pair = trial.groups + exposed + (runs.tileCount - kPairSize) / kMeldSize;
    std::span<const SuitSplits::Split> ways[kSuitCount];
    STONEGROUP* firstMeld[kSuitCount];
    STONEGROUP* next = pair - 1;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        firstMeld[suit] = next;
        next -= (runs.suitTiles[suit] - (suit == pairColor ? kPairSize : 0)) / kMeldSize;
        if (suit != pairColor && (ways[suit] = SuitSplits::of(runs.suitKeys[suit])).empty()) return;
    }
    // A suit without tiles splits one way, into nothing, so the suits after the last one held are passed over. The
    // suits' loops nest as three loops of their own rather than as a recursion through one.
    const int suitsHeld = runs.suitTiles[kThirdSuit] != 0    ? kSuitCount
                          : runs.suitTiles[kSecondSuit] != 0 ? kSecondSuit + 1
                                                             : kCharacters + 1;
    const auto splitSuits = [&]<int Suit>(const auto& self, std::integral_constant<int, Suit>) -> void {
        if constexpr (Suit < kSuitCount) {
            if (Suit != suitsHeld) {
                for (const SuitSplits::Split& way : ways[Suit]) {
                    runs.takeMelds(Suit, way, firstMeld[Suit]);
                    self(self, std::integral_constant<int, Suit + 1>{});
                    runs.putBack(Suit, way);
                }
                return;
            }
        }
        leaf();
    };
    // The honours' pungs take what the pair leaves of its kind.
    const bool honourPair = !isSuit(pairColor);
    if (honourPair) *pair = {{runs.take(runs.looseHonour), runs.take(runs.looseHonour)}, kPair};
    for (unsigned held = runs.honoursHeld; held != 0; held &= held - 1)
        next = runs.takePungs(kFirstHonour + std::countr_zero(held), next);
    if (honourPair) {
        splitSuits(splitSuits, std::integral_constant<int, kCharacters>{});
    } else {
        // A chow's ranks and a pung's add up to a multiple of three, so twice the pair's rank is the suit's sum of
        // ranks (mod 3), and doubling both (4 = 1 mod 3) gives the pair's rank as twice that sum: only every third rank
        // from there may hold the pair, and the other ranks are never looked up.
        const SuitSplits::Key suit = runs.suitKeys[pairColor];
        const int lowestPairRank = 2 * runs.suitRanks[pairColor] % kMeldSize;
        for (SuitSplits::Key pairs = SuitSplits::pairsIn(suit) & SuitSplits::ranksFrom(lowestPairRank); pairs != 0;
             pairs &= pairs - 1) {
            const int rank = std::countr_zero(pairs) / kRankBits;
            ways[pairColor] = SuitSplits::of(suit - rankCounts(rank, kPairSize));
            if (ways[pairColor].empty()) continue;
            const int kind = GetValue(pairColor, rank);
            *pair = {{runs.take(kind), runs.take(kind)}, kPair};
            splitSuits(splitSuits, std::integral_constant<int, kCharacters>{});
            runs.left[kind] += kPairSize;
        }
    }
    for (unsigned held = runs.honoursHeld; held != 0; held &= held - 1) {
        const int honour = kFirstHonour + std::countr_zero(held);
        runs.left[honour] = runs.copies[honour];
    }
}

/// Judges a hand of natural tiles as judgeHand would, for the answer and the points only.
void CPublicJudge::scoreByKinds(KindRuns& runs, std::span<const STONE> sortedRest, HURESULT& split, Wait& wait) {
    int answer = kIncomplete;
    int points = 0;
    bool counted = false;
    const auto keep = [&](HURESULT& verdict, bool countsKnown) {
        answer = std::min(answer, countsKnown ? scoreSplitForPoints(verdict) : scorePlanned(verdict));
        points = std::max(points, verdict.totalPoints);
    };
    // Seven pairs hold the tiles of every split, so the counts and the plan serve both. They are laid out in the
    // split's verdict rather than in a blank one set up for them: it differs from a blank one only in the melds that
    // the splits write, cleared here, and in the fan hits that scoring for points leaves unread.
    if (runs.tileCount == kFullHandSize && runs.pairs >= kSevenPairs) {
        planSplitsOf(runs, split);
        counted = true;
        const int form = std::exchange(split.winForm, kSevenPairsForm);
        const int groups = std::exchange(split.groupCount, kFullHandSize);
        std::fill_n(split.groups, kWinningGroups, STONEGROUP{});
        std::ranges::copy(withTile(sortedRest, wait.tile).stones, split.hand);
        keep(split, true);
        split.winForm = form;
        split.groupCount = groups;
    }
    // Every split holds the same tiles, so they are counted once.
    splitByKinds(runs, currentParam_->groupCount, split, [&] {
        if (!std::exchange(counted, true)) planSplitsOf(runs, split);
        keep(split, true);
    });
    wait.answer = answer;
    wait.points = points;
}
