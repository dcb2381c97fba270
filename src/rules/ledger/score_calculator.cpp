/*
 * Keeps a list of score entries for a mahjong round and settles them into seat balances. Adding or
 * deleting entries leaves the balances alone; the overload of GetPlayerScore that fills an array
 * applies the list in insertion order through AdjustScore and reports how far each seat has moved
 * from its coins. With owing enabled, a seat that cannot pay in full leaves a debt that later
 * income repays. InitInstance has to come first because its seat count bounds the loops over
 * seats, then SetPlayerScore loads the coins. DealScore belongs before settling, since it compares
 * pending losses with current balances.
 */
#include "rules/ledger/score_calculator.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "kit/common/log.h"

using namespace rules;
using xyr::core::FLog;
using xyr::core::LogType;

namespace {

// kAny is a wildcard only in the requested key; an entry that itself stores kAny is not matched by
// a specific seat.
bool SameScore(const tagOneTimeScore& entry, int type, int seat, int other) {
    const auto matches = [](int key, int value) { return key == kAny || key == value; };
    return matches(type, entry.type) && matches(seat, entry.addSeat) && matches(other, entry.decSeat);
}

/// The log's lines have room for four seats.
void logSeats(const char* name, const int* values) {
    FLog(LogType::Progress, "%s(%d,%d,%d,%d)", name, values[0], values[1], 0, 0);
}

}  // namespace

bool CScoreCalculator::InitInstance(bool oweEnabled, int seats) {
    oweEnabled_ = oweEnabled;
    seatCount_ = std::clamp(seats, 0, kSeatCount);
    baseScore_.fill(0);
    return true;
}

void CScoreCalculator::SetScore(int type, int value) {
    if (IsValidType(type)) baseScore_[type] = value;
}

int CScoreCalculator::GetScore(int type) const {
    return IsValidType(type) ? baseScore_[type] * multi_ : 0;
}

// Other base scores, coins and balances survive, so only the values tied to one round start again
// from zero.
void CScoreCalculator::ResetData() {
    entries_.clear();
    owes_.clear();
    for (int type : {kWinScore, kFirstRoundBonus, kSecondRoundBonus}) baseScore_[type] = 0;
}

void CScoreCalculator::ResetGameCoin(int value, int seat) {
    if (!IsValidSeat(seat)) return;
    // Shifting the balance by the same difference preserves the gain so far: coins 100 and balance
    // 130, reset to 150, give balance 180 and still a gain of 30.
    balance_[seat] += value - coin_[seat];
    coin_[seat] = value;
}

// Both arrays must hold at least seatCount_ values. Coins and balance start equal, so the reported
// gain starts at zero.
void CScoreCalculator::SetPlayerScore(const int* coins, const int* floors) {
    for (int seat = 0; seat < seatCount_; ++seat) {
        coin_[seat] = balance_[seat] = coins[seat];
        floor_[seat] = std::max(floors[seat], 1);
    }
}

// Builds a zero-sum entry: each other seat loses the amount and the receiving seat collects it
// once per payer. The other argument is only recorded as decSeat and does not decide who pays.
tagOneTimeScore CScoreCalculator::paidByOthers(int type, int seat, int other, int amount) const {
    tagOneTimeScore entry{type, seat, other, kTransfer};
    for (int payer = 0; payer < seatCount_; ++payer) {
        if (payer == seat) continue;
        entry.score[payer] = -amount;
        entry.score[seat] += amount;
    }
    return entry;
}

void CScoreCalculator::AddScore(int type, int seat, int other, int factor) {
    multi_ = 1;
    const int amount = factor * GetScore(type);
    if (amount == 0 || !IsValidSeat(seat) || (other != kAny && !IsValidSeat(other))) return;
    entries_.push_back(paidByOthers(type, seat, other, type == kBaseScore ? amount : 0));
}

