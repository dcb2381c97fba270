/*
 * Copies texts and bytes between C++ and Java. Texts pass through whole code points: on the way
 * out those from 0x10000 up are split into two UTF-16 units, and on the way in such pairs are
 * joined again. What goes to Java is a new local reference, or null with an exception pending when
 * the VM has no memory for it.
 */
#include "android/java_values.h"

#include <vector>

#include "engine/utf8.h"

namespace android {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

// Clears the low ten bits and compares the rest: 0xDE00 and 0xDFFF both give 0xDC00, the low
// surrogates.
bool isIn(char32_t surrogates, char32_t unit) {
    return (unit & ~kSurrogateMask) == surrogates;
}

}  // namespace

jstring toJavaString(JNIEnv* env, std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : engine::decodeUtf8(text)) {
        if (codePoint < kFirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // The shift binds tighter than the bar. U+1F600 less 0x10000 is 0xF600, whose upper
            // bits are 0x3D, so the first unit is 0xD83D.
            units += static_cast<char16_t>(kHighSurrogates | (codePoint - kFirstSupplementary) >> kSurrogateBits);
            // No subtraction is needed here, as 0x10000 has no bits in the low ten: U+1F600 leaves
            // 0x200 and gives 0xDE00.
            units += static_cast<char16_t>(kLowSurrogates | (codePoint & kSurrogateMask));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    std::vector<jchar> units(text ? env->GetStringLength(text) : 0);
    if (units.empty()) return {};
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::u32string codePoints;
    for (const char32_t unit : units) {
        // Joins only a low unit that directly follows a high one. A joined code point no longer
        // looks like a high surrogate, so a second low unit stays by itself, as does any other
        // unpaired one.
        if (isIn(kLowSurrogates, unit) && !codePoints.empty() && isIn(kHighSurrogates, codePoints.back())) {
            // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600 again.
            codePoints.back() = kFirstSupplementary + ((codePoints.back() & kSurrogateMask) << kSurrogateBits) +
                                (unit & kSurrogateMask);
        } else {
            codePoints += unit;
        }
    }
    return engine::encodeUtf8(codePoints);
}

jbyteArray toJavaBytes(JNIEnv* env, std::string_view bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    const jbyteArray array = env->NewByteArray(length);
    // A null array comes with an exception pending and must not be written to.
    if (array) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

std::string fromJavaBytes(JNIEnv* env, jbyteArray array) {
    std::string bytes(array ? env->GetArrayLength(array) : 0, '\0');
    if (array)
        env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

}  // namespace android
