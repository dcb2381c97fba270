#include "support/loopback/loopback_server.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>
#include <sys/socket.h>

#include "kit/sockets/address.h"

namespace support {
namespace {

/// Binds whichever port it is pointed at, as often as it can, without an option that would let it share the port. The
/// first port that it gets, it keeps.
class PortTaker {
public:
    void pointAt(std::uint16_t port) {
        port_ = port;
        triesAfterNow();
    }

    /// Returns once a whole try has been made since the call, with the port as it is now.
    void triesAfterNow() const {
        const unsigned before = tries_;
        while (tries_ < before + 2) std::this_thread::yield();
    }

    bool tookAPort() const { return took_; }

private:
    void run(const std::stop_token& stop) {
        xyr::net::Socket socket;
        socket.openSocket();
        while (!stop.stop_requested()) {
            const xyr::net::SockAddrInet address(kLoopbackHost, port_);
            if (address.port() != 0 && ::bind(socket.descriptor(), address.data(), address.size()) == 0) took_ = true;
            ++tries_;
        }
    }

    std::atomic<std::uint16_t> port_ = 0;
    std::atomic<unsigned> tries_ = 0;
    std::atomic<bool> took_ = false;
    std::jthread thread_{[this](std::stop_token stop) { run(stop); }};
};

// CTest runs many programs at once, and any of them may be given a port that is free for a moment: by a bind to
// port 0, or as the local port of a connect. A socket that asks for the server's own port all the time stands for
// them.
TEST(LoopbackServer, NeverLetsItsPortGoWhileItStopsListening) {
    constexpr int kServers = 100;
    PortTaker taker;
    for (int server = 0; server < kServers; ++server) {
        LoopbackServer loopback;
        taker.pointAt(loopback.port());
        loopback.stopListening();
        taker.triesAfterNow();
        taker.pointAt(0);
    }
    EXPECT_FALSE(taker.tookAPort());
}

}  // namespace
}  // namespace support
