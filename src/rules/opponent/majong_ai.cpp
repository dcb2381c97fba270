// The opponent's decisions.

#include "rules/opponent/majong_ai.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <numeric>

#include "rules/judge/hand_shape.h"

using namespace rules;

namespace {

/// It declares ready with more winning tiles than this unseen, or with one in every so many tiles of the wall.
constexpr int kAmpleWinCount = 6;
// With 18 tiles left in the wall, five unseen winning tiles are enough, since 4 * 5 reaches 18,
// but four are not.
constexpr int kWallTilesPerWin = 4;

// bestClaim asks for a score of at least this weight, so one split at the best distance supports a
// claim by itself; otherwise it takes ten of the lesser ones.
constexpr int kBestSplitWeight = 100;
constexpr int kOtherSplitWeight = 10;

int randomIndex(std::size_t size) {
    return static_cast<int>(static_cast<std::size_t>(lrand48()) % size);
}

// The set must not be empty, or randomIndex would divide by zero. Only kinds in the set use up the
// skip: with kinds 2 and 5 and a skip of 1, the loop passes 2 and stops at 5.
int pickAtRandom(KindSet kinds) {
    int kind = 0;
    for (int skip = randomIndex(kinds.count()); !kinds[kind] || skip-- > 0;) ++kind;
    return kind;
}

/// Splits a hand, keeps the splits that are at most one draw worse than the best, and answers the best distance.
int splitAndFilter(const KindCounts& counts, Splits& splits) {
    splitHands(counts, splits);
    const int distance = countWinDistance(splits);
    filter(splits, distance + 1);
    return distance;
}

KindCounts without(int kind, KindCounts counts) {
    --counts[kind];
    return counts;
}

/// The unseen tiles that could complete a hand: no fewer than its splits will show.
int winCountBound(const KindCounts& counts, const KindCounts& unseen) {
    std::vector<STONE> stones;
    for (int kind = 0; kind < kSetKinds; ++kind)
        stones.insert(stones.end(), counts[kind], stoneOfId(idOfKind(kind, 1)));
    const auto completing = HandShape(stones).completingRanks();
    int bound = 0;
    for (int kind = 0; kind < kSetKinds; ++kind) {
        const STONE tile = stoneOfId(idOfKind(kind, 1));
        if ((completing[tile.color] >> tile.what & 1) != 0) bound += std::max(unseen[kind], 0);
    }
    return bound;
}

/// Replaces `out` with the splits that hold the meld, without it.
void copyWithout(MELD meld, const Splits& splits, Splits& out) {
    // The output is emptied first, so it must not be the same vector as the input. Each split kept
    // retains the distance worked out while it still held the meld.
    out.clear();
    for (MELD_GROUP split : splits) {
        if (split.remove(meld)) out.push_back(split);
    }
}

}  // namespace

void MajongAI::init(const KindCounts& counts) {
    constexpr int kWallAfterDeal = kSetKinds * kCopies - 2 * (kFullHandSize - 1);
    // This resets the level to 1 along with everything else, so a level set before init does not
    // last into the round.
    self_ = {counts};
    other_ = {};
    std::ranges::transform(counts, unseen_.begin(), [](int held) { return kCopies - held; });
    fullyUnseen_ = ~kindsHeld(counts);
    wallCount_ = kWallAfterDeal;
    otherDoubled_ = false;
    danger_.reset();
    unknownKongs_ = 0;
    lastDiscard_ = kNoKind;
    corrected_ = false;
    splits_.clear();
    splitAnew();
}

void MajongAI::setLevel(int level) {
    self_.level = level == kBeginner || level == kSteady ? level : kExpert;
}

// Only the concealed tiles and what is derived from them change here; the melds, the doubles, the
// ready flag and the counts of unseen and wall tiles stay as they were.
void MajongAI::correctHand(const KindCounts& counts, int discarded) {
    corrected_ = true;
    self_.counts = counts;
    self_.tileCount = std::accumulate(counts.begin(), counts.end(), 0);
    if (discarded != kNoKind) lastDiscard_ = discarded;
    splitAnew();
}

// Its own turn.

MajongAI::Decision MajongAI::draw(int kind) {
    see(kind);
    ++self_.counts[kind];
    ++self_.tileCount;
    --wallCount_;
    // Splits left from an earlier turn belong to another hand. When answerDrawnWin turns a win
    // down for another tile, discard finds this list empty and splits the present hand instead.
    splits_.clear();
    // The waits are still those of the hand before this draw, which is what a win has to be tested
    // against. A ready hand is fixed, so a tile that does not win goes straight out again.
    if (self_.winTiles[kind]) return answerDrawnWin(kind);
    return self_.ready ? discard(kind, false) : playTurn(kind);
}

