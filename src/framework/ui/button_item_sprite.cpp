/*
 * Builds buttons from configuration and decides which presses count. `itemWithConfiguration` loads
 * the three pictures, falling back on the normal one, and then applies the entry's properties. On
 * a press, `activate` asks `acceptPress` before it plays the sound and lets the base class run the
 * handler. `acceptPress` weighs one press time that all buttons share and another that belongs to
 * the button.
 */
#include "framework/ui/button_item_sprite.h"

#include "engine/actions.h"
#include "engine/clock.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/object_loaders.h"

namespace Quillmere {
namespace {

constexpr const char* kDefaultSound = "buttonEffect";
constexpr float kConfiguredDelay = 0.6f;

/// A sprite as it is; an animation playing on its first frame, `times` times or else for ever.
engine::Ref<engine::Node> imageOf(const engine::Ref<engine::Object>& loaded, int times) {
    // An animation is not a node and cannot be shown itself, so this test comes first and a sprite
    // made from its first frame stands in for it.
    const auto animation = engine::refCast<IFrameAnimation>(loaded);
    if (!animation) return engine::refCast<engine::Node>(loaded);

    const engine::Ref<engine::Sprite> image = animation->spriteOfFrame(0);
    if (!image) return nullptr;
    const engine::ActionRef play = animation->animateAction();
    image->runAction(
        engine::tagged(ButtonAnimationTag, times < 1 ? engine::forever(play) : engine::repeat(play, times)));
    return image;
}

int timesOf(const ConfigTree& image) {
    // A missing count reads as 0, which `imageOf` takes as "for ever".
    return image.get("properties.times", 0);
}

/// What the pressed or disabled image is made from: its own entry, or else the normal one.
engine::Ref<engine::Object> loadVariant(const ConfigTree& variant, const ConfigTree& normal) {
    // An entry without a type counts as not configured.
    if (!variant.text("type").empty()) return loadSpriteFromConfiguration(variant);

    // Loaded again rather than shared with the normal image, which has to keep its own colour.
    engine::Ref<engine::Object> loaded = loadSpriteFromConfiguration(normal);
    if (const auto sprite = engine::refCast<engine::Sprite>(loaded)) sprite->setColor(kDarkened);
    return loaded;
}

}  // namespace

REGISTER_CLASS(ButtonItemSprite);

engine::Ref<ButtonItemSprite> ButtonItemSprite::itemFromNormalSprite(const engine::Ref<engine::Node>& normal,
                                                                     const engine::Ref<engine::Node>& selected,
                                                                     const engine::Ref<engine::Node>& disabled,
                                                                     Handler handler) {
    return engine::make<ButtonItemSprite>(normal, selected, disabled, std::move(handler));
}

engine::Ref<ButtonItemSprite> ButtonItemSprite::itemWithConfiguration(const ConfigTree& entry, Handler handler) {
    const ConfigTree& normal = entry.child("sprite.normal");
    const ConfigTree& pressed = entry.child("sprite.pressed");
    const ConfigTree& disabled = entry.child("sprite.disabled");
    // The normal image is the one that the other two fall back on, so without it there is nothing
    // to build.
    if (normal.text("type").empty()) return nullptr;

    const auto normalImage = imageOf(loadSpriteFromConfiguration(normal), timesOf(normal));
    const auto pressedSource = loadVariant(pressed, normal);
    const auto disabledSource = loadVariant(disabled, normal);
    if (!normalImage || !pressedSource || !disabledSource) return nullptr;

    // A variant's own count wins unless it is 0. With 3 on the normal image, a pressed image
    // without a count plays 3 times and one with 2 plays twice; to play for ever beside that 3 it
    // needs a negative count.
    const auto times = [&](const ConfigTree& variant) { return timesOf(timesOf(variant) != 0 ? variant : normal); };
    auto button = itemFromNormalSprite(normalImage, imageOf(pressedSource, times(pressed)),
                                       imageOf(disabledSource, times(disabled)), std::move(handler));

    const ConfigTree& properties = entry.child("properties");
    setCommonPropertiesForObject(button.get(), properties);
    button->setEnabled(properties.get("enabled", true));
    button->setSound(properties.text("sound"));
    // A configured button without a "delay" waits 0.6 seconds between presses, not the 1 second of
    // a button made in code.
    button->setDelay(properties.get("delay", kConfiguredDelay));
    button->setPlayEffect(properties.get("playEffect", true));
    return button;
}

void ButtonItemSprite::setFrame(const engine::Ref<engine::SpriteFrame>& frame) {
    // Each state gets a sprite of its own, so the tint below leaves the normal one as it is.
    setNormalImage(engine::make<engine::Sprite>(frame));
    setSelectedImage(engine::make<engine::Sprite>(frame));
    setDisabledImage(engine::make<engine::Sprite>(frame));
    selectedImage()->setColor(kDarkened);
    disabledImage()->setColor(kDarkened);
}

void ButtonItemSprite::activate() {
    // The enabled test comes first, so that a press on a disabled button does not touch the shared
    // press time.
    if (!isEnabled() || !acceptPress()) return;
    if (playEffect_) playEffect(sound_.empty() ? kDefaultSound : sound_);
    MenuItem::activate();
}

// With a delay of 0.6 and a press accepted at 10.0, one at 10.2 fails the shared gap and records
// nothing. One at 10.4 passes the gap and is recorded there, but fails the delay. One at 10.8 is
// 0.4 after the last recorded press and 0.8 after the last accepted one, so it is taken.
bool ButtonItemSprite::acceptPress() {
    static double lastAnyPressTime = 0;

    const double now = engine::Clock::monotonic();
    if (now - lastAnyPressTime < kSharedGap) return false;
    // Even a press that this button goes on to refuse holds up the others.
    lastAnyPressTime = now;
    if (now - lastPressTime_ < delay_) return false;
    lastPressTime_ = now;
    return true;
}

}  // namespace Quillmere
