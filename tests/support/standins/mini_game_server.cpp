/*
 * Plays a game of spins for coins, with bets to double what was won. Winnings stay on the machine
 * in winnings_, apart from the wallet, while the player doubles them; collecting, a jackpot or the
 * next login pays them out and records a prize. Results come from the scripted queues while these
 * hold any, and otherwise from chance.
 */
#include "support/standins/mini_game_server.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <utility>

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "engine/clock.h"

namespace support {
namespace {

using namespace Mahjong::ZarloCommand;

/// By award index; index 9 stands for nothing.
constexpr std::array kMultiples{100, 50, 30, 20, 10, 8, 5, 3, 2, 0, 500};
/// In 10,000 spins.
constexpr std::array kWinsByAward{5, 12, 20, 35, 80, 110, 220, 450, 1100, 0, 1};
// The entries of kWinsByAward add up to 2,033, so the remaining 7,967 of these spins win nothing.
constexpr int kSpinsCounted = 10'000;

/// By the doubles won.
constexpr std::array kBonusPercent{0, 0, 0, 0, 0, 10, 20, 30, 50};
constexpr int kGreatestBetMultiple = 5;

// The script must not be empty; both callers check that first.
template <class T>
T takeFirst(std::deque<T>& script) {
    const T first = script.front();
    script.pop_front();
    return first;
}

std::string dateAndTime() {
    const std::time_t now = engine::Clock::wallSeconds();
    std::tm fields{};
    // The sample text sets the size: sixteen characters and the terminating null, just what the
    // format below produces for a four-digit year.
    std::array<char, sizeof "2025-01-15 12:00"> text{};
    std::strftime(text.data(), text.size(), "%F %R", localtime_r(&now, &fields));
    return text.data();
}

}  // namespace

MiniGameServer::MiniGameServer(Wallet wallet) : SessionServer(Framing::ZArlo), wallet_(wallet) {
    loginReply.set_success(1);
    loginReply.set_sessionid(kSessionId);

    onPacket(kReqLogin, [this](const PeerPtr& peer, const Packet&) {
        adopt(peer);
        logIn();
    });
    hear<zarlo::ReqOpenZarlo>(kReqOpenZarlo, [this](const auto&) { say(kAckOpenZarlo, zarlo::AckOpenZarlo()); });
    hear<zarlo::ReqChipIn>(kReqChipIn, [this](const auto& request) { spin(request.ante()); });
    hear<zarlo::ReqBet>(kReqBet, [this](const auto& request) { doubleUp(request.bettype()); });
    hear<zarlo::ReqCharge>(kReqCharge, [this](const auto&) { collect(); });
    hear<zarlo::ReqEntityAwardHistory>(kReqEntityAwardHistory,
                                       [this](const auto& request) { listPrizes(request.size()); });
}

int MiniGameServer::multipleOf(int awardIndex) {
    // An index outside the table is worth nothing instead of reading past its end.
    return awardIndex >= 0 && awardIndex < std::ssize(kMultiples) ? kMultiples[awardIndex] : 0;
}

void MiniGameServer::logIn() {
    // What an interrupted visit left on the machine is the player's.
    payPrize(std::exchange(winnings_, 0));
    zarlo::AckLogin answer = loginReply;
    answer.set_usermoney(wallet_.coins());
    answer.set_playtimes(playTimes_);
    say(kAckLogin, answer);
}

std::optional<int> MiniGameServer::drawSpin() {
    if (!nextSpins.empty()) return takeFirst(nextSpins);
    int draw = static_cast<int>(chance() % kSpinsCounted);
    for (int award = 0; award < std::ssize(kWinsByAward); ++award) {
        // Each award takes a slice as wide as its count. A draw of 15 leaves 10 after the first
        // award and goes below zero at the second, giving index 1. Index 9 has no width and is
        // never drawn.
        draw -= kWinsByAward[award];
        if (draw < 0) return award;
    }
    return kNoWin;
}

bool MiniGameServer::drawDouble() {
    return nextDoubles.empty() ? chance() % 2 == 0 : takeFirst(nextDoubles);
}

void MiniGameServer::spin(std::int64_t stake) {
    // Refused before anything is drawn, so a scripted spin is not used up.
    if (stake <= 0 || stake > wallet_.coins()) return refuse("金币不够下注");
    const std::optional<int> award = drawSpin();
    credit(-stake);
    // A stake of 100 on award 3 wins 2,000. Winnings that were not collected are replaced.
    winnings_ = award ? stake * multipleOf(*award) : 0;
    doublesWon_ = 0;

    zarlo::AckChipInResult answer;
    answer.set_sessionid(kSessionId);
    answer.set_awardmoney(winnings_);
    // An absent award is sent as index 0, which is also a real award; the award money of 0 tells
    // them apart.
    answer.set_awardindex(award.value_or(0));
    answer.set_playtimes(++playTimes_);
    // The award money is already in the answer. Emptying winnings_ here makes canbet false below,
    // so a jackpot cannot be doubled.
    if (award == kJackpot) payPrize(std::exchange(winnings_, 0));
    answer.set_canbet(winnings_ > 0);
    answer.set_usermoney(wallet_.coins());
    say(kAckChipInResult, answer);
}

void MiniGameServer::doubleUp(int multiple) {
    if (winnings_ == 0 || multiple < 1 || multiple > kGreatestBetMultiple) return refuse("现在不能猜");
    const std::int64_t stake = winnings_ * multiple;
    // The winnings cover part of the stake and the wallet the rest: 200 at multiple 3 makes a
    // stake of 600, of which 400 comes from the wallet. Winning then leaves 1,200.
    if (stake - winnings_ > wallet_.coins()) return refuse("金币不够加倍");
    credit(winnings_ - stake);

    const bool won = drawDouble();
    if (won) {
        winnings_ = 2 * stake;
        ++doublesWon_;
    } else if (wallet_.coins() >= stake) {
        // The client offers the pick again, with the same winnings put up from the wallet.
        credit(-winnings_);
    } else {
        winnings_ = 0;
    }

    zarlo::AckBet answer;
    answer.set_sessionid(kSessionId);
    answer.set_betresult(won);
    // Not simply winnings_, which may still be positive after a loss when the pick is offered
    // again.
    answer.set_awardmoney(won ? winnings_ : 0);
    answer.set_canbet(winnings_ > 0);
    answer.set_usermoney(wallet_.coins());
    say(kAckBet, answer);
}

void MiniGameServer::collect() {
    // Past eight doubles the last entry goes on applying.
    const int percent = kBonusPercent[std::min<std::size_t>(doublesWon_, kBonusPercent.size() - 1)];
    // Five doubles add 10 percent, so 6,400 brings 640 more; fractions of a coin are dropped.
    const std::int64_t bonus = winnings_ * percent / 100;
    zarlo::AckCharge answer;
    answer.set_sessionid(kSessionId);
    answer.set_success(winnings_ > 0);
    answer.set_extraaward(bonus);
    answer.set_persent(percent);
    // Has to follow the lines that read winnings_, as it empties the machine. With nothing won the
    // amount is 0 and no prize is recorded.
    payPrize(std::exchange(winnings_, 0) + bonus);
    answer.set_usermoney(wallet_.coins());
    say(kAckCharge, answer);
}

void MiniGameServer::payPrize(std::int64_t amount) {
    if (amount == 0) return;
    credit(amount);
    // New prizes go to the front, so the history lists the latest first.
    zarlo::EntityAward& prize = prizes_.emplace_front();
    prize.set_date(dateAndTime());
    prize.set_amount(amount);
}

void MiniGameServer::listPrizes(int count) {
    zarlo::AckEntityAwardHistory answer;
    // Asking for more than there are gives them all; a count of zero or less gives an empty list.
    for (int index = 0; index < count && index < std::ssize(prizes_); ++index) *answer.add_awardlist() = prizes_[index];
    say(kAckEntityAwardHistory, answer);
}

void MiniGameServer::refuse(const std::string& reason) {
    zarlo::AckTipMessage tip;
    tip.set_sessionid(kSessionId);
    tip.set_txtmsg(reason);
    say(kAckTipMessage, tip);
}

}  // namespace support