MajongAI::Decision MajongAI::answerDrawnWin(int kind) {
    if (!levelAllowsDoubling()) return win(kind);
    if (self_.ready) {
        refreshOtherWaits();
        // Doubling here means throwing the drawn tile, so it is ruled out when the other seat
        // could win with that tile.
        const bool doubles = !other_.winTiles[kind] && checkDoubleWhenReady(countWinCount(self_.winTiles));
        return doubles ? doubled(discard(kind, false)) : win(kind);
    }
    if (other_.ready || other_.doubles > 0) return win(kind);

    const KindSet widest = discardsWorthDoubling();
    if (widest.none()) return win(kind);
    const int spare = pickAtRandom(widest);
    // Throwing the drawn kind restores the hand that the present waits describe; throwing another
    // kind calls for new splits.
    return doubled(discard(spare, spare != kind));
}

/// The discards that leave the widest wait, if that is wide enough to double on. Splitting is slow, so the discards
/// are tried from the most promising down, and only while they can still match the best.
KindSet MajongAI::discardsWorthDoubling() {
    std::vector<std::pair<int, int>> boundAndKind;
    for (int kind = 0; kind < kSetKinds; ++kind) {
        if (self_.counts[kind] > 0)
            boundAndKind.emplace_back(winCountBound(without(kind, self_.counts), unseen_), kind);
    }
    std::ranges::sort(boundAndKind, std::greater());

    KindSet widest;
    int greatest = 0;
    for (const auto& [bound, kind] : boundAndKind) {
        // The bounds fall from here on, so the first that is too low ends the search. With bounds
        // 9, 8 and 6 and a true count of 8 for the first, the second is still tried, as it may
        // tie, and the third is not.
        if (bound < greatest || !checkDoubleWhenUnready(bound)) break;
        splitHands(without(kind, self_.counts), scratch_);
        const int winCount = countWinCount(findWinTiles(scratch_));
        if (winCount > greatest) widest.reset();
        greatest = std::max(greatest, winCount);
        widest[kind] = winCount == greatest;
    }
    // The bound may have passed the test where the true count does not, so the count itself is
    // tested at the end.
    return checkDoubleWhenUnready(greatest) ? widest : KindSet();
}

MajongAI::Decision MajongAI::playTurn(int drawn) {
    const int previousDistance = self_.winDistance;
    self_.winDistance = splitAndFilter(self_.counts, splits_);
    if (const auto kong = hiddenKong()) return *kong;

    // When each kind held is dangerous, all of them become candidates, because something has to be
    // discarded.
    const KindSet candidates = isAllDanger() ? kindsHeld(self_.counts) : safeKinds(self_.counts);
    const KindSet best = valuation().findMinValue(splits_, self_.winDistance, candidates).kinds;
    if (const auto kong = addedKong(best, drawn)) return *kong;

    const bool careless = self_.level == kBeginner && !other_.ready;
    // A draw that brought a careless player no closer is thrown back. The hand is then the one
    // before the draw, so its waits and candidate splits still hold. This path does not go through
    // discard and so does not declare ready.
    if (careless && self_.winDistance == previousDistance) {
        removeTiles(drawn, 1);
        lastDiscard_ = drawn;
        return {ACTION::Discard, drawn};
    }
    const int kind = careless ? pickLooseTile(best) : pickAtRandom(best);
    return discard(kind, kind != drawn);
}

/// Four alike become a kong when the fourth is what the hand would discard anyway.
std::optional<MajongAI::Decision> MajongAI::hiddenKong() {
    int chosen = kNoKind;
    double least = 0;
    for (int kind = kSetKinds - 1; kind >= 0; --kind) {
        if (self_.counts[kind] != kCopies) continue;
        // Only splits that keep three of the four as a pung count, so that the fourth is a loose
        // tile which the valuation may or may not pick as the best discard.
        scratch_.clear();
        std::ranges::copy_if(splits_, std::back_inserter(scratch_), [kind](const MELD_GROUP& split) {
            return split.holds({MELD::Pung, kind});
        });
        const BestDiscards best = valuation().findMinValue(scratch_, self_.winDistance, safeKinds(self_.counts));
        // The first kind found is taken whatever its value, as the initial zero is no real
        // minimum. After that only a strictly lower value replaces it, so on a tie the higher kind
        // stays.
        if (best.kinds[kind] && (chosen == kNoKind || best.value < least)) {
            chosen = kind;
            least = best.value;
        }
    }
    if (chosen == kNoKind) return std::nullopt;
    self_.melds.emplace_back(MELD::ConcealedKong, chosen);
    removeTiles(chosen, kKongSize);
    // Three of the four were in the hand that its last discard left, and the old waits would name wins that it does
    // not hold.
    splitAnew();
    return Decision{ACTION::Kong, chosen};
}

