#pragma once

#include <deque>
#include <optional>
#include <random>

#include "XKit/XyranProtocol/protocol/ZarloServerMessage.pb.h"
#include "support/standins/session_server.h"
#include "support/standins/wallet.h"

namespace support {

namespace zarlo = com::veloran::zarlo::msg;

/// A stand-in for the coin mini-game's server. Winnings stay on the machine, outside the wallet, until they are
/// collected; only the jackpot is paid at once. What the server says unasked is sent with `say`.
class MiniGameServer : public SessionServer {
public:
    /// Award indexes: the pay table's lines run from the best, 0, to the least.
    static constexpr int kBestLine = 0;
    static constexpr int kLeastLine = 8;
    static constexpr int kJackpot = 10;
    static constexpr std::optional<int> kNoWin = std::nullopt;
    static constexpr std::int64_t kSessionId = 0x5E55'1011'0001;

    explicit MiniGameServer(Wallet wallet);

    /// How many stakes an award pays.
    static int multipleOf(int awardIndex);

    /// The outcomes of the next spins and double-ups. Once these run out, chance decides.
    std::deque<std::optional<int>> nextSpins;
    std::deque<bool> nextDoubles;
    std::mt19937 chance;

    /// What every login is answered with, together with the wallet's coins.
    zarlo::AckLogin loginReply;

private:
    void logIn();
    void spin(std::int64_t stake);
    void doubleUp(int multiple);
    void collect();
    void listPrizes(int count);

    std::optional<int> drawSpin();
    bool drawDouble();
    void credit(std::int64_t amount) { wallet_.setCoins(wallet_.coins() + amount); }
    void payPrize(std::int64_t amount);
    void refuse(const std::string& reason);

    Wallet wallet_;
    std::int64_t winnings_ = 0;
    int doublesWon_ = 0;
    int playTimes_ = 0;
    /// The latest first.
    std::deque<zarlo::EntityAward> prizes_;
};

}  // namespace support
