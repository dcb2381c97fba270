#pragma once

#include "XKit/XyranProtocol/protocol/XyranConn.pb.h"

namespace support {

/// The player's coins. They are kept in the platform's login reply, so that all the servers agree on them.
class Wallet {
public:
    explicit Wallet(ACKQuickConn& loginReply) : loginReply_(loginReply) {}

    std::int64_t coins() const { return loginReply_.coincnt(); }

    void setCoins(std::int64_t coins) const {
        loginReply_.set_coincnt(coins);
        loginReply_.set_dremlincoin(coins);
    }

private:
    ACKQuickConn& loginReply_;
};

}  // namespace support