// With the tile just drawn added, the hand is the one that its last discard left: the splits, waits and distance stay
// as they are.
std::optional<MajongAI::Decision> MajongAI::addedKong(KindSet spare, int drawn) {
    // The type is changed in place through the reference, so the pung becomes the kong and no
    // second meld is added.
    for (MELD& meld : self_.melds) {
        if (meld.type != MELD::Pung || !spare[meld.kind]) continue;
        meld.type = MELD::MeldedKong;
        removeTiles(meld.kind, 1);
        // A fourth tile held from before leaves another hand, and the old waits would name wins that it does not hold.
        if (meld.kind != drawn) splitAnew();
        return Decision{ACTION::Kong, meld.kind};
    }
    return std::nullopt;
}

int MajongAI::pickLooseTile(KindSet otherwise) const {
    int loose[kFullHandSize];
    std::size_t count = 0;
    // Without splits there is no front to read. Otherwise the tiles outside finished sets are
    // collected from the first split: a pair of kind 4 beside neighbours 6 and 7 gives 4, 6 and 7,
    // the pair counting once.
    for (const MELD& meld : splits_.empty() ? std::span<const MELD>() : splits_.front().placed()) {
        if (meld.type != MELD::Pung && meld.type != MELD::Chow) loose[count++] = meld.kind;
        if (meld.isPartial()) loose[count++] = meld.partner();
    }
    return count > 0 ? loose[randomIndex(count)] : pickAtRandom(otherwise);
}

MajongAI::Decision MajongAI::discard(int kind, bool updateSplits) {
    removeTiles(kind, 1);
    lastDiscard_ = kind;
    if (updateSplits) {
        // Taking out a single keeps the distance valid: a hand about to discard has two tiles more
        // than a multiple of three, so the rounded-down number of missing melds stays the same. If
        // no split holds the tile alone, the smaller hand is split from scratch.
        copyWithout({MELD::Single, kind}, splits_, candidateSplits_);
        if (candidateSplits_.empty()) splitAndFilter(self_.counts, candidateSplits_);
        adoptCandidates();
    }
    // A hand that is already ready does not declare again, and one without waits cannot.
    if (self_.ready || self_.winTiles.none()) return {ACTION::Discard, kind};
    const int winCount = countWinCount(self_.winTiles);
    self_.ready = winCount > kAmpleWinCount || kWallTilesPerWin * winCount >= wallCount_;
    return {self_.ready ? ACTION::Ready : ACTION::Discard, kind};
}

void MajongAI::removeTiles(int kind, int count) {
    self_.counts[kind] -= count;
    self_.tileCount -= count;
}

void MajongAI::splitAnew() {
    splitAndFilter(self_.counts, candidateSplits_);
    adoptCandidates();
}

// Distance and waits have to change together with the candidate splits, because bestClaim compares
// each split's distance with the hand's.
void MajongAI::adoptCandidates() {
    self_.winDistance = countWinDistance(candidateSplits_);
    self_.winTiles = findWinTiles(candidateSplits_);
}

// The other seat's discard.

MajongAI::Decision MajongAI::onDiscard(int kind) {
    // A seat that has just doubled turned down a win, so the tile it throws next is taken as one
    // it wins with, and safeKinds leaves it out from now on.
    if (otherDoubled_) danger_.set(kind);
    --other_.tileCount;
    seeFromOtherHand(kind);
    if (!self_.winTiles[kind]) return claim(kind);

    if (!levelAllowsDoubling()) return win(kind);
    const int winCount = countWinCount(self_.winTiles);
    // checkDoubleWhenReady reads the other seat's distance and waits, so they must be brought up
    // to date first.
    if (self_.ready) refreshOtherWaits();
    const bool doubles = self_.ready ? checkDoubleWhenReady(winCount) : checkDoubleWhenUnready(winCount);
    return doubles ? doubled(claim(kind)) : win(kind);
}

MajongAI::Decision MajongAI::onExposedKong(int kind) {
    --other_.tileCount;
    seeFromOtherHand(kind);
    return self_.winTiles[kind] ? win(kind) : pass(kind);
}

