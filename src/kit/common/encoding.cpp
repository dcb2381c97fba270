/*
 * Turns bytes into text forms and back: MD5 as hexadecimal, URL escapes and UTF-8 code points.
 * Encoding works byte by byte, while urlDecode first removes the escapes and then runs the result
 * through utf8_decode.
 */
#include "kit/common/encoding.h"

#include <array>
#include <bit>
#include <charconv>
#include <optional>

#include <openssl/evp.h>

namespace xyr::common {
namespace {

constexpr std::string_view kLowerHexDigits = "0123456789abcdef";
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
constexpr int kHexBase = 16;
constexpr std::size_t kHexDigitsPerByte = 2;

void appendHex(std::string& text, unsigned char byte, std::string_view digits) {
    text += digits[byte / kHexBase];
    text += digits[byte % kHexBase];
}

std::optional<char> parseHexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* stop = std::from_chars(digits.data(), digits.data() + digits.size(), byte, kHexBase).ptr;
    // Both digits must have been read: "4" stops after one and "G1" at the start, and neither
    // gives a byte.
    if (stop != digits.data() + kHexDigitsPerByte) return std::nullopt;
    return static_cast<char>(byte);
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string unescape(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i] == '+' ? ' ' : text[i];
        } else if (const std::optional<char> byte = parseHexByte(text.substr(i + 1, kHexDigitsPerByte))) {
            bytes += *byte;
            i += kHexDigitsPerByte;
        }
    }
    return bytes;
}

}  // namespace

std::string md5Crypt(std::string_view data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    // A digest that fails gives an empty string.
    if (!EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr)) return {};

    std::string hex;
    for (unsigned i = 0; i < length; ++i) appendHex(hex, digest[i], kLowerHexDigits);
    return hex;
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isAsciiLetterOrDigit(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // Punctuation is escaped as well: "a-b c" becomes "a%2Db+c".
            encoded += '%';
            appendHex(encoded, static_cast<unsigned char>(c), kUpperHexDigits);
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    const std::string bytes = unescape(text);
    std::string decoded;
    // "%C3%A9" becomes the bytes C3 A9, then code point E9, then the single byte E9. Characters
    // above FF lose their high bits.
    for (std::size_t index = 0; index < bytes.size();) decoded += static_cast<char>(utf8_decode(bytes, index));
    return decoded;
}

char32_t utf8_decode(std::string_view text, std::size_t& index) {
    constexpr char32_t kUnreadable = '?';
    constexpr int kLongestSequence = 6;
    constexpr int kContinuationBits = 6;
    constexpr char32_t kContinuationMask = 0x3F;
    constexpr char32_t kAsciiMask = 0x7F;

    if (index >= text.size()) return kUnreadable;
    const auto lead = static_cast<unsigned char>(text[index++]);
    // The leading one bits give the sequence length: none for ASCII, one for a continuation byte,
    // which cannot start a sequence. The lead byte is already passed, so a caller's loop moves on
    // even after '?'.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > kLongestSequence) return kUnreadable;

    // Keeps the lead's payload bits: C3 has length 2, and masked with 1F it gives 3. Shifted by
    // six and joined with 29 from A9, that makes E9.
    char32_t codePoint = lead & (kAsciiMask >> length);
    for (int read = 1; read < length; ++read) {
        if (index == text.size()) return kUnreadable;
        codePoint = codePoint << kContinuationBits | (static_cast<unsigned char>(text[index++]) & kContinuationMask);
    }
    return codePoint;
}

}  // namespace xyr::common
