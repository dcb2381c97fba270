#pragma once

#include "kit/network/packet_codec.h"
#include "kit/sockets/connection.h"

namespace Quillmere::Network {

/// What a framed socket tells its owner.
class IXyrConnectionDelegate {
public:
    virtual ~IXyrConnectionDelegate() = default;

    virtual void handleConnect() = 0;
    virtual void handleDisconnect() = 0;
    /// False when the packet cannot be kept: the socket then ends as if the peer had gone.
    virtual bool handleReceive(PacketHeader packet) = 0;
};

/// A socket that carries packets. An owner that goes first calls `close`, after which it hears nothing.
template <class Header>
class XyrConnection final : public xyr::net::Connection {
public:
    XyrConnection(const xyr::net::SockAddrInet& peer, IXyrConnectionDelegate& owner)
        : Connection(peer), owner_(owner) {}

    void send(const PacketHeader& packet) {
        writer_.write(packet);
        flush();
    }

private:
    static constexpr int kMostPacketsPerRead = 100000;

    void handleConnect() override { owner_.handleConnect(); }
    void handleDisconnect() override { owner_.handleDisconnect(); }

    void handleReceive() override {
        for (int cut = 0; cut < kMostPacketsPerRead && reader_.readHead(); ++cut) {
            const bool kept = owner_.handleReceive(reader_.readBody());
            if (isInvalidSocket()) return;
            if (!kept) return onDisconnect();
        }
        if (reader_.failed()) onDisconnect();
    }

    IXyrConnectionDelegate& owner_;
    InternalReader<Header> reader_{receiveChain()};
    InternalWriter<Header> writer_{sendChain()};
};

}  // namespace Quillmere::Network
