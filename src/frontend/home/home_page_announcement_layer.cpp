/*
 * Shows a bulletin in a pop-up that slides in, and leaves either by fading or by folding. The
 * texts live outside the layer, so a new home page starts with the last bulletin. They are stored
 * as received; escapes in the content are resolved, and long texts shortened, only when the labels
 * are filled. Both ways of leaving end in hideAfter(), which also brings back the main layer's
 * announcement button.
 */
#include "frontend/home/home_page_announcement_layer.h"

#include <bit>

#include "engine/actions.h"
#include "engine/label.h"
#include "kit/text/string_buffer.h"

namespace Mahjong {
namespace {

constexpr char kTitleLabel[] = "title";
constexpr char kContentLabel[] = "content";

/// After the buttons, which go on working while the pop-up shows.
constexpr int kTouchPriority = 1000;
constexpr float kRiseTime = 0.5f;
constexpr float kBackFadeTime = 0.2f;
constexpr float kTitleFadeTime = 0.15f;
constexpr float kContentFadeTime = 0.2f;
constexpr float kQuickTime = 0.1f;
constexpr float kFoldedScale = 0.1f;

std::string s_title;
std::string s_content;

/// A bulletin may be of any length.
void showWhatFits(engine::Label* label, const std::string& text) {
    if (!label) return;
    label->setText(text);
    const auto overflows = [label] {
        // A box without a height sets no limit.
        return label->box().height > 0 && label->textSize().height > label->box().height;
    };
    if (!overflows()) return;

    // Steps back over UTF-8 continuation bytes, so that the cut never splits a character.
    const auto showFirst = [&](std::size_t bytes) {
        constexpr unsigned char kLeadBits = 0xC0, kContinuation = 0x80;
        while (bytes > 0 && (text[bytes] & kLeadBits) == kContinuation) --bytes;
        label->setText(text.substr(0, bytes) + "…");
    };
    // Searches for the longest fitting start by halving steps. If 6 of 10 bytes fit, it tries 8
    // (too long), 4 (fits), 6 (fits) and 7 (too long), and ends at 6.
    std::size_t length = 0;
    for (std::size_t step = std::bit_floor(text.size()); step > 0; step /= 2) {
        // The whole text is already known to overflow, so only shorter starts are tried.
        if (length + step >= text.size()) continue;
        showFirst(length + step);
        if (!overflows()) length += step;
    }
    // The last trial may have been one that was too long, so the best one is set again.
    showFirst(length);
}

}  // namespace

REGISTER_CLASS(HomePageAnnouncementOutsideLayer);

std::string resolveEscapes(std::string_view text) {
    // The two strings run in parallel: the character at a position in the first becomes the one at
    // that position in the second.
    constexpr std::string_view kWritten = R"("'\nrt)";
    constexpr std::string_view kMeant = "\"'\\\n\r\t";
    std::string resolved;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // A backslash at the very end has nothing to escape and is kept.
        const bool backslash = text[index] == '\\' && index + 1 < text.size();
        const std::size_t escape = backslash ? kWritten.find(text[index + 1]) : std::string_view::npos;
        if (escape == std::string_view::npos) {
            resolved += text[index];
        } else {
            resolved += kMeant[escape];
            // Skips the escaped character, so two backslashes and an n give one backslash and the
            // letter n, not a line break.
            ++index;
        }
    }
    return resolved;
}

bool HomePageAnnouncementOutsideLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    back_ = objectByName("back");
    shownPosition_ = configuration.point("properties.position");
    setTouchPriority(kTouchPriority, false);
    // With no bulletin yet, the placeholder is itself stored as the content and stays until a real
    // text replaces it.
    setAnnoucementContent(s_title, s_content.empty() ? xyr::localized("noAnnouncement") : s_content);
    return true;
}

void HomePageAnnouncementOutsideLayer::setAnnoucementContent(const std::string& title, const std::string& content) {
    if (!title.empty()) s_title = title;
    if (!content.empty()) s_content = content;
    showWhatFits(objectByName<engine::Label>(kTitleLabel), s_title);
    showWhatFits(objectByName<engine::Label>(kContentLabel), resolveEscapes(s_content));
}

void HomePageAnnouncementOutsideLayer::show() {
    if (isVisible()) return;
    stopAllActions();
    if (back_) {
        back_->stopAllActions();
        // hide2() leaves the back folded to a tenth of its height.
        back_->setScale(1);
    }
    fadeUp(back_, kBackFadeTime);
    // hide2() switches the labels off, so they have to be made visible again.
    for (const char* name : {kTitleLabel, kContentLabel}) setObjectVisible(name, true);
    fadeUp(objectByName(kTitleLabel), kTitleFadeTime, kTitleFadeTime);
    fadeUp(objectByName(kContentLabel), kContentFadeTime, kContentFadeTime);
    setPosition(0, -kWindowHeight);
    slideIn(this, shownPosition_, kRiseTime);
    setTouchEnabled(true);
}

void HomePageAnnouncementOutsideLayer::hide() {
    if (!isVisible()) return;
    fadeAway(back_, kBackFadeTime);
    for (const char* name : {kTitleLabel, kContentLabel}) fadeAway(objectByName(name), kQuickTime);
    hideAfter(kBackFadeTime);
}

void HomePageAnnouncementOutsideLayer::hide2() {
    if (!isVisible()) return;
    if (back_) back_->runAction(engine::easeSineIn(engine::scaleTo(kQuickTime, 1, kFoldedScale)));
    for (const char* name : {kTitleLabel, kContentLabel}) setObjectVisible(name, false);
    hideAfter(kQuickTime);
}

void HomePageAnnouncementOutsideLayer::hideAfter(float seconds) {
    // Ends a slide that is still running, which would otherwise go on moving the layer as it
    // disappears.
    stopAllActions();
    setTouchEnabled(false);
    // The layer itself stays visible for this time, or the fading and folding of its parts could
    // not be seen.
    runAction(engine::sequence(engine::delay(seconds), engine::hide()));
    if (mainLayer_) mainLayer_->setAnnouncementButtonVisible(true);
}

bool HomePageAnnouncementOutsideLayer::onTouchBegan(const engine::Touch& touch) {
    // A touch on the panel itself is not claimed and leaves the pop-up open.
    if (back_ && back_->containsWorldPoint(touch.location)) return false;
    hide();
    return true;
}

}  // namespace Mahjong
