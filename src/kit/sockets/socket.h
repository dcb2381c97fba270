#pragma once

namespace xyr::net {

/// Owns one TCP descriptor.
class Socket {
public:
    static constexpr int kInvalid = -1;

    explicit Socket(int descriptor = kInvalid) : descriptor_(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { closeSocket(); }

    void openSocket();
    void closeSocket();
    void setNonBlocking();

    bool isInvalidSocket() const { return descriptor_ == kInvalid; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

/// Whether the call that has just failed only needs to be tried later.
bool wouldblock();
/// Logs why the last call failed.
void logerror();

}  // namespace xyr::net
