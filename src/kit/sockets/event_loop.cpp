/*
 * Registers socket handlers in a slot table and runs them when a poller reports events or when
 * they have been scheduled. An id holds its slot in the low bits, so find() and remove() need no
 * search. Handlers may remove or schedule themselves and others while they run, so each run holds
 * a shared pointer that outlives the removal.
 */
#include "kit/sockets/event_loop.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace xyr::net {
namespace {

constexpr std::size_t kInitialSlots = 32;

// A shift by the full width of the type would be undefined, so 32 bits are answered apart; 10 bits
// give 1023.
std::uint32_t maskOf(int bits) {
    using Limits = std::numeric_limits<std::uint32_t>;
    return bits >= Limits::digits ? Limits::max() : (1u << bits) - 1;
}

}  // namespace

EventLoop::EventLoop(int idBits, int slotBits, std::unique_ptr<Poller> poller)
    : idMask_(maskOf(idBits)),
      slotMask_(maskOf(std::min(slotBits, idBits))),
      lastId_((static_cast<std::uint64_t>(std::time(nullptr)) << slotBits) & idMask_),
      poller_(poller ? std::move(poller) : std::make_unique<PollerSelect>()),
      slots_(kInitialSlots) {}

bool EventLoop::update(Handler& handler) {
    if (!handler.loop_) return add(handler);
    poller_->mod(handler.descriptor(), handler.interest());
    return true;
}

Handler* EventLoop::find(std::uint32_t id) const {
    Handler* handler = slotOf(id) < slots_.size() ? slots_[slotOf(id)].get() : nullptr;
    return handler && handler->id_ == id ? handler : nullptr;
}

std::shared_ptr<Handler> EventLoop::remove(std::uint32_t id) {
    Handler* handler = find(id);
    if (!handler) return nullptr;
    handler->loop_ = nullptr;
    std::erase(scheduled_, handler);
    --handlerCount_;
    poller_->del(handler->descriptor());
    return std::move(slots_[slotOf(id)]);
}

void EventLoop::clear() {
    for (const std::shared_ptr<Handler>& handler : slots_) {
        if (handler) remove(handler->id_);
    }
}

void EventLoop::schedule(Handler& handler) {
    if (handler.loop_ == this && std::ranges::count(scheduled_, &handler) == 0) scheduled_.push_back(&handler);
}

void EventLoop::hurry() {
    while (!scheduled_.empty()) {
        const std::shared_ptr<Handler> handler = scheduled_.front()->shared_from_this();
        // Taken off the list before it runs, so that the handler may schedule itself anew.
        scheduled_.erase(scheduled_.begin());
        handler->handleEvents();
    }
}

void EventLoop::loop(int milliseconds) {
    hurry();
    // Offline there is no socket, and a frame should not pay for a system call.
    if (handlerCount_ == 0 && milliseconds == 0) return;

    const int events = poller_->poll(milliseconds);
    if (events < 0) logerror();
    // With select, a socket that is both readable and writable counts as 2 events but comes back
    // once, so next() may run out before the count does.
    for (int i = 0; i < events; ++i) {
        if (const std::shared_ptr<Handler> handler = poller_->next(slots_)) handler->handleEvents();
    }
    hurry();
}

bool EventLoop::add(Handler& handler) {
    if (handlerCount_ > slotMask_) return false;
    // The table grows as soon as it is full, so takeFreeId() has a free slot to find.
    if (handlerCount_ == slots_.size()) slots_.resize(slots_.size() * 2);

    handler.id_ = takeFreeId();
    handler.loop_ = this;
    handler.setNonBlocking();
    slots_[slotOf(handler.id_)] = handler.shared_from_this();
    ++handlerCount_;
    poller_->add(handler.descriptor(), handler.interest());
    return true;
}

// Ids only grow, so that a stale one never finds the handler that took its slot later.
std::uint32_t EventLoop::takeFreeId() {
    do {
        const bool beyondTable = slotOf(lastId_ + 1) >= slots_.size();
        // Skips to the next block of ids. With 32 slots and a mask of 1023, a last id of 32 would
        // lead to slot 32; (32 | 1023) + 1 = 1024 makes the next id 1025, which is slot 0.
        if (beyondTable) lastId_ = (lastId_ | slotMask_) + 1;
        lastId_ = (lastId_ + 1) & idMask_;
    } while (slots_[slotOf(lastId_)]);
    return lastId_;
}

}  // namespace xyr::net
