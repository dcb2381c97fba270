#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class VLReqMahJongResult;

namespace rules {

constexpr int kSeatCount = 2;
/// As a payer: all other seats. As a creditor: nobody. As a key of DelScore: anything.
constexpr int kAny = -1;

/// The kinds of ledger entry that have a meaning; the ledger accepts 0 to 15.
enum ScoreType : std::int32_t {
    kBaseScore = 0,
    kWinScore = 1,
    kMeldedKongScore = 3,
    kAddedKongScore = 4,
    kConcealedKongScore = 5,
    kFirstRoundBonus = 10,
    kSecondRoundBonus = 11,
    kScoreTypeCount = 16,
};

/// How an entry is settled.
enum ScoreStyle : std::int32_t {
    kAward = 1,     ///< The gaining seat receives, nobody pays.
    kPenalty = 2,   ///< The paying seat pays, nobody receives.
    kTransfer = 3,  ///< The other seats pay the gaining seat.
};

}  // namespace rules

/// One scoring event.
struct tagOneTimeScore {
    std::int32_t type;
    std::int32_t addSeat;
    std::int32_t decSeat;
    std::int32_t style;
    std::int32_t score[rules::kSeatCount];
};

/// What a seat could not pay.
struct tagOweScore {
    std::int32_t seat;
    std::int32_t creditor;
    std::int32_t amount;
};

/// The score ledger of the offline game. A call that names an unknown seat or type changes nothing and reads 0.
class CScoreCalculator {
public:
    ~CScoreCalculator() { ExitInstance(); }

    /// With `oweEnabled`, what a seat cannot cover becomes a debt rather than a negative balance.
    bool InitInstance(bool oweEnabled, int seats);
    static bool ExitInstance() { return true; }
    void SetRule(int rule) { rule_ = rule; }
    void SetMulti(int multi) { multi_ = multi; }
    void SetScore(int type, int value);
    int GetScore(int type) const;
    static bool IsValidType(int type) { return type >= 0 && type < rules::kScoreTypeCount; }
    bool IsValidSeat(int seat) const { return seat >= 0 && seat < seatCount_; }

    /// Forgets the entries, the debts and the base scores that belong to one round.
    void ResetData();
    /// Moves a seat's reference amount, keeping what it has won or lost.
    void ResetGameCoin(int value, int seat);
    void SetPlayerScore(const int* coins, const int* floors);

    void AddScore(int type, int seat, int other, int factor);
    /// Records the win of a result's `winInfo`-th record, for `points` or, with -1, the record's own.
    void AddScore(int winInfo, const VLReqMahJongResult& result, int points, int, int multiplier);
    /// Removes the entries that match all three keys.
    void DelScore(int type, int seat, int other);
    /// Scales the entries of a type down to what the losing seat can pay; answers kRedealt when it did.
    int DealScore(int type);
    static constexpr int kRedealt = 4;

    int GetPlayerScore(int seat) const;
    int GetLastAddScore(int seat) const;
    int GetAwardScore(int seat) const;
    /// Settles every entry, then gives each seat's gain.
    void GetPlayerScore(int* out);

    void AdjustScore(const tagOneTimeScore* entry);
    /// Pays the seat's debts from its balance, as far as that goes.
    void PayOweScore(int seat);
    /// Sets an amount against what `debtor` owes `creditor` and answers the rest of it.
    int PayOweScore(int creditor, int debtor, int amount);

    /// The (row, column) of every count above two.
    static std::vector<std::pair<int, int>> Baopai(const int (&counts)[rules::kSeatCount][rules::kSeatCount]);

    const std::vector<tagOneTimeScore>& entries() const { return entries_; }
    const std::vector<tagOweScore>& owes() const { return owes_; }

private:
    using PerSeat = std::array<int, rules::kSeatCount>;

    tagOneTimeScore paidByOthers(int type, int seat, int other, int amount) const;
    /// Takes an amount from a seat's balance and answers how much of it was there.
    int charge(int seat, int creditor, int amount);

    bool oweEnabled_ = false;
    int seatCount_ = 0;
    int multi_ = 0;
    int rule_ = 0;
    std::array<int, rules::kScoreTypeCount> baseScore_{};
    PerSeat coin_{};
    PerSeat balance_{};
    PerSeat floor_{};
    std::vector<tagOneTimeScore> entries_;
    std::vector<tagOweScore> owes_;
};
