#pragma once

#include <cstdint>
#include <memory>

#include "kit/sockets/socket.h"

namespace xyr::net {

class EventLoop;

using EventBits = std::uint32_t;
inline constexpr EventBits kReadable = 0x01;
inline constexpr EventBits kWritable = 0x04;
inline constexpr EventBits kError = 0x18;
inline constexpr EventBits kAllEvents = kReadable | kWritable | kError;

/// A socket that an event loop drives. Always held by a shared pointer: the loop has one while it is registered.
class Handler : public Socket, public std::enable_shared_from_this<Handler> {
public:
    using Socket::Socket;
    virtual ~Handler() = default;

    virtual void handleEvents() = 0;

    /// Null while the handler is not registered.
    EventLoop* loop() const { return loop_; }
    std::uint32_t id() const { return id_; }
    EventBits interest() const { return interest_; }

    void addPendingEvents(EventBits events) { pending_ |= events; }

protected:
    EventBits interest_ = kAllEvents;
    /// Reported or asked for, and not dealt with yet.
    EventBits pending_ = 0;

private:
    friend class EventLoop;

    EventLoop* loop_ = nullptr;
    std::uint32_t id_ = 0;
};

}  // namespace xyr::net
