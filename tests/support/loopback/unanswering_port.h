#pragma once

#include <cstdint>

#include "kit/sockets/address.h"
#include "kit/sockets/socket.h"
#include "support/loopback/loopback_server.h"

namespace support {

/// A loopback port whose queue of connects is full, so that one more neither succeeds nor fails.
class UnansweringPort {
public:
    UnansweringPort();

    std::uint16_t port() const { return address_.port(); }
    /// The queue could be filled.
    bool ready() const { return ready_; }

private:
    xyr::net::Socket listener_;
    xyr::net::Socket filler_;
    xyr::net::SockAddrInet address_{kLoopbackHost, 0};
    bool ready_ = false;
};

}  // namespace support
