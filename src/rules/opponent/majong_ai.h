#pragma once

#include <optional>
#include <vector>

#include "rules/opponent/splits.h"
#include "rules/opponent/valuation.h"

enum class ACTION { Discard, Chow, Pung, Kong, Ready, Win, Pass };

/// What the opponent knows of one seat.
struct STATE {
    rules::KindCounts counts{};  ///< The concealed tiles; the other seat's are known only once they are shown.
    int tileCount = rules::kFullHandSize - 1;
    std::vector<MELD> melds;
    bool ready = false;
    int doubles = 0;
    int winDistance = rules::kFarthest;
    rules::KindSet winTiles;
    int level = 1;
};

/// The computer opponent of one round. It is told every action of the other seat, in order, and takes for granted
/// that each of its own decisions is carried out. It chooses among equally good tiles with lrand48.
class MajongAI {
public:
    struct Decision {
        ACTION type = ACTION::Pass;
        int tile = 0;                          ///< The kind concerned; for a chow, the lower of the two from the hand.
        int tile2 = 0;                         ///< For a chow, the higher.
        ACTION discardType = ACTION::Discard;  ///< After a chow or pung: Discard or Ready.
        int discardTile = 0;
        bool doubled = false;  ///< It has turned down a win in order to double.
    };

    enum Level { kBeginner = 1, kSteady = 2, kExpert = 3 };

    /// Starts a round with the thirteen tiles dealt.
    void init(const rules::KindCounts& counts);
    /// Anything but 1 or 2 is the highest level.
    void setLevel(int level);

    /// It has drawn that kind: Discard, Ready, Kong or Win.
    Decision draw(int kind);
    /// The other seat has discarded that kind: Chow, Pung, Kong, Win or Pass.
    Decision onDiscard(int kind);
    /// The other seat has added that kind to a pung: Win or Pass.
    Decision onExposedKong(int kind);

    void onDraw(int kind);
    void onChow(int lowest);
    void onPung();
    void onMeldedKong();
    void onHiddenKong(int kind);
    void onDouble();
    void onReady() { other_.ready = true; }
    /// Having declared ready, it sees the other seat's concealed tiles and kongs.
    void onShow(const rules::KindCounts& counts, const std::vector<int>& kongKinds);

    /// For a decision that was not carried out: this is its hand now, after it has discarded `discarded`, if anything.
    void correctHand(const rules::KindCounts& counts, int discarded = rules::kNoKind);

    const STATE& self() const { return self_; }
    /// What it believes of the other seat.
    const STATE& other() const { return other_; }
    /// Whether correctHand was needed this round, which it is not while the opponent and the table agree.
    bool wasCorrected() const { return corrected_; }

private:
    /// A meld that the other seat's discard would complete.
    struct Claim {
        MELD held;  ///< The pair or partial set from the hand.
        int score;
    };

    static Decision pass(int kind) { return {ACTION::Pass, kind}; }
    static Decision win(int kind) { return {ACTION::Win, kind}; }

    // Its own turn.
    Decision answerDrawnWin(int kind);
    rules::KindSet discardsWorthDoubling();
    Decision playTurn(int drawn);
    std::optional<Decision> hiddenKong();
    std::optional<Decision> addedKong(rules::KindSet spare, int drawn);
    int pickLooseTile(rules::KindSet otherwise) const;
    Decision discard(int kind, bool updateSplits);
    void removeTiles(int kind, int count);
    void splitAnew();
    void adoptCandidates();

    // The other seat's discard.
    Decision claim(int kind);
    std::optional<Claim> bestClaim(int kind) const;
    Decision meldKong(int kind);

    // Doubling.
    bool levelAllowsDoubling() const;
    bool checkDoubleWhenReady(int winCount) const;
    bool checkDoubleWhenUnready(int winCount) const;
    Decision doubled(Decision decision);
    void refreshOtherWaits();

    // Counting tiles.
    void see(int kind);
    void seeFromOtherHand(int kind);
    void onClaimed(MELD meld, int tilesFromHand);
    void checkHiddenKong();
    int countWinCount(rules::KindSet kinds) const;
    bool isAllDanger() const { return safeKinds(self_.counts).none(); }
    rules::KindSet safeKinds(const rules::KindCounts& counts) const { return rules::kindsHeld(counts) & ~danger_; }
    rules::Valuation valuation() const { return {unseen_, wallCount_}; }

    STATE self_;
    STATE other_;
    rules::KindCounts unseen_{};
    int wallCount_ = 0;
    rules::KindSet fullyUnseen_;
    bool otherDoubled_ = false;  ///< Since its last draw.
    rules::KindSet danger_;      ///< Known to win for the other seat.
    int unknownKongs_ = 0;
    int lastDiscard_ = rules::kNoKind;
    bool corrected_ = false;
    rules::Splits candidateSplits_;  ///< Of the hand between turns.
    rules::Splits splits_;           ///< Of the hand that has to discard.
    rules::Splits scratch_;
};
