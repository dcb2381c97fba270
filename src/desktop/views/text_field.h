#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace desktop {

/// One line of text that is typed at its end.
class TextField : public engine::Sprite {
public:
    struct Options {
        std::string hint;
        /// In characters.
        std::size_t longest = 32;
        bool masked = false;
        std::string frame = "shell/field";
    };

    explicit TextField(Options options);

    std::string text() const;
    void setText(std::string_view text);
    void setFocused(bool focused);

    /// Control characters, and whatever goes beyond the longest text, are dropped.
    void type(std::string_view text);
    void compose(std::string_view text);
    void eraseLast();

private:
    void refresh();

    Options options_;
    std::u32string text_;
    std::u32string composing_;
    engine::Ref<engine::Label> label_;
    engine::Ref<engine::ColorLayer> caret_;
};

}  // namespace desktop
