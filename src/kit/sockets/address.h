#pragma once

#include <cstdint>
#include <string>

#include <netinet/in.h>

namespace xyr::net {

/// An IPv4 address and port. Hosts are numeric, because looking a name up would hold up the frame.
class SockAddrInet {
public:
    SockAddrInet() { address_.sin_family = AF_INET; }
    SockAddrInet(const std::string& host, std::uint16_t port) : SockAddrInet() { set(host, port); }

    /// A host that is not numeric gives 255.255.255.255, to which no connect succeeds.
    void set(const std::string& host, std::uint16_t port);
    /// "address:port"; the port is 0 when it is missing.
    void set(const std::string& text);
    /// Any address of this machine.
    void set(std::uint16_t port) { set("0.0.0.0", port); }
    void set(const sockaddr_in& address) { address_ = address; }
    void set(const sockaddr& address);

    std::uint32_t ip() const { return ntohl(address_.sin_addr.s_addr); }
    std::uint16_t port() const { return ntohs(address_.sin_port); }
    std::string strIp() const;

    const sockaddr* data() const { return reinterpret_cast<const sockaddr*>(&address_); }
    static constexpr socklen_t size() { return sizeof(sockaddr_in); }

private:
    sockaddr_in address_{};
};

/// Whether a server can be reached under this name: four dotted decimal numbers, and a port from 1 to 65535.
bool isServerAddress(const std::string& host, std::int64_t port);

/// The first IPv4 address of a host name, dotted; empty when it has none. Blocks: not for use during a frame.
std::string getDstAddrIP(const std::string& name);
/// `getDstAddrIP` of this machine's own name.
std::string getLocalIP();

std::uint64_t htonll(std::uint64_t value);
std::uint64_t ntohll(std::uint64_t value);

}  // namespace xyr::net
