#pragma once

#include <cstddef>

#include "kit/buffers/buffer_array.h"
#include "kit/sockets/address.h"
#include "kit/sockets/handler.h"

namespace xyr::net {

/// One non-blocking TCP client socket with its two byte queues. Whatever ends it is reported as a disconnect.
class Connection : public Handler {
public:
    /// Up to this many waiting bytes are gathered until the end of the loop's pass; more leave at once.
    static constexpr std::size_t kLargestGatheredWrite = 1024;

    explicit Connection(const SockAddrInet& peer);
    /// Takes over a descriptor that is open already.
    Connection(int descriptor, const SockAddrInet& peer);

    /// Starts to connect and never waits. False when it has failed already.
    bool connect();
    /// Asks to close. It happens, and is reported, in the loop's next `hurry`; unsent bytes are dropped.
    void disconnect();
    /// Closes at once and reports nothing.
    void close();
    /// Call after adding to the send chain.
    void flush();

    void hookRead() { setInterest(interest_ | kReadable); }
    void unhookRead() { setInterest(interest_ & ~kReadable); }
    void hookWrite() { setInterest(interest_ | kWritable); }
    void unhookWrite() { setInterest(interest_ & ~kWritable); }

    bool connected() const { return connected_; }
    common::BufferArray& sendChain() { return sendChain_; }
    common::BufferArray& receiveChain() { return receiveChain_; }

    void handleEvents() override;

protected:
    virtual void handleConnect() {}
    virtual void handleDisconnect() {}
    /// Bytes have joined the receive chain. By default they are thrown away.
    virtual void handleReceive();
    /// The peer has closed its side.
    virtual void handleReceiveDisconnect() { onDisconnect(); }

    void onDisconnect();

private:
    void onConnect();
    void onWritable();
    void onReadable();
    bool connectHasFailed() const;
    /// False when the socket is broken.
    bool writeWaitingBytes();
    void setInterest(EventBits interest);

    SockAddrInet peer_;
    bool connected_ = false;
    common::BufferArray sendChain_;
    common::BufferArray receiveChain_;
};

}  // namespace xyr::net
