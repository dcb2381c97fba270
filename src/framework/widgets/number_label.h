#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "framework/config/config_tree.h"
#include "framework/widgets/number_glyphs.h"

namespace Quillmere {

enum class NumberState { Yellow, Gray, YellowSmall, PurpleSmall };

/// The states' names in configuration; "number.<state>.<glyph>" of the file "titles" names a glyph's frame.
inline constexpr std::array<std::string_view, 4> NumberStateName = {"yellow", "gray", "yellow_small", "purple_small"};

/// A number drawn with one sprite for each glyph. The row stands on the label's origin.
class NumberLabel : public engine::Layer {
public:
    /// From an entry of "objects" with "objectInfo.text" and the "properties" "alignment", "state", "unit", "flag",
    /// "scale", "animated", "position", "visible" and "anchorPoint".
    static engine::Ref<NumberLabel> numberWithConfiguration(const ConfigTree& entry);
    bool initWithConfiguration(const ConfigTree& entry);

    long long number() const { return number_; }
    void setNumber(long long number);
    /// Whether a number other than 0 has a plus or minus sign.
    void setFlag(bool showSign);
    void setState(NumberState state);
    /// Both apply to the glyphs, present and future; the label itself keeps its scale of 1.
    void setScale(float scale) override;
    void setColor(engine::Color color) override;

    /// The width of the row of glyphs.
    float getNumberSpriteLen() const;

    virtual void show();
    virtual void hide();
    /// Reveals the glyphs one by one from the right, beginning with the one at `index` after `delay` seconds.
    void showAnimated(float delay = 0, std::size_t index = 0);
    /// Hides every glyph and runs on it a copy of the action, which is to make it appear.
    void showWithSubAction(const engine::ActionRef& action);

protected:
    void onTransitionFinished() override;
    void onExit() override;

private:
    struct Glyph {
        engine::Ref<engine::Sprite> sprite;
        int index;
    };
    using StateFrames = std::array<engine::Ref<engine::SpriteFrame>, NumberName.size()>;

    const StateFrames& frames() const { return frames_[static_cast<std::size_t>(state_)]; }
    bool hasAllDigits() const;
    void loadFrames();
    void numberToSprite();
    void addNumberSprite(int glyphIndex);
    void adjustNumberSpritePos();
    void releaseNumberSprite();
    void hideGlyphs();
    engine::ActionRef revealActionFor(const Glyph& glyph) const;

    std::array<StateFrames, NumberStateName.size()> frames_;
    /// From the right to the left.
    std::vector<Glyph> glyphs_;
    long long number_ = 0;
    engine::Align alignment_ = engine::Align::Left;
    NumberState state_ = NumberState::Yellow;
    NumberUnits units_;
    bool showSign_ = false;
    bool animated_ = false;
    float glyphScale_ = 1;
};

}  // namespace Quillmere