std::optional<MajongAI::Claim> MajongAI::bestClaim(int kind) const {
    // On equal support, a chow that no other tile could complete goes first.
    constexpr int kThree = 2;
    // Kinds start at 0, so a seven is kind 6. Kinds 7 and 8 wait for it alone, just as kinds 0 and
    // 1 wait for kind 2 alone.
    constexpr int kSeven = 6;
    constexpr int kEdgeScore = 4;
    constexpr int kClosedScore = 2;
    const Claim options[] = {
        {{MELD::Pair, kind}, 1},
        {{MELD::Neighbours, kind - 2}, kind == kThree ? kEdgeScore : 1},
        {{MELD::Gapped, kind - 1}, kClosedScore},
        {{MELD::Neighbours, kind + 1}, kind == kSeven ? kEdgeScore : 1},
    };

    std::optional<Claim> best;
    for (Claim option : options) {
        const bool isPung = option.held.type == MELD::Pair;
        // The pung comes first in the list and the rest are chows, which only characters can form,
        // so the loop can end here.
        if (!isPung && !isCharacter(kind)) break;
        for (const MELD_GROUP& split : candidateSplits_) {
            // A claimed meld spoils seven pairs, and a pung made from the only pair would leave
            // the split without one.
            if (split.sevenPairs || (isPung && split.pairs <= 1) || !split.holds(option.held)) continue;
            option.score += split.distance == self_.winDistance ? kBestSplitWeight : kOtherSplitWeight;
        }
        // The comparison is strict, so an earlier option wins a tie. A gapped set held by two best
        // splits and one other scores 2 + 200 + 10 = 212.
        if (option.score >= kBestSplitWeight && (!best || option.score > best->score)) best = option;
    }
    return best;
}

MajongAI::Decision MajongAI::claim(int kind) {
    const std::optional<Claim> option = self_.ready ? std::nullopt : bestClaim(kind);
    if (!option) return pass(kind);
    const bool isPung = option->held.type == MELD::Pair;
    const int lower = option->held.kind;
    const int higher = isPung ? lower : option->held.partner();

    // For a pung both kinds are the same, so two copies go. The trial works on copies and on
    // splits_, so passing leaves the hand, its waits and its candidate splits untouched.
    const KindCounts rest = without(lower, without(higher, self_.counts));
    const int distance = splitAndFilter(rest, splits_);
    const KindSet best = valuation().findMinValue(splits_, distance, safeKinds(rest)).kinds;
    if (best.none()) return pass(kind);
    // Claiming a tile only to discard its like gains nothing.
    if (best[kind]) return isPung && self_.counts[kind] == kMeldSize ? meldKong(kind) : pass(kind);

    removeTiles(lower, 1);
    removeTiles(higher, 1);
    self_.winDistance = distance;
    // A chow is named by its lowest kind: claiming 4 with 5 and 6 gives 4, and with 3 and 5 it
    // gives 3.
    self_.melds.emplace_back(isPung ? MELD::Pung : MELD::Chow, std::min(kind, lower));
    const Decision next = discard(pickAtRandom(best), true);
    return {isPung ? ACTION::Pung : ACTION::Chow, lower, isPung ? 0 : higher, next.type, next.tile};
}

MajongAI::Decision MajongAI::meldKong(int kind) {
    removeTiles(kind, kMeldSize);
    self_.melds.emplace_back(MELD::MeldedKong, kind);
    // A finished pung adds nothing to a split's distance, so the remaining splits keep theirs.
    // They are gathered in scratch_ because copyWithout empties its output before reading.
    copyWithout({MELD::Pung, kind}, candidateSplits_, scratch_);
    candidateSplits_.swap(scratch_);
    if (self_.winDistance <= 1) {
        self_.winTiles = findWinTiles(candidateSplits_);
        // If the only waiting splits used these three tiles differently, the hand no longer waits
        // and is one step further away.
        if (self_.winTiles.none()) self_.winDistance = 2;
    }
    return {ACTION::Kong, kind};
}

// Doubling.

bool MajongAI::levelAllowsDoubling() const {
    constexpr int kSteadyDoublings = 2;
    const int limit = self_.level == kExpert ? kMaxDoublings : self_.level == kSteady ? kSteadyDoublings : 0;
    return self_.doubles < limit;
}

bool MajongAI::checkDoubleWhenReady(int winCount) const {
    constexpr int kOddsAgainstReadyHand = 3;
    // If the other seat waits on two unseen tiles, this hand needs at least seven.
    if (other_.winDistance == 1) return winCount > kOddsAgainstReadyHand * countWinCount(other_.winTiles);
    return winCount > (other_.winDistance == 2 ? 2 : 0);
}

bool MajongAI::checkDoubleWhenUnready(int winCount) const {
    constexpr int kWinCountByOtherMelds[] = {4, 6, 8};
    const std::size_t melds = other_.melds.size();
    // The size test must come before the lookup. Against no melds it takes five winning tiles,
    // against one seven, against two nine; against three or more it does not double.
    return melds < std::size(kWinCountByOtherMelds) && winCount > kWinCountByOtherMelds[melds];
}

MajongAI::Decision MajongAI::doubled(Decision decision) {
    ++self_.doubles;
    decision.doubled = true;
    return decision;
}

void MajongAI::refreshOtherWaits() {
    // This relies on the other seat's tiles having been shown, and overwrites scratch_.
    splitHands(other_.counts, scratch_);
    other_.winDistance = countWinDistance(scratch_);
    other_.winTiles = findWinTiles(scratch_);
}
