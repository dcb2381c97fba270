/*
 * Gives forms their captioned fields, their focus and their line for complaints. focused_ is an
 * index into fields_, and typed text, composed text and Backspace go to the field it points at. A
 * form therefore has to add at least one field before it enters or receives a key.
 */
#include "desktop/views/form.h"

#include "engine/utf8.h"
#include "kit/text/string_buffer.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kFieldsLeft = 300;
constexpr float kCaptionGap = 12;
constexpr float kCaptionSize = 20;
constexpr float kComplaintSize = 16;
constexpr Point kComplaintAboveButtons{0, 39};
constexpr Color kComplaintColor{255, 176, 140};
constexpr Point kCloseFromCorner{-20, -34};
// The second one is the full-width space that Chinese input methods type.
constexpr char32_t kSpaces[] = U" \u3000";

}  // namespace

Form::Form(std::string name, std::string_view panelFrame, std::string_view titleFrame)
    : ModalView(Depth::Form, panelFrame, titleFrame),
      complaint_(
          addLabel(make<Label>("", kComplaintSize), footButtonCenter(0) + kComplaintAboveButtons, kComplaintColor)) {
    setName(std::move(name));
    addButton("shellClose", "shell/close", Point{panel().maxX(), panel().maxY()} + kCloseFromCorner,
              [this] { cancel(); });
}

TextField* Form::addField(std::string name, std::string_view captionKey, float y, TextField::Options options) {
    addLabel(make<Label>(xyr::localized(captionKey), kCaptionSize), {kFieldsLeft - kCaptionGap, y}, kGold)
        ->setAnchorPoint({1, 0.5f});
    const auto field = make<TextField>(std::move(options));
    field->setName(std::move(name));
    field->setAnchorPoint({0, 0.5f});
    field->setPosition(kFieldsLeft, y);
    addChild(field);
    fields_.push_back(field);
    return field;
}

void Form::focus(const TextField* field) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Runs for every field, so the one that loses the focus also drops its unfinished
        // composition.
        fields_[i]->setFocused(fields_[i] == field);
        if (fields_[i] == field) focused_ = i;
    }
    // A form that is off the screen leaves the shared text entry area alone; onEnter sets the
    // focus again once it is on.
    if (isRunning()) input().setTextEntryArea(field->worldBoundingBox());
}

void Form::moveFocus(int steps) {
    // Adding the size first keeps a step back from going below zero: with four fields, -1 from
    // field 0 gives (0 + 4 - 1) % 4 = 3.
    focus(fields_[(focused_ + fields_.size() + steps) % fields_.size()]);
}

void Form::refuse(const TextField* field, std::string_view messageKey) {
    complaint_->setText(xyr::localized(messageKey));
    focus(field);
}

bool Form::onTouchBegan(const Touch& touch) {
    for (const TextField* field : fields_) {
        if (field->containsWorldPoint(touch.location)) focus(field);
    }
    return true;
}

void Form::onKey(Key key) {
    switch (key) {
    case Key::Back: return cancel();
    case Key::Enter: return submit();
    case Key::Tab: return moveFocus(1);
    case Key::BackTab: return moveFocus(-1);
    case Key::Backspace: return fields_[focused_]->eraseLast();
    }
}

void Form::onTextTyped(std::string_view text) {
    complaint_->setText("");
    fields_[focused_]->type(text);
}

void Form::onEnter() {
    ModalView::onEnter();
    // Zero steps keep the same field, but set the text entry area that focus skipped before.
    moveFocus(0);
}

void Form::onExit() {
    input().setTextEntryArea({});
    ModalView::onExit();
}

std::string trimmed(const std::string& text) {
    std::u32string characters = decodeUtf8(text);
    // With nothing but spaces the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased. Whole characters are compared because the full-width space takes three bytes in
    // UTF-8.
    characters.erase(characters.find_last_not_of(kSpaces) + 1);
    characters.erase(0, characters.find_first_not_of(kSpaces));
    return encodeUtf8(characters);
}

}  // namespace desktop
