#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "framework/runtime/lifetime.h"

namespace Mahjong {

/// Whether a row of glyphs starts at its point, ends at it or is centred on it.
enum class ScoreAlignmentType { Start, End, Center };

/// A signed number drawn as a row of glyph sprites, which are children of the label's parent and go with the label.
class ScoreLabel {
public:
    static constexpr int kDefaultStyle = -1;

    struct Settings {
        /// On the lower edge of the row.
        engine::Point point;
        ScoreAlignmentType alignment = ScoreAlignmentType::Start;
        bool showSign = false;
        /// With the default style: gold glyphs instead of ivory.
        bool plainFamily = true;
        float scale = 1;
        /// Large values are written with unit glyphs.
        bool abbreviate = true;
        /// 0 to 4 choose one of the coloured glyph families.
        int style = kDefaultStyle;
    };

    ScoreLabel() = default;
    ~ScoreLabel() { hideNumbers(); }

    /// Nothing is drawn until a value is set.
    ScoreLabel& initWithLayer(engine::Node* parent, const Settings& settings);

    /// The whole value; abbreviated from ten million up. With `animate` the glyphs appear one by one.
    void setScore(std::int64_t value, bool animate = false);
    /// The magnitude alone; abbreviated, it is cut to whole ten thousands.
    void setScoreEx(std::int64_t value, bool animate = false);
    /// Makes the glyphs now shown smaller if their row is wider than `width`, which ends a reveal.
    void shrinkToWidth(float width);
    void hideNumbers();

    std::int64_t value() const { return value_; }
    engine::Size size() const;
    /// From left to right.
    const std::vector<engine::Ref<engine::Sprite>>& glyphs() const { return glyphs_; }

    // A new point or scale applies from the next value on.
    engine::Point point() const { return settings_.point; }
    float scale() const { return settings_.scale; }
    void setScale(float scale) { settings_.scale = scale; }

private:
    void draw(std::int64_t value, const std::vector<std::string>& suffixes, bool animate);
    void alignmentSprites(float scale);
    void showNextNumberAnimation(std::size_t shown);

    engine::Weak<engine::Node> parent_;
    Settings settings_;
    std::int64_t value_ = 0;
    std::vector<engine::Ref<engine::Sprite>> glyphs_;
    Quillmere::Lifetime reveal_;
};

}  // namespace Mahjong
