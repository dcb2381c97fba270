/*
 * Turns a string into measured lines and then into one texture that is stamped on the canvas. The
 * constructors and the setters end in the layout step, which sets the content size and builds a
 * new texture whenever text or font changes. That texture owns its lines and font settings, so it
 * draws its pixels without looking back at the label. Drawing a label only places the finished
 * texture, using the text size that the last layout stored.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/render/bitmap.h"
#include "engine/text/font.h"
#include "engine/text/line_breaking.h"

namespace engine {
namespace {

/// Room around the text for strokes that reach beyond their character's box.
constexpr float kMargin = 2;
/// The middle of a Chinese character lies this many font sizes above the baseline.
constexpr float kMiddleAboveBaseline = 0.35f;
/// Text from a server can be of any length; what lies further out than this is not drawn.
constexpr float kLongestDrawnSide = 2040;

// The share of the spare width that goes to the left of a line.
float shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

// Coordinates grow upwards here, so Bottom leaves no spare height below the text and Top leaves
// all of it there.
float shareBelow(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Center ? 0.5f : 1;
}

// Rounded so that lines stand whole points apart: size 14 gives 17.5, hence 18.
float linePitch(float fontSize) {
    return std::round(fontSize * kLineHeight);
}

class TextTexture final : public Texture {
public:
    // The bitmap's sides are capped, but `textWidth_` keeps the full width, so that lines are
    // still aligned against the whole text.
    TextTexture(std::vector<TextLine> lines, float fontSize, std::string fontName, Size textSize, Align align)
        : Texture({std::min(textSize.width, kLongestDrawnSide) + 2 * kMargin,
                   std::min(textSize.height, kLongestDrawnSide) + 2 * kMargin}),
          lines_(std::move(lines)),
          fontSize_(fontSize),
          fontName_(std::move(fontName)),
          textWidth_(textSize.width),
          align_(align) {}

private:
    std::shared_ptr<const Bitmap> makePixels() const override {
        const Size pixelSize = size() * kPixelsPerPoint;
        Bitmap bitmap(std::lround(pixelSize.width), std::lround(pixelSize.height));
        // The first baseline, counted down from the top. At size 16 the pitch is 20, so it lies at
        // 10 + 5.6, rounded to 16, plus the margin: 18.
        Point pen{0, kMargin + std::round(linePitch(fontSize_) / 2 + kMiddleAboveBaseline * fontSize_)};
        for (const TextLine& line : lines_) {
            pen.x = kMargin + std::floor((textWidth_ - line.width) * shareBefore(align_));
            for (const char32_t character : line.characters) {
                // Leaves this line only. The extra font size lets characters whose baseline is
                // below the edge still show their upper parts.
                if (pen.x > size().width || pen.y > size().height + fontSize_) break;
                font::draw(bitmap, character, std::lround(fontSize_ * kPixelsPerPoint), pen * kPixelsPerPoint,
                           fontName_);
                pen.x += font::advance(character, fontName_) * fontSize_;
            }
            pen.y += linePitch(fontSize_);
        }
        return std::make_shared<const Bitmap>(std::move(bitmap));
    }

    std::vector<TextLine> lines_;
    float fontSize_;
    std::string fontName_;
    float textWidth_;
    Align align_;
};

}  // namespace

Label::Label(std::string text, float fontSize) : Label(std::move(text), fontSize, {}, Align::Center) {}

Label::Label(std::string text, float fontSize, Size box, Align align, VerticalAlign verticalAlign)
    : text_(std::move(text)), fontSize_(fontSize), box_(box), align_(align), verticalAlign_(verticalAlign) {
    setAnchorPoint(kAnchorCenter);
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    layOut();
}

void Label::setFontName(std::string fontName) {
    if (fontName == fontName_) return;
    fontName_ = std::move(fontName);
    layOut();
}

void Label::layOut() {
    std::vector<TextLine> lines = breakIntoLines(text_, fontSize_, box_.width, fontName_);
    textSize_ = {0, static_cast<float>(lines.size()) * linePitch(fontSize_)};
    // Rounded up, so that a fractional width is not cut off.
    for (const TextLine& line : lines) textSize_.width = std::max(textSize_.width, std::ceil(line.width));
    setContentSize({box_.width > 0 ? box_.width : textSize_.width, box_.height > 0 ? box_.height : textSize_.height});
    texture_.reset();
    // Without any width there is no texture, and `draw` returns at once.
    if (textSize_.width > 0) texture_ = make<TextTexture>(std::move(lines), fontSize_, fontName_, textSize_, align_);
}

Rect Label::textRect() const {
    // Text larger than the box gives a negative offset: 140 in a centred height of 100 starts at
    // -20.
    return {{(contentSize().width - textSize_.width) * shareBefore(align_),
             (contentSize().height - textSize_.height) * shareBelow(verticalAlign_)},
            textSize_};
}

void Label::draw(Canvas& canvas, const Transform& toWorld) {
    if (!texture_) return;
    const Size size = texture_->size();
    // Measured from the top edge, because a capped bitmap holds the beginning of the text, not its
    // end.
    const Point corner{textRect().minX() - kMargin, textRect().maxY() + kMargin - size.height};
    canvas.stamp(toWorld, {texture_, {{}, size}, {corner, size}, withOpacity(color(), opacity())});
}

}  // namespace engine
