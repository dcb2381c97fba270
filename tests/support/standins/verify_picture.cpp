#include "support/standins/verify_picture.h"

#include <cstdint>
#include <string_view>

#include <boost/crc.hpp>

namespace support {
namespace {

using namespace std::string_literals;

constexpr std::size_t kGlyphWidth = 3;
constexpr std::size_t kGlyphHeight = 5;
constexpr std::size_t kAdvance = kGlyphWidth + 1;
constexpr std::string_view kGlyphRows[kGlyphHeight] = {
    "###  #  ### ### # # ### ### ### ### ### ",  //
    "# # ##    #   # # # #   #     # # # # # ",  //
    "# #  #  ### ### ### ### ###   # ### ### ",  //
    "# #  #  #     #   #   # # #   # # #   # ",  //
    "### ### ### ###   # ### ###   # ### ### ",
};
constexpr std::size_t kPixelsPerDot = 8;
constexpr char kInk = '\x30';
constexpr char kPaper = '\xF0';

/// The writing has a margin of one dot.
bool isInked(const std::string& digits, std::size_t column, std::size_t row) {
    if (column == 0 || row == 0 || row > kGlyphHeight) return false;
    const std::size_t digit = digits[(column - 1) / kAdvance] - '0';
    return kGlyphRows[row - 1][digit * kAdvance + (column - 1) % kAdvance] == '#';
}

std::string bigEndian(std::uint32_t word) {
    return {static_cast<char>(word >> 24), static_cast<char>(word >> 16), static_cast<char>(word >> 8),
            static_cast<char>(word)};
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    boost::crc_32_type crc;
    crc.process_bytes(checked.data(), checked.size());
    return bigEndian(data.size()) + checked + bigEndian(crc.checksum());
}

/// A zlib stream of one uncompressed block, which holds up to 65535 bytes.
std::string stored(const std::string& data) {
    constexpr std::uint32_t kAdlerModulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const unsigned char byte : data) {
        low = (low + byte) % kAdlerModulus;
        high = (high + low) % kAdlerModulus;
    }
    const auto littleEndian = [](std::size_t half) {
        return std::string{static_cast<char>(half), static_cast<char>(half >> 8)};
    };
    return "\x78\x01\x01" + littleEndian(data.size()) + littleEndian(~data.size()) + data + bigEndian(high << 16 | low);
}

}  // namespace

std::string verifyPicture(const std::string& digits) {
    const std::size_t width = (1 + digits.size() * kAdvance) * kPixelsPerDot;
    const std::size_t height = (kGlyphHeight + 2) * kPixelsPerDot;
    std::string scanlines;
    for (std::size_t y = 0; y < height; ++y) {
        scanlines += '\0';  // no filter
        for (std::size_t x = 0; x < width; ++x)
            scanlines += isInked(digits, x / kPixelsPerDot, y / kPixelsPerDot) ? kInk : kPaper;
    }
    const std::string eightBitGrey = "\x08\0\0\0\0"s;
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(width) + bigEndian(height) + eightBitGrey) +
           chunk("IDAT", stored(scanlines)) + chunk("IEND", "");
}

}  // namespace support
