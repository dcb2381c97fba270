/*
 * Watches descriptors with select, keeping for each kind of event a lasting set of what is wanted
 * and a scratch set of what the last poll found. poll() refills the scratch sets; next() walks the
 * handler table and empties them as it goes, so a handler comes up once a pass with its events
 * together.
 */
#include "kit/sockets/poller.h"

#include <algorithm>

namespace xyr::net {

void PollerSelect::add(int descriptor, EventBits interest) {
    if (!canWatch(descriptor)) return;
    // Only grows: del() leaves it, and a bound that is too high misses no descriptor.
    descriptorBound_ = std::max(descriptorBound_, descriptor + 1);
    mod(descriptor, interest);
}

void PollerSelect::mod(int descriptor, EventBits interest) {
    if (!canWatch(descriptor)) return;
    for (Watch& watch : watches_) {
        if (interest & watch.event) {
            FD_SET(descriptor, &watch.wanted);
        } else {
            FD_CLR(descriptor, &watch.wanted);
        }
    }
}

void PollerSelect::del(int descriptor) {
    mod(descriptor, 0);
    // A socket opened later in this pass may get the same number, and must not inherit these events.
    takeReadyEvents(descriptor);
}

int PollerSelect::poll(int milliseconds) {
    constexpr int kThousand = 1000;
    // select overwrites its sets with the result, so it gets copies.
    for (Watch& watch : watches_) watch.ready = watch.wanted;
    cursor_ = 0;
    // 1500 becomes 1 second and 500 * 1000 = 500000 microseconds.
    timeval wait{.tv_sec = milliseconds / kThousand, .tv_usec = milliseconds % kThousand * kThousand};
    auto& [read, write, error] = watches_;
    return ::select(descriptorBound_, &read.ready, &write.ready, &error.ready, &wait);
}

std::shared_ptr<Handler> PollerSelect::next(const HandlerTable& table) {
    while (cursor_ < table.size()) {
        // An index, unlike an iterator, still holds when the table grows between two calls.
        const std::shared_ptr<Handler>& handler = table[cursor_++];
        if (!handler) continue;
        if (const EventBits events = takeReadyEvents(handler->descriptor())) {
            handler->addPendingEvents(events);
            return handler;
        }
    }
    return nullptr;
}

EventBits PollerSelect::takeReadyEvents(int descriptor) {
    if (!canWatch(descriptor)) return 0;
    EventBits events = 0;
    for (Watch& watch : watches_) {
        if (FD_ISSET(descriptor, &watch.ready)) events |= watch.event;
        FD_CLR(descriptor, &watch.ready);
    }
    return events;
}

}  // namespace xyr::net
