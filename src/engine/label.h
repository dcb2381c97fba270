#pragma once

#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A line is this many times as high as the font size.
inline constexpr float kLineHeight = 1.25f;

/// UTF-8 text in one of the package's fonts, white until it is tinted, anchored at its centre.
class Label : public Node {
public:
    /// As large as its text.
    explicit Label(std::string text = {}, float fontSize = 14);
    /// Wraps at the box's width and aligns inside the box. A side of 0 follows the text.
    Label(std::string text, float fontSize, Size box, Align align = Align::Left,
          VerticalAlign verticalAlign = VerticalAlign::Center);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float fontSize);
    /// A font of the package by name; by default, and when the package lacks it, the game's own.
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string fontName);
    Size box() const { return box_; }

    /// The size of the text itself. Text that is higher than its box is drawn whole all the same.
    Size textSize() const { return textSize_; }
    /// Where the text stands in the label's own coordinates.
    Rect textRect() const;

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    void layOut();

    std::string text_;
    float fontSize_;
    std::string fontName_;
    Size box_;
    Align align_;
    VerticalAlign verticalAlign_;
    Size textSize_;
    Ref<Texture> texture_;
};

}  // namespace engine
