#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scheduler.h"
#include "kit/sockets/socket.h"

namespace support {

inline const std::string kLoopbackHost = "127.0.0.1";

/// One client of a loopback server. Sending to one that has gone does nothing.
class LoopbackPeer {
public:
    explicit LoopbackPeer(int descriptor);

    void sendBytes(std::string_view bytes);
    /// Hangs up in good order, once everything sent has left.
    void close();
    /// Hangs up at once, with a reset.
    void reset();

    bool isOpen() const { return !socket_.isInvalidSocket(); }

    /// What has arrived and has not been taken out by the server.
    std::string input;

private:
    friend class LoopbackServer;

    void read();
    void write();

    xyr::net::Socket socket_;
    std::string output_;
    std::size_t written_ = 0;
    bool closing_ = false;
};

using PeerPtr = std::shared_ptr<LoopbackPeer>;

/// A TCP server on a free loopback port. It has no thread and no clock: it accepts, reads and answers once in each
/// of the engine's frames (or `engine::runScheduledCalls`), so a test on the virtual clock is quick and repeats
/// exactly.
class LoopbackServer {
public:
    LoopbackServer();
    virtual ~LoopbackServer() = default;

    std::uint16_t port() const { return port_; }

    /// Runs `action` in the first step that is `seconds` or more from now.
    void after(float seconds, std::function<void()> action);

    /// From now on a connect to the port is refused.
    void stopListening();

    /// The clients that are connected, oldest first.
    const std::vector<PeerPtr>& peers() const { return peers_; }
    std::size_t connectionsAccepted() const { return connectionsAccepted_; }

    std::function<void(const PeerPtr&)> onConnect;
    /// Whichever side has hung up.
    std::function<void(const PeerPtr&)> onDisconnect;

protected:
    /// Takes what it understands out of the peer's input. By default the bytes stay there.
    virtual void serve(const PeerPtr& /*peer*/) {}

private:
    void step(float seconds);
    void acceptPeers();
    void runDueActions();
    void forgetClosedPeers();

    xyr::net::Socket listener_;
    xyr::net::Socket reservation_;
    std::uint16_t port_ = 0;
    std::vector<PeerPtr> peers_;
    std::size_t connectionsAccepted_ = 0;
    double now_ = 0;
    std::multimap<double, std::function<void()>> actions_;
    engine::Timer everyFrame_;
};

}  // namespace support
