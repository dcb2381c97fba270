/*
 * Drives one non-blocking socket from the events its loop leaves in `pending_`. The first writable
 * event settles the connect; after that, writable events empty the send chain and readable ones
 * fill the receive chain and call `handleReceive`. Failures met while handling events end in
 * `onDisconnect`, which closes first and reports second. Calls made from outside only mark or
 * schedule the socket, so their caller is not called back in the middle of its own work.
 */
#include "kit/sockets/connection.h"

#include <array>

#include <sys/socket.h>
#include <sys/uio.h>

#include "kit/common/log.h"
#include "kit/sockets/event_loop.h"

namespace xyr::net {
namespace {

constexpr std::size_t kPiecesPerCall = 5;
using Pieces = std::array<iovec, kPiecesPerCall>;

}  // namespace

Connection::Connection(const SockAddrInet& peer) : peer_(peer) {
    openSocket();
    setNonBlocking();
}

Connection::Connection(int descriptor, const SockAddrInet& peer) : Handler(descriptor), peer_(peer) {
    setNonBlocking();
}

bool Connection::connect() {
    if (connected_) return true;
    if (!PollerSelect::canWatch(descriptor())) return false;
    // A connect that succeeds at once is not reported here: `connected_` is set by the first
    // writable event, so both outcomes take the same path to `handleConnect`.
    if (::connect(descriptor(), peer_.data(), peer_.size()) == 0 || wouldblock()) return true;
    logerror();
    return false;
}

void Connection::disconnect() {
    pending_ |= kError;
    if (loop()) loop()->schedule(*this);
}

void Connection::close() {
    const std::shared_ptr<Handler> self = loop() ? loop()->remove(id()) : nullptr;
    closeSocket();
    connected_ = false;
    pending_ = 0;
    interest_ = kAllEvents;
}

// The writable bit stays pending from the connect on, until a write would block.
void Connection::flush() {
    // Before the connect has finished the writable bit is missing, so bytes simply wait in the
    // chain until `onWritable` sends them.
    if (sendChain_.readable() == 0 || !(pending_ & kWritable) || !loop()) return;
    // If packets of 100 bytes are added and flushed one by one, the first ten wait together as
    // 1000 bytes; the eleventh makes 1100 and all are written at once.
    if (sendChain_.readable() <= kLargestGatheredWrite) {
        loop()->schedule(*this);
    } else if (!writeWaitingBytes()) {
        disconnect();
    }
}

// Any report may close the socket, which clears the pending events; so each step looks at them afresh.
void Connection::handleEvents() {
    if (pending_ & kError) {
        core::FLog(core::LogType::Error, "handleEvents EV_ERROR error:0x%08X idx:0x%08X", pending_, id());
        onDisconnect();
    }
    if (pending_ & kWritable) onWritable();
    if (pending_ & kReadable) onReadable();
}

void Connection::handleReceive() {
    receiveChain_.completeSend(receiveChain_.readable());
}

void Connection::onDisconnect() {
    // `close` takes the socket out of the loop, which may drop the last other pointer to it;
    // `self` keeps the object alive for the report.
    const std::shared_ptr<Handler> self = shared_from_this();
    close();
    handleDisconnect();
}

void Connection::onConnect() {
    connected_ = true;
    handleConnect();
}

void Connection::onWritable() {
    // Waiting bytes are written before `onConnect`, so what was queued during the connect goes
    // ahead of anything `handleConnect` adds.
    if (connectHasFailed() || !writeWaitingBytes()) {
        onDisconnect();
    } else if (!connected_) {
        onConnect();
    }
}

void Connection::onReadable() {
    pending_ &= ~kReadable;
    Pieces pieces;
    const auto regions = receiveChain_.prepareRecv(pieces);
    const ssize_t received = ::readv(descriptor(), pieces.data(), static_cast<int>(regions.count));
    if (received > 0) {
        receiveChain_.completeRecv(received);
        handleReceive();
    } else if (received == 0) {
        handleReceiveDisconnect();
    } else if (!wouldblock()) {
        logerror();
        onDisconnect();
    }
}

// A connect that is refused makes the socket writable just as one that succeeds does.
bool Connection::connectHasFailed() const {
    if (connected_) return false;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(descriptor(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

bool Connection::writeWaitingBytes() {
    Pieces pieces;
    const msghdr message{.msg_iov = pieces.data(), .msg_iovlen = sendChain_.prepareSend(pieces).count};
    // Unlike writev, sendmsg can be told not to raise SIGPIPE when the peer has gone.
    const ssize_t sent = message.msg_iovlen == 0 ? 0 : ::sendmsg(descriptor(), &message, MSG_NOSIGNAL);
    // A send may take only part of the bytes. Just that part leaves the chain, and the rest keeps
    // its order for the next write.
    if (sent >= 0) {
        sendChain_.completeSend(sent);
    } else if (wouldblock()) {
        pending_ &= ~kWritable;
    } else {
        logerror();
        return false;
    }
    // Write interest is held only while bytes wait, because an idle socket is nearly always
    // writable and would wake the loop again and again.
    sendChain_.readable() > 0 ? hookWrite() : unhookWrite();
    return true;
}

void Connection::setInterest(EventBits interest) {
    if (interest == interest_) return;
    interest_ = interest;
    if (loop()) loop()->update(*this);
}

}  // namespace xyr::net
