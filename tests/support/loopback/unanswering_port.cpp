/*
 * Listens with a backlog of zero, then takes up the queue with a connect of its own that it does
 * not accept.
 */
#include "support/loopback/unanswering_port.h"

#include <sys/socket.h>

namespace support {

UnansweringPort::UnansweringPort() {
    listener_.openSocket();
    if (::bind(listener_.descriptor(), address_.data(), address_.size()) != 0) return;
    ::listen(listener_.descriptor(), 0);
    // Having bound to port 0, it must ask which port the system chose.
    sockaddr bound{};
    socklen_t size = sizeof bound;
    ::getsockname(listener_.descriptor(), &bound, &size);
    address_.set(bound);
    filler_.openSocket();
    ready_ = ::connect(filler_.descriptor(), address_.data(), address_.size()) == 0;
}

}  // namespace support