void CScoreCalculator::AddScore(int winInfo, const VLReqMahJongResult& result, int points, int, int multiplier) {
    if (result.bdrawngame() || winInfo < 0 || winInfo >= result.swininfo_size()) return;
    const VLWinInfo& win = result.swininfo(winInfo);
    const int winner = win.nwinseat();
    if (!IsValidSeat(winner) || !IsValidSeat(win.npaoseat())) return;

    AddScore(kBaseScore, winner, kAny, 1);
    // Stored as a base score so that GetScore(kWinScore) reports this win until ResetData clears
    // it.
    baseScore_[kWinScore] = points == kAny ? win.nmaxfans() : points;
    const int amount = multiplier * baseScore_[kWinScore];
    entries_.push_back(paidByOthers(kWinScore, winner, win.npaoseat(), amount));

    // Only the winner keeps what its kongs earned.
    for (int seat = 0; seat < seatCount_ && amount != 0; ++seat) {
        if (seat == winner) continue;
        for (int type : {kMeldedKongScore, kAddedKongScore, kConcealedKongScore}) DelScore(type, seat, kAny);
    }
}

void CScoreCalculator::DelScore(int type, int seat, int other) {
    // AddScore records nothing for a type worth zero, so there is normally nothing to find.
    // Setting a base score to zero before deleting would leave its earlier entries in place.
    if (type != kAny && GetScore(type) == 0) return;
    std::erase_if(entries_, [&](const tagOneTimeScore& entry) { return SameScore(entry, type, seat, other); });
}

int CScoreCalculator::DealScore(int type) {
    PerSeat sums{};
    for (const tagOneTimeScore& entry : entries_) {
        if (entry.type != type) continue;
        for (int seat = 0; seat < seatCount_; ++seat) sums[seat] += entry.score[seat];
    }
    const auto firstLoss = std::ranges::find_if(sums, [](int sum) { return sum < 0; });
    const auto gainers = std::ranges::count_if(sums, [](int sum) { return sum > 0; });
    // A return of 0 means the entries were left untouched: one seat takes everything, nobody
    // loses, or (below) the loser can cover the loss.
    if (gainers == 1 || firstLoss == sums.end()) return 0;
    const auto loser = static_cast<int>(firstLoss - sums.begin());
    const int loss = -*firstLoss;
    if (balance_[loser] >= loss) return 0;

    sums[loser] = -balance_[loser];
    // Gains shrink to what the loser can pay: a balance of 20 against a loss of 30 turns a gain of
    // 20 into 13, because the cast truncates.
    const double share = static_cast<double>(balance_[loser]) / loss;
    const auto gains = [&](int seat) { return seat != loser && sums[seat] > 0; };
    for (int seat = 0; seat < seatCount_; ++seat) {
        if (gains(seat)) sums[seat] = static_cast<int>(sums[seat] * share);
    }
    const int remainder = std::abs(std::accumulate(sums.begin(), sums.end(), 0));
    entries_.clear();
    for (int seat = 0; seat < seatCount_; ++seat) {
        if (seat == loser) continue;
        entries_.push_back(paidByOthers(type, seat, loser, sums[seat] + (gains(seat) ? remainder : 0)));
    }
    return kRedealt;
}

int CScoreCalculator::GetPlayerScore(int seat) const {
    if (!IsValidSeat(seat)) return 0;
    int sum = 0;
    for (const tagOneTimeScore& entry : entries_) sum += entry.score[seat];
    return sum;
}

int CScoreCalculator::GetLastAddScore(int seat) const {
    return IsValidSeat(seat) && !entries_.empty() ? entries_.back().score[seat] : 0;
}

int CScoreCalculator::GetAwardScore(int seat) const {
    int sum = 0;
    for (const tagOneTimeScore& entry : entries_) {
        if (entry.addSeat == seat && entry.style == kAward) sum += entry.score[seat];
    }
    return sum;
}

// Entries stay listed after being applied, so a second call without clearing them moves the same
// amounts again. The out array needs seatCount_ elements.
void CScoreCalculator::GetPlayerScore(int* out) {
    logSeats("playerleftscore", balance_.data());
    for (const tagOneTimeScore& entry : entries_) {
        FLog(LogType::Progress, "type(%d),style(%d),addseat(%d),decseat(%d),score(%d,%d,%d,%d)", entry.type,
             entry.style, entry.addSeat, entry.decSeat, entry.score[0], entry.score[1], 0, 0);
        AdjustScore(&entry);
    }
    PerSeat gains{};
    for (int seat = 0; seat < seatCount_; ++seat) out[seat] = gains[seat] = balance_[seat] - coin_[seat];
    logSeats("score", gains.data());
    logSeats("leftscore", balance_.data());
}

