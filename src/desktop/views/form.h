#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desktop/views/text_field.h"
#include "desktop/views/view.h"

namespace desktop {

/// A modal view with text fields. Tab moves between them, Enter submits, Esc and the close button cancel.
class Form : public ModalView {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onKey(engine::Key key) override;
    void onTextTyped(std::string_view text) override;
    void onTextComposed(std::string_view text) override { fields_[focused_]->compose(text); }

protected:
    Form(std::string name, std::string_view panelFrame, std::string_view titleFrame);

    /// Adds a field with a caption on its left; the first one has the focus.
    TextField* addField(std::string name, std::string_view captionKey, float y, TextField::Options options);
    void focus(const TextField* field);
    /// Says what is wrong with a field, and moves to it.
    void refuse(const TextField* field, std::string_view messageKey);

    virtual void submit() = 0;
    virtual void cancel() { close(); }

    void onEnter() override;
    void onExit() override;

private:
    void moveFocus(int steps);

    std::vector<TextField*> fields_;
    std::size_t focused_ = 0;
    engine::Label* complaint_;
};

/// The text without spaces at its ends.
std::string trimmed(const std::string& text);

}  // namespace desktop
