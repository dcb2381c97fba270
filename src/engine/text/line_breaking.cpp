/*
 * Breaks text into lines from the advances that font::advance gives. breakIntoLines filters the
 * decoded characters and cuts them at newlines; addParagraph then takes line after line off a
 * paragraph, at the length firstLineLength finds, and measures each after trimming. The views in
 * between point into the one decoded string; only a finished TextLine owns its characters.
 */
#include "engine/text/line_breaking.h"

#include <algorithm>

#include "engine/text/font.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr char32_t kFirstCjk = 0x2E80;
constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】”’…％,.;:?!)]}%";
constexpr std::u32string_view kOpening = U"（《「『【“‘([{";
/// Keeps a text that fits exactly from wrapping through rounding.
constexpr float kWidthTolerance = 0.01f;

bool isAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Tested first, since a mark such as 。 also lies above kFirstCjk and would otherwise allow a
    // break before it.
    if (isAmong(after, kClosing) || isAmong(before, kOpening)) return false;
    return before == U' ' || after == U' ' || before >= kFirstCjk || after >= kFirstCjk;
}

TextLine measured(std::u32string_view characters, float fontSize, std::string_view fontName) {
    TextLine line{std::u32string(characters)};
    for (const char32_t character : characters) line.width += font::advance(character, fontName) * fontSize;
    return line;
}

/// How many characters go on the paragraph's first line; at least one.
std::size_t firstLineLength(std::u32string_view paragraph, float fontSize, float maxWidth, std::string_view fontName) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        width += font::advance(paragraph[i], fontName) * fontSize;
        // With 10 a character and a width of 40, "ab cd" overflows at the d; the last break is 3,
        // so the line is "ab ". A word wider than the line is cut at i. The first character is
        // accepted at any width, or addParagraph would not end.
        if (i > 0 && width > maxWidth + kWidthTolerance) return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

void addParagraph(std::vector<TextLine>& lines, std::u32string_view paragraph, float fontSize, float maxWidth,
                  std::string_view fontName) {
    // The body runs before the test, so an empty paragraph still gives its empty line.
    do {
        const std::size_t length =
            maxWidth > 0 ? firstLineLength(paragraph, fontSize, maxWidth, fontName) : paragraph.size();
        std::u32string_view line = paragraph.substr(0, length);
        paragraph.remove_prefix(length);
        while (!paragraph.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        while (paragraph.starts_with(U' ')) paragraph.remove_prefix(1);
        lines.push_back(measured(line, fontSize, fontName));
    } while (!paragraph.empty());
}

}  // namespace

std::vector<TextLine> breakIntoLines(std::string_view text, float fontSize, float maxWidth, std::string_view fontName) {
    std::u32string characters = decodeUtf8(text);
    // Comes before the erasing, which would take a tab for a control character and join the words
    // around it.
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    std::vector<TextLine> lines;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::u32string_view paragraph = rest.substr(0, rest.find(U'\n'));
        addParagraph(lines, paragraph, fontSize, maxWidth, fontName);
        // Takes the newline too, if there is one: "a\n" gives one line, "a\n\nb" three.
        rest.remove_prefix(std::min(paragraph.size() + 1, rest.size()));
    }
    return lines;
}

}  // namespace engine
