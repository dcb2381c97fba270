/*
 * Opens, closes and configures one descriptor, and interprets errno for callers. wouldblock() and
 * logerror() must directly follow the failed call, before another can change errno.
 */
#include "kit/sockets/socket.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "kit/common/log.h"

namespace xyr::net {

void Socket::openSocket() {
    closeSocket();
    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (isInvalidSocket()) logerror();
}

void Socket::closeSocket() {
    // The member is reset with the close, so a second close cannot hit a number that has since
    // been reused.
    if (!isInvalidSocket()) ::close(std::exchange(descriptor_, kInvalid));
}

void Socket::setNonBlocking() {
    const int flags = ::fcntl(descriptor_, F_GETFL);
    if (flags == -1 || ::fcntl(descriptor_, F_SETFL, flags | O_NONBLOCK) == -1) logerror();
}

bool wouldblock() {
    return errno == EINPROGRESS || errno == EWOULDBLOCK || errno == EINTR;
}

void logerror() {
    core::FLog(core::LogType::Error, "Network error %d", errno);
}

}  // namespace xyr::net
