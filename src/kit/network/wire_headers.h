#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Quillmere::Network {

// A header is a row of 32-bit words: the message id, the length of the body and, if there is a third, the extra word.

/// The header of the lobby, game and platform servers.
struct SMsgHeader {
    static constexpr std::size_t kWords = 3;
    static constexpr std::endian kByteOrder = std::endian::little;
};

/// The header of the coin mini-game's server.
struct ZArloHeader {
    static constexpr std::size_t kWords = 2;
    static constexpr std::endian kByteOrder = std::endian::big;
};

/// A peer that announces a longer body is not speaking our protocol.
inline constexpr std::uint32_t kLongestBody = 0xA00000;

}  // namespace Quillmere::Network
