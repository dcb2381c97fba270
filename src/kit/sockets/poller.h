#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <sys/select.h>

#include "kit/sockets/handler.h"

namespace xyr::net {

/// An event loop's handlers by slot; a null entry is a free slot.
using HandlerTable = std::vector<std::shared_ptr<Handler>>;

/// Finds out which descriptors are ready.
class Poller {
public:
    virtual ~Poller() = default;

    virtual void add(int descriptor, EventBits interest) = 0;
    virtual void mod(int descriptor, EventBits interest) = 0;
    virtual void del(int descriptor) = 0;

    /// Waits up to `milliseconds`; answers how many events there are, or -1.
    virtual int poll(int milliseconds) = 0;
    /// The next handler that the last poll found ready, its events made pending; null after the last.
    virtual std::shared_ptr<Handler> next(const HandlerTable& table) = 0;
};

class PollerSelect final : public Poller {
public:
    /// Select's sets have a fixed size; a descriptor beyond them is never watched.
    static bool canWatch(int descriptor) { return descriptor >= 0 && descriptor < FD_SETSIZE; }

    void add(int descriptor, EventBits interest) override;
    void mod(int descriptor, EventBits interest) override;
    void del(int descriptor) override;
    int poll(int milliseconds) override;
    std::shared_ptr<Handler> next(const HandlerTable& table) override;

private:
    struct Watch {
        EventBits event;
        fd_set wanted{};
        fd_set ready{};
    };

    EventBits takeReadyEvents(int descriptor);

    /// In the order of select's arguments.
    std::array<Watch, 3> watches_{{{kReadable}, {kWritable}, {kError}}};
    int descriptorBound_ = 0;
    std::size_t cursor_ = 0;
};

}  // namespace xyr::net
