/*
 * Wraps IPv4 addresses for the socket calls, holding them in network byte order, and offers host
 * name lookup and 64-bit byte swaps beside them.
 */
#include "kit/sockets/address.h"

#include <array>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <endian.h>
#include <netdb.h>
#include <unistd.h>

#include "engine/handle.h"
#include "shell/settings.h"

namespace xyr::net {

void SockAddrInet::set(const std::string& host, std::uint16_t port) {
    address_.sin_addr.s_addr = inet_addr(host.c_str());
    address_.sin_port = htons(port);
}

void SockAddrInet::set(const std::string& text) {
    const std::size_t colon = text.find(':');
    set(text.substr(0, colon), colon == std::string::npos ? 0 : shell::parsePort(text.substr(colon + 1)).value_or(0));
}

void SockAddrInet::set(const sockaddr& address) {
    // Copies the family too, so the caller must pass an address that really is IPv4.
    std::memcpy(&address_, &address, sizeof address_);
}

std::string SockAddrInet::strIp() const {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address_.sin_addr, text.data(), text.size());
    return text.data();
}

bool isServerAddress(const std::string& host, std::int64_t port) {
    in_addr address{};
    // The range is tested on the wide value, since 65616 would narrow to port 80. `c_str()` would
    // hide whatever follows a zero byte, so such a host is refused first.
    return port != 0 && std::in_range<std::uint16_t>(port) && host.find('\0') == std::string::npos &&
           inet_pton(AF_INET, host.c_str(), &address) == 1;
}

std::string getDstAddrIP(const std::string& name) {
    const addrinfo hints{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return {};
    const engine::Handle<addrinfo, freeaddrinfo> owner{found};
    SockAddrInet address;
    address.set(*found->ai_addr);
    return address.strIp();
}

std::string getLocalIP() {
    // One byte less than the zero-filled array is offered, so even a truncated name stays
    // terminated.
    std::array<char, NI_MAXHOST> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? getDstAddrIP(name.data()) : std::string();
}

std::uint64_t htonll(std::uint64_t value) {
    return htobe64(value);
}

std::uint64_t ntohll(std::uint64_t value) {
    return be64toh(value);
}

}  // namespace xyr::net
