#include "support/loopback/loopback_server.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include <netinet/tcp.h>
#include <sys/socket.h>

#include "kit/sockets/address.h"

namespace support {
namespace {

void switchOn(const xyr::net::Socket& socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket.descriptor(), level, option, &on, sizeof on);
}

/// Lets the socket that keeps the port bind beside the listener and the connections it has accepted, which share
/// its port. Both sides need it before they bind: SO_REUSEADDR lets no socket bind beside one that listens. No bind
/// to port 0 and no connect is given a port that is bound, so only a socket that names this port could share it.
void allowBindingBesideTheListener(const xyr::net::Socket& socket) {
    switchOn(socket, SOL_SOCKET, SO_REUSEPORT);
}

}  // namespace

LoopbackPeer::LoopbackPeer(int descriptor) : socket_(descriptor) {
    switchOn(socket_, IPPROTO_TCP, TCP_NODELAY);
}

void LoopbackPeer::sendBytes(std::string_view bytes) {
    if (isOpen() && !closing_) output_ += bytes;
    write();
}

void LoopbackPeer::close() {
    closing_ = true;
    write();
}

void LoopbackPeer::reset() {
    const linger abortive{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(socket_.descriptor(), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    socket_.closeSocket();
}

void LoopbackPeer::read() {
    std::array<char, 0x10000> chunk;
    while (isOpen()) {
        const ssize_t received = ::recv(socket_.descriptor(), chunk.data(), chunk.size(), 0);
        if (received < 0 && xyr::net::wouldblock()) return;
        if (received <= 0) return socket_.closeSocket();
        input.append(chunk.data(), received);
        // A delayed acknowledgement would hold the client's next small packet back for 40 ms of real time, which on
        // the virtual clock is minutes.
        switchOn(socket_, IPPROTO_TCP, TCP_QUICKACK);
    }
}

void LoopbackPeer::write() {
    while (isOpen() && written_ < output_.size()) {
        const ssize_t sent =
            ::send(socket_.descriptor(), output_.data() + written_, output_.size() - written_, MSG_NOSIGNAL);
        if (sent < 0 && xyr::net::wouldblock()) return;
        if (sent < 0) return socket_.closeSocket();
        written_ += sent;
    }
    output_.clear();
    written_ = 0;
    if (closing_) socket_.closeSocket();
}

LoopbackServer::LoopbackServer() {
    listener_.openSocket();
    listener_.setNonBlocking();
    allowBindingBesideTheListener(listener_);
    xyr::net::SockAddrInet address(kLoopbackHost, 0);
    sockaddr bound{};
    socklen_t size = sizeof bound;
    if (::bind(listener_.descriptor(), address.data(), address.size()) != 0 ||
        ::listen(listener_.descriptor(), SOMAXCONN) != 0 || ::getsockname(listener_.descriptor(), &bound, &size) != 0) {
        std::perror("cannot listen on the loopback interface");
        std::abort();
    }
    address.set(bound);
    port_ = address.port();
    everyFrame_.everyFrame([this](float elapsed) { step(elapsed); });
}

void LoopbackServer::stopListening() {
    // A port that is merely closed may be taken at once by another program's server, whose answers would then reach
    // the test. Bound but not listening, it stays ours and refuses every connect with a reset. It is bound before the
    // listener closes: free for a moment, the port may be given to another test's bind to port 0, or to its connect
    // as the local port, and could not be bound again. For the same reason a second call keeps the socket it has.
    if (!reservation_.isInvalidSocket()) return;
    reservation_.openSocket();
    allowBindingBesideTheListener(reservation_);
    const xyr::net::SockAddrInet address(kLoopbackHost, port_);
    if (::bind(reservation_.descriptor(), address.data(), address.size()) != 0) {
        std::perror("cannot keep the loopback port");
        std::abort();
    }
    listener_.closeSocket();
}

void LoopbackServer::step(float seconds) {
    now_ += seconds;
    acceptPeers();
    for (const PeerPtr& peer : peers_) {
        peer->read();
        serve(peer);
    }
    runDueActions();
    for (const PeerPtr& peer : peers_) peer->write();
    forgetClosedPeers();
}

void LoopbackServer::after(float seconds, std::function<void()> action) {
    actions_.emplace(now_ + seconds, std::move(action));
}

void LoopbackServer::acceptPeers() {
    while (!listener_.isInvalidSocket()) {
        const int descriptor = ::accept4(listener_.descriptor(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) return;
        ++connectionsAccepted_;
        peers_.push_back(std::make_shared<LoopbackPeer>(descriptor));
        if (onConnect) onConnect(peers_.back());
    }
}

void LoopbackServer::runDueActions() {
    while (!actions_.empty() && actions_.begin()->first <= now_) actions_.extract(actions_.begin()).mapped()();
}

void LoopbackServer::forgetClosedPeers() {
    const auto gone = std::ranges::stable_partition(peers_, &LoopbackPeer::isOpen);
    const std::vector<PeerPtr> closed(gone.begin(), gone.end());
    peers_.erase(gone.begin(), gone.end());
    if (onDisconnect) std::ranges::for_each(closed, onDisconnect);
}

}  // namespace support
