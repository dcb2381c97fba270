/*
 * Edits a line of text at its end and draws it with a caret. text_ holds what has been entered and
 * composing_ what an input method is still working on, both as whole characters, so erasing never
 * splits one. Every change ends in refresh, which rebuilds the label from the two.
 */
#include "desktop/views/text_field.h"

#include <algorithm>

#include "desktop/views/view.h"
#include "engine/actions.h"
#include "engine/utf8.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kFontSize = 20;
constexpr float kPadding = 10;
constexpr Color kHintColor{160, 144, 116};
constexpr Size kCaretSize{2, 22};
constexpr float kBlinkSeconds = 0.5f;
constexpr char32_t kMask = U'•';
constexpr char32_t kDelete = 0x7F;

}  // namespace

TextField::TextField(Options options)
    : Sprite(options.frame),
      options_(std::move(options)),
      label_(make<Label>("", kFontSize)),
      caret_(make<ColorLayer>(withOpacity(kBrown, kOpaque), kCaretSize)) {
    // Clips the label to the room between the paddings, so long text can slide out on the left.
    const auto window = make<Node>();
    window->setPositionX(kPadding);
    window->setContentSize({contentSize().width - 2 * kPadding, contentSize().height});
    window->setClipsChildren(true);
    label_->setAnchorPoint({0, 0.5f});
    label_->setPositionY(contentSize().height / 2);
    caret_->setPositionY((contentSize().height - kCaretSize.height) / 2);
    window->addChild(label_);
    window->addChild(caret_);
    addChild(window);
    // Comes last because it ends in refresh, which needs the label to have its parent.
    setFocused(false);
}

std::string TextField::text() const {
    return encodeUtf8(text_);
}

void TextField::setText(std::string_view text) {
    // What was remembered must be sent as it is, however long.
    text_ = decodeUtf8(text);
    refresh();
}

void TextField::setFocused(bool focused) {
    setFrame(focused ? options_.frame + "_focused" : options_.frame);
    // Without this, a field that is focused twice would run two blinks at once.
    caret_->stopAllActions();
    caret_->setVisible(focused);
    if (focused) caret_->runAction(forever(sequence(show(), delay(kBlinkSeconds), hide(), delay(kBlinkSeconds))));
    compose({});
}

void TextField::type(std::string_view text) {
    for (const char32_t character : decodeUtf8(text)) {
        // Only text_ counts towards the limit. If setText has put in more than that, typing adds
        // nothing until enough is erased.
        if (character >= U' ' && character != kDelete && text_.size() < options_.longest) text_ += character;
    }
    // The typed text takes the place of what was being composed.
    compose({});
}

void TextField::compose(std::string_view text) {
    composing_ = decodeUtf8(text);
    refresh();
}

void TextField::eraseLast() {
    // While it composes, the input method does its own erasing.
    if (composing_.empty() && !text_.empty()) text_.pop_back();
    refresh();
}

void TextField::refresh() {
    std::u32string shown = text_ + composing_;
    // Covers the composed part too, with one mark for each character.
    if (options_.masked) std::ranges::fill(shown, kMask);
    label_->setText(shown.empty() ? options_.hint : encodeUtf8(shown));
    label_->setColor(shown.empty() ? kHintColor : kBrown);
    const float width = shown.empty() ? 0 : label_->textSize().width;
    // Keeps the end of the text and the caret in view. In a window 200 wide, text of 150 starts at
    // 0 with the caret at 150; text of 260 starts at -62 with the caret at 198.
    const float end = std::min(width, label_->parent()->contentSize().width - kCaretSize.width);
    // The hint begins just after the caret, which stands at 0 in an empty field.
    label_->setPositionX(shown.empty() ? kCaretSize.width : end - width);
    caret_->setPositionX(end);
}

}  // namespace desktop
