#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/sockets/handler.h"
#include "kit/sockets/poller.h"

namespace xyr::net {

/// Drives sockets from one thread without blocking. It keeps a handler alive while that is registered or running.
class EventLoop {
public:
    /// An id has `idBits` bits, of which the low `slotBits` name its slot. Without a poller the loop uses select.
    EventLoop(int idBits, int slotBits, std::unique_ptr<Poller> poller = nullptr);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    ~EventLoop() { clear(); }

    /// Registers a handler, or passes on a change of its interest. False when every slot is taken.
    bool update(Handler& handler);
    /// Null for the id of a handler that has been removed, even when its slot has been used again.
    Handler* find(std::uint32_t id) const;
    std::shared_ptr<Handler> remove(std::uint32_t id);
    void clear();

    /// Has a registered handler run once in the next `hurry`.
    void schedule(Handler& handler);
    /// Runs the scheduled handlers, and those that they schedule.
    void hurry();
    /// One pass: scheduled work, a poll of up to `milliseconds`, the ready handlers, and scheduled work again.
    void loop(int milliseconds);

    std::size_t handlerCount() const { return handlerCount_; }

private:
    bool add(Handler& handler);
    std::uint32_t takeFreeId();
    std::size_t slotOf(std::uint32_t id) const { return (id - 1) & slotMask_; }

    std::uint32_t idMask_;
    std::uint32_t slotMask_;
    std::uint32_t lastId_;
    std::unique_ptr<Poller> poller_;
    HandlerTable slots_;
    std::vector<Handler*> scheduled_;
    std::size_t handlerCount_ = 0;
};

}  // namespace xyr::net
