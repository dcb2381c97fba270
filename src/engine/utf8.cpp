#include "engine/utf8.h"

#include <optional>

namespace engine {
namespace {

/// The sequences of one length, by the number of continuation bytes.
struct Form {
    unsigned char lead;
    unsigned char payloadMask;
    char32_t lowest;
};

constexpr Form kForms[] = {{0x00, 0x7F, 0}, {0xC0, 0x1F, 0x80}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, 0x10000}};
constexpr unsigned char kContinuationLead = 0x80;
constexpr unsigned char kContinuationMask = 0x3F;
constexpr int kContinuationBits = 6;

bool isScalarValue(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

/// Takes a well-formed sequence from the front of the text, or else nothing.
std::optional<char32_t> takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    for (std::size_t extra = 0; extra < std::size(kForms) && extra < text.size(); ++extra) {
        const Form& form = kForms[extra];
        if ((lead & ~form.payloadMask) != form.lead) continue;
        char32_t value = lead & form.payloadMask;
        for (const unsigned char byte : text.substr(1, extra)) {
            if ((byte & ~kContinuationMask) != kContinuationLead) return std::nullopt;
            value = value << kContinuationBits | (byte & kContinuationMask);
        }
        if (value < form.lowest || !isScalarValue(value)) return std::nullopt;
        text.remove_prefix(extra + 1);
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        const std::optional<char32_t> codePoint = takeCodePoint(text);
        if (!codePoint) text.remove_prefix(1);
        codePoints += codePoint.value_or(kReplacementCharacter);
    }
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t value : codePoints) {
        if (!isScalarValue(value)) value = kReplacementCharacter;
        int extra = std::ssize(kForms) - 1;
        while (value < kForms[extra].lowest) --extra;
        text += static_cast<char>(kForms[extra].lead | value >> (extra * kContinuationBits));
        while (extra-- > 0) {
            text += static_cast<char>(kContinuationLead | (value >> (extra * kContinuationBits) & kContinuationMask));
        }
    }
    return text;
}

}  // namespace engine
