#include "framework/widgets/number_label.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/missing.h"
#include "framework/config/config_files_manager.h"
#include "framework/ui/actions.h"
#include "framework/ui/object_loaders.h"

namespace Quillmere {
namespace {

// A unit or a sign is revealed by shrinking into place.
constexpr float kPopScale = 2;
constexpr float kPopTime = 0.1f;

const std::string& frameNameOf(std::size_t state, std::size_t glyph) {
    // A copy, which stays whole even if the file's tree is replaced later.
    static const ConfigTree names = configFile("titles").child("number");
    return names.child(NumberStateName[state]).child(NumberName[glyph]).value();
}

NumberState stateNamed(std::string_view name) {
    const auto* found = std::ranges::find(NumberStateName, name);
    return found == NumberStateName.end() ? NumberState::Yellow : NumberState(found - NumberStateName.begin());
}

}  // namespace

engine::Ref<NumberLabel> NumberLabel::numberWithConfiguration(const ConfigTree& entry) {
    auto label = engine::make<NumberLabel>();
    return label->initWithConfiguration(entry) ? label : nullptr;
}

bool NumberLabel::initWithConfiguration(const ConfigTree& entry) {
    loadFrames();
    number_ = entry.get("objectInfo.text", 0LL);

    const ConfigTree& properties = entry.child("properties");
    alignment_ = alignmentNamed(properties.text("alignment"));
    state_ = stateNamed(properties.text("state"));
    units_ = NumberUnits::fromText(properties.text("unit"));
    showSign_ = properties.get("flag", false);
    glyphScale_ = properties.get("scale", 1.0f);
    animated_ = properties.get("animated", false);
    setPosition(properties.point("position"));
    setVisible(isConfiguredVisible(properties));
    setAnchorPoint(properties.point("anchorPoint", engine::kAnchorCenter));
    return true;
}

void NumberLabel::setNumber(long long number) {
    number_ = number;
    numberToSprite();
    if (animated_) showAnimated();
}

void NumberLabel::setFlag(bool showSign) {
    if (showSign == showSign_) return;
    showSign_ = showSign;
    numberToSprite();
}

void NumberLabel::setState(NumberState state) {
    if (state == state_ || static_cast<std::size_t>(state) >= NumberStateName.size()) return;
    state_ = state;
    numberToSprite();
}

void NumberLabel::setScale(float scale) {
    glyphScale_ = scale;
    for (const Glyph& glyph : glyphs_) glyph.sprite->setScale(scale);
    adjustNumberSpritePos();
}

void NumberLabel::setColor(engine::Color color) {
    Layer::setColor(color);
    for (const Glyph& glyph : glyphs_) glyph.sprite->setColor(color);
}

float NumberLabel::getNumberSpriteLen() const {
    float width = 0;
    for (const Glyph& glyph : glyphs_) width += glyph.sprite->contentSize().width;
    return width * glyphScale_;
}

void NumberLabel::show() {
    if (isVisible()) return;
    setVisible(true);
    if (animated_) return showAnimated();

    for (const auto& [sprite, index] : glyphs_) {
        sprite->stopAllActions();
        sprite->setFrame(frames()[index]);
        sprite->setOpacity(engine::kOpaque);
        sprite->setScale(glyphScale_);
        sprite->setColor(color());
        sprite->setVisible(true);
    }
}

void NumberLabel::hide() {
    setVisible(false);
    hideGlyphs();
}

void NumberLabel::showAnimated(float delay, std::size_t index) {
    if (index >= glyphs_.size() || !isRunning() || !hasAllDigits()) return;
    if (index == 0) {
        setVisible(true);
        hideGlyphs();
    }
    if (!isVisible()) return;

    const Glyph& glyph = glyphs_[index];
    glyph.sprite->setVisible(true);
    if (glyph.index >= kDigitGlyphCount) glyph.sprite->setScale(kPopScale * glyphScale_);
    const auto revealNext = engine::whileAlive(this, [this, index] { showAnimated(0, index + 1); });
    glyph.sprite->runAction(engine::sequence(engine::delay(delay), revealActionFor(glyph),
                                             ActionCallFunAsynchronous::actionWithFun(revealNext)));
}

engine::ActionRef NumberLabel::revealActionFor(const Glyph& glyph) const {
    if (glyph.index >= kDigitGlyphCount) return engine::scaleTo(kPopTime, glyphScale_);

    // The digit rolls through all ten and settles on its own.
    std::vector roll(frames().begin(), frames().begin() + kDigitGlyphCount);
    roll.push_back(frames()[glyph.index]);
    return engine::animate(std::move(roll), 0, false);
}

void NumberLabel::showWithSubAction(const engine::ActionRef& action) {
    setVisible(true);
    hideGlyphs();
    if (!action) return;
    for (const Glyph& glyph : glyphs_) glyph.sprite->runAction(action->copy());
}

void NumberLabel::onTransitionFinished() {
    Layer::onTransitionFinished();
    numberToSprite();
    if (isVisible() && animated_) showAnimated();
}

void NumberLabel::onExit() {
    frames_ = {};
    releaseNumberSprite();
    Layer::onExit();
}

bool NumberLabel::hasAllDigits() const {
    return std::ranges::all_of(std::span(frames()).first(kDigitGlyphCount), [](const auto& frame) { return !!frame; });
}

void NumberLabel::loadFrames() {
    for (std::size_t state = 0; state < NumberStateName.size(); ++state) {
        for (std::size_t glyph = 0; glyph < NumberName.size(); ++glyph) {
            frames_[state][glyph] = engine::findFrame(frameNameOf(state, glyph));
        }
    }
}

void NumberLabel::numberToSprite() {
    releaseNumberSprite();
    for (const int glyphIndex : glyphsOfNumber(number_, units_, showSign_)) addNumberSprite(glyphIndex);
    adjustNumberSpritePos();
}

void NumberLabel::addNumberSprite(int glyphIndex) {
    const engine::Ref<engine::SpriteFrame>& frame = frames()[glyphIndex];
    if (!frame) {
        // A label that has left the stage has given its frames up; that is no fault of the assets.
        if (isRunning()) {
            engine::recordMissing(engine::Missing::Frame, frameNameOf(static_cast<std::size_t>(state_), glyphIndex));
        }
        return;
    }
    const auto sprite = engine::make<engine::Sprite>(frame);
    sprite->setScale(glyphScale_);
    sprite->setColor(color());
    addChild(sprite);
    glyphs_.push_back({sprite, glyphIndex});
}

void NumberLabel::adjustNumberSpritePos() {
    float x = 0;
    if (alignment_ == engine::Align::Right) x = -getNumberSpriteLen();
    if (alignment_ == engine::Align::Center) x = -getNumberSpriteLen() / 2;

    for (const Glyph& glyph : glyphs_ | std::views::reverse) {
        const engine::Size size = glyph.sprite->contentSize() * glyphScale_;
        glyph.sprite->setPosition(engine::Point(x, 0) + size.center());
        x += size.width;
    }
}

void NumberLabel::releaseNumberSprite() {
    for (const Glyph& glyph : std::exchange(glyphs_, {})) removeChild(glyph.sprite);
}

void NumberLabel::hideGlyphs() {
    for (const Glyph& glyph : glyphs_) {
        glyph.sprite->stopAllActions();
        glyph.sprite->setVisible(false);
    }
}

}  // namespace Quillmere
