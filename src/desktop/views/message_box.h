#pragma once

#include <deque>
#include <functional>
#include <string>

namespace desktop {

struct Message {
    std::string title;
    std::string text;
    std::string yesTitle;
    /// Empty for a box with one button.
    std::string noTitle;
    /// Receives the title of the button that was pressed. May be empty.
    std::function<void(const std::string& button)> onAnswer;
};

/// Shows messages in boxes, one at a time and in order. Enter answers yes; Esc answers no, or the only button.
class MessageBoxes {
public:
    void show(Message message);

private:
    void showFirst();

    std::deque<Message> waiting_;
};

}  // namespace desktop
