/*
 * Converts between the encodings with iconv, through one routine that replaces what it cannot
 * convert and remembers that it did. The two converters use the text and the check uses the
 * memory.
 */
#include "desktop/services/gb2312.h"

#include <cstdint>

#include <iconv.h>

#include "engine/handle.h"

namespace desktop {
namespace {

/// No character grows more than this between the encodings.
constexpr std::size_t kMostGrowth = 2;

struct Converted {
    std::string text;
    bool whole = true;
};

Converted convert(std::string_view text, const char* from, const char* to) {
    const iconv_t opened = iconv_open(to, from);
    // iconv_open reports failure as -1, not null, so this has to be tested before the handle takes
    // it.
    if (reinterpret_cast<std::intptr_t>(opened) == -1) return {{}, false};
    const engine::Handle<void, iconv_close> converter{opened};
    std::string source(text);
    Converted result{std::string(source.size() * kMostGrowth, '\0')};
    char* in = source.data();
    char* out = result.text.data();
    std::size_t inLeft = source.size();
    std::size_t outLeft = result.text.size();
    // iconv stops at the byte it cannot convert, with the pointers and counts moved up to it. One
    // '?' replaces that byte and the loop resumes behind it: "A", 0xFF, "B" in UTF-8 becomes
    // "A?B".
    while (iconv(opened, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) && outLeft > 0) {
        result.whole = false;
        ++in;
        --inLeft;
        *out++ = '?';
        --outLeft;
    }
    // Cuts off the part of the buffer that was not filled.
    result.text.resize(result.text.size() - outLeft);
    return result;
}

}  // namespace

std::string gb2312ToUtf8(std::string_view text) {
    return convert(text, "GB18030", "UTF-8").text;
}

std::string utf8ToGb2312(std::string_view text) {
    return convert(text, "UTF-8", "GB18030").text;
}

bool fitsGb2312(std::string_view text) {
    return convert(text, "UTF-8", "GB2312").whole;
}

}  // namespace desktop
