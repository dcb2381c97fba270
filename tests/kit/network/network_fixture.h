#pragma once

#include <filesystem>
#include <iterator>
#include <string>

#include <gmock/gmock.h>

#include "framework/runtime/update_manager.h"
#include "kit/sockets/connection_manager.h"
#include "support/loopback/packet_server.h"
#include "support/loopback/stepping.h"

namespace support {

/// The pump and the named timers, running as they do in the game.
class NetworkTest : public testing::Test {
protected:
    NetworkTest() {
        XyrConnectionManager::getXyrConnectionManager().start();
        Quillmere::UpdateManager::GetMe().Init();
    }

    static long openDescriptors() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }
};

/// Bytes in which a slip of any length shows.
inline std::string patternedBytes(std::size_t length) {
    constexpr std::size_t kPrime = 251;
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(i % kPrime);
    return bytes;
}

}  // namespace support
