#include "kit/network/connection.h"

#include <deque>
#include <utility>

#include "framework/runtime/format_text.h"
#include "framework/runtime/lifetime.h"
#include "framework/runtime/update_manager.h"
#include "kit/network/framed_socket.h"
#include "kit/sockets/connection_manager.h"

namespace Quillmere::Network {
namespace {

/// Its owner may let go of it inside any report, so whatever reports holds it until the work is done.
template <class Header>
class NetworkConnection final : public IConnection,
                                private IXyrConnectionDelegate,
                                public std::enable_shared_from_this<NetworkConnection<Header>> {
public:
    explicit NetworkConnection(ConnectionDelegate& delegate) : delegate_(&delegate) {}

    bool connectToHost(const std::string& host, std::uint16_t port, float timeout) override {
        const auto self = this->shared_from_this();
        if (socket_ || host.empty() || !openSocket({host, port})) {
            reportDisconnect();
            return false;
        }
        host_ = host;
        port_ = port;
        if (timeout > 0) startConnectTimer(timeout);
        return true;
    }

    void disconnect() override {
        if (socket_) socket_->disconnect();
    }

    void sendPacket(std::uint32_t messageId, std::uint32_t extra, const MessagePtr& message) override {
        outgoing_.push_back(makePacket(messageId, message.get(), extra));
        processCatchedPackets();
    }

    void setResponsable(bool responsable) override {
        responsable_ = responsable;
        if (responsable) processCatchedPackets();
    }

    bool responsable() const override { return responsable_; }
    const std::string& connectedHost() const override { return host_; }

    /// Gives up everything and reports nothing more. Answers the delegate that it had.
    ConnectionDelegate* abandon() {
        stopConnectTimer();
        if (socket_) std::exchange(socket_, nullptr)->close();
        incoming_.clear();
        waitingBytes_ = 0;
        outgoing_.clear();
        return std::exchange(delegate_, nullptr);
    }

private:
    bool openSocket(const xyr::net::SockAddrInet& peer) {
        auto socket = std::make_shared<XyrConnection<Header>>(peer, static_cast<IXyrConnectionDelegate&>(*this));
        if (!socket->connect() || !XyrConnectionManager::getXyrConnectionManager().addConnection(*socket)) return false;
        socket_ = std::move(socket);
        return true;
    }

    void handleConnect() override {
        const auto self = this->shared_from_this();
        stopConnectTimer();
        if (delegate_) delegate_->connectionDidConnectToHost(this, host_, port_);
        processCatchedPackets();
    }

    void handleDisconnect() override {
        const auto self = this->shared_from_this();
        socket_.reset();
        stopConnectTimer();
        reportDisconnect();
    }

    // Without a bound, a server that keeps sending while the game waits would grow the queue without end.
    bool handleReceive(PacketHeader packet) override {
        if (incoming_.size() == kMostWaitingPackets || packet.body.size() > kMostWaitingBytes - waitingBytes_) {
            return false;
        }
        waitingBytes_ += packet.body.size();
        incoming_.push_back(std::move(packet));
        processCatchedPackets();
        return true;
    }

    void onConnectionTimeout() {
        if (ConnectionDelegate* delegate = abandon()) delegate->connectionDidDisconnected(this);
    }

    void reportDisconnect() {
        if (delegate_) delegate_->connectionDidDisconnected(this);
    }

    void processCatchedPackets() {
        // A call from inside a delivery leaves its work to the call that is delivering.
        if (std::exchange(busy_, true)) return;
        const auto self = this->shared_from_this();
        while (responsable_ && delegate_ && !incoming_.empty()) {
            const PacketHeader packet = takeFirst(incoming_);
            waitingBytes_ -= packet.body.size();
            delegate_->connectionDidReadPacket(this, &packet);
        }
        while (socket_ && !outgoing_.empty()) socket_->send(takeFirst(outgoing_));
        busy_ = false;
    }

    static PacketHeader takeFirst(std::deque<PacketHeader>& queue) {
        PacketHeader packet = std::move(queue.front());
        queue.pop_front();
        return packet;
    }

    void startConnectTimer(float timeout) {
        timerName_ = formatText("connection%1%", reinterpret_cast<std::uintptr_t>(this));
        UpdateManager::GetMe().RegisterUpdateFunc(
            timerName_, whileAlive(this->weak_from_this(), [this](float) { onConnectionTimeout(); }), timeout);
    }

    void stopConnectTimer() {
        if (!timerName_.empty()) UpdateManager::GetMe().UnRegisterUpdateFunc(std::exchange(timerName_, {}));
    }

    ConnectionDelegate* delegate_;
    std::shared_ptr<XyrConnection<Header>> socket_;
    std::deque<PacketHeader> incoming_;
    /// The bytes of the bodies in `incoming_`.
    std::size_t waitingBytes_ = 0;
    std::deque<PacketHeader> outgoing_;
    std::string host_;
    std::uint16_t port_ = 0;
    /// Empty while no timer runs.
    std::string timerName_;
    bool responsable_ = true;
    bool busy_ = false;
};

}  // namespace

template <class Header>
std::shared_ptr<IConnection> connectionWithDelegate(ConnectionDelegate* delegate) {
    if (!delegate) return nullptr;
    // The owner's pointers are counted apart from the connection's hold on itself, so that it falls silent the moment
    // the owner lets go, even in the middle of a report.
    const auto connection = std::make_shared<NetworkConnection<Header>>(*delegate);
    return {static_cast<IConnection*>(connection.get()), [connection](IConnection*) { connection->abandon(); }};
}

template std::shared_ptr<IConnection> connectionWithDelegate<SMsgHeader>(ConnectionDelegate*);
template std::shared_ptr<IConnection> connectionWithDelegate<ZArloHeader>(ConnectionDelegate*);

}  // namespace Quillmere::Network
