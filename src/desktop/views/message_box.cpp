/*
 * Shows messages from a queue, one box at a time. The message at the front stays in the queue
 * while its box is open, so a queue that isn't empty means that a box is showing. An answer takes
 * the message out, opens the box of the next one, and then tells whoever asked.
 */
#include "desktop/views/message_box.h"

#include "desktop/views/scroll_area.h"
#include "desktop/views/view.h"
#include "kit/text/string_buffer.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kTitleSize = 24;
constexpr Size kTitleRoom{160, 34};
constexpr Point kTitleLift{0, 2};
constexpr float kTextSize = 21;
constexpr Size kTextRoom{400, 132};
// Ten wider than the text on each side, which leaves the scroll bar its margin.
constexpr Rect kTextArea{{190, 188}, {420, kTextRoom.height}};

class MessageBox final : public ModalView {
public:
    using Answer = std::function<void(bool yes)>;

    MessageBox(const Message& message, Answer answer)
        : ModalView(Depth::MessageBox, "shell/box", "shell/title_blank"),
          answer_(std::move(answer)),
          hasNoButton_(!message.noTitle.empty()) {
        setName("messageBox");
        const auto title = make<Label>(message.title.empty() ? xyr::localized("Tip") : message.title, kTitleSize);
        shrinkToFit(*addLabel(title, titleCenter() + kTitleLift, kGold), kTitleRoom);

        // The width is fixed and the height is left open, so the text wraps at 400. It then
        // shrinks towards a height of 132, and what is still too high is scrolled.
        const auto text = make<Label>(message.text, kTextSize, Size{kTextRoom.width, 0}, Align::Center);
        text->setColor(kIvory);
        shrinkToFit(*text, kTextRoom);
        text_ = make<ScrollArea>(kTextArea, text, kGold);
        addChild(text_);

        const std::string& yesTitle = message.yesTitle.empty() ? xyr::localized("OK") : message.yesTitle;
        addButton("shellYes", "shell/button_red", yesTitle, footButtonCenter(hasNoButton_ ? 1 : 0),
                  [this] { finish(true); });
        if (hasNoButton_) {
            addButton("shellNo", "shell/button_jade", message.noTitle, footButtonCenter(-1), [this] { finish(false); });
        }
    }

    void onTouchMoved(const Touch& touch) override { text_->follow(touch); }

    bool onWheel(int notches) override {
        text_->turnWheel(notches);
        return true;
    }

    void onKey(Key key) override {
        // Back gives false when there is a No button and true when there is only one button. Other
        // keys do nothing.
        if (key == Key::Enter || key == Key::Back) finish(key == Key::Enter || !hasNoButton_);
    }

private:
    void finish(bool yes) {
        close();
        answer_(yes);
    }

    Answer answer_;
    bool hasNoButton_;
    Ref<ScrollArea> text_;
};

}  // namespace

void MessageBoxes::show(Message message) {
    waiting_.push_back(std::move(message));
    // A size of one means that the queue was empty, so no box is open that would bring this
    // message up later.
    if (waiting_.size() == 1) showFirst();
}

void MessageBoxes::showFirst() {
    make<MessageBox>(waiting_.front(), [this](bool yes) {
        // Taken out of the queue before the pop, because onAnswer is still needed. As onAnswer
        // runs last, a message that it shows lines up behind those already waiting, or opens at
        // once if there are none.
        const Message answered = std::move(waiting_.front());
        waiting_.pop_front();
        if (!waiting_.empty()) showFirst();
        if (answered.onAnswer) answered.onAnswer(yes ? answered.yesTitle : answered.noTitle);
    })->open();
}

}  // namespace desktop