// Returns what was really paid. With owing enabled, a balance of 30 charged 50 drops to 0, records
// a debt of 20 and returns 30; with owing disabled the full 50 is taken and the balance becomes
// -20.
int CScoreCalculator::charge(int seat, int creditor, int amount) {
    if (oweEnabled_ && amount > balance_[seat]) {
        owes_.push_back({seat, creditor, amount - balance_[seat]});
        amount = balance_[seat];
    }
    balance_[seat] -= amount;
    return amount;
}

void CScoreCalculator::AdjustScore(const tagOneTimeScore* entry) {
    const int seat = entry->style == kPenalty ? entry->decSeat : entry->addSeat;
    if (!IsValidSeat(seat)) return;
    if (entry->style == kAward) {
        balance_[seat] += entry->score[seat];
    } else if (entry->style == kPenalty) {
        charge(seat, kAny, -entry->score[seat]);
    } else if (entry->style == kTransfer) {
        for (int payer = 0; payer < seatCount_; ++payer) {
            if (payer == seat || entry->score[payer] == 0) continue;
            // What the receiver already owes this payer is cancelled first, and only the rest is
            // charged.
            const int paid = charge(payer, seat, PayOweScore(payer, seat, -entry->score[payer]));
            balance_[seat] += paid;
        }
        // Runs after all payers are collected, so the full income is available for the receiver's
        // own debts.
        PayOweScore(seat);
    }
}

// Nets an incoming payment against older debts in the opposite direction. If the debtor owes 20
// and is due 50, the debt disappears and 30 is returned; if it owes 70, the debt falls to 20 and 0
// is returned.
int CScoreCalculator::PayOweScore(int creditor, int debtor, int amount) {
    if (!oweEnabled_) return amount;
    for (auto debt = owes_.begin(); debt != owes_.end();) {
        if (debt->seat != debtor || debt->creditor != creditor) {
            ++debt;
        } else if (debt->amount > amount) {
            debt->amount -= amount;
            return 0;
        } else {
            amount -= debt->amount;
            debt = owes_.erase(debt);
        }
    }
    return amount;
}

// Repays debts in the order they were recorded until the balance runs out.
void CScoreCalculator::PayOweScore(int seat) {
    if (!oweEnabled_ || !IsValidSeat(seat)) return;
    std::vector<int> creditors;
    for (tagOweScore& debt : owes_) {
        if (debt.seat != seat || balance_[seat] <= 0) continue;
        const int paid = std::min(debt.amount, balance_[seat]);
        debt.amount -= paid;
        balance_[seat] -= paid;
        // A debt to kAny leaves the balance without crediting another seat.
        if (debt.creditor == kAny) continue;
        balance_[debt.creditor] += paid;
        creditors.push_back(debt.creditor);
    }
    std::erase_if(owes_, [](const tagOweScore& debt) { return debt.amount == 0; });
    // Creditors may now be able to repay their own debts. This waits until the loop is over
    // because the nested call erases from owes_. Each creditor listed received a positive payment,
    // so total debt shrinks and the recursion ends, even when seats owe one another.
    for (int creditor : creditors) PayOweScore(creditor);
}

// Lists (row, column) pairs whose count exceeds the tolerated 2, so 3 is reported and 2 is not. It
// scans the full table whatever seatCount_ is, so cells of absent seats must be filled in too.
std::vector<std::pair<int, int>> CScoreCalculator::Baopai(const int (&counts)[kSeatCount][kSeatCount]) {
    constexpr int kTolerated = 2;
    std::vector<std::pair<int, int>> found;
    for (int row = 0; row < kSeatCount; ++row) {
        for (int column = 0; column < kSeatCount; ++column) {
            if (counts[row][column] > kTolerated) found.emplace_back(row, column);
        }
    }
    return found;
}
