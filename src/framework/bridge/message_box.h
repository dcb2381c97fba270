#pragma once

#include <deque>
#include <string>

#include "framework/runtime/completion.h"

namespace Quillmere {

/// Shows a box with two buttons, after any that are still unanswered. An empty message shows nothing.
void showMessageBoxWithCompletion(const std::string& title, const std::string& message, const std::string& yesTitle,
                                  const std::string& noTitle, Completion onYes, Completion onNo);

/// The same with one button.
void showMessageBoxWithCompletion(const std::string& title, const std::string& message, const std::string& yesTitle,
                                  Completion onYes = nullptr);

/// Hands message boxes to the shell one at a time, because an answer names only its button and not its box: with
/// two on show, a press could run the other box's completion.
class jniMessageBoxHelper {
public:
    struct Box {
        std::string title;
        std::string message;
        std::string yesTitle;
        std::string noTitle;
        Completion onYes;
        Completion onNo;
        bool hasNoButton;
    };

    static jniMessageBoxHelper& getMessageBoxeHelper();

    void enqueue(Box box);

    /// The shell's answer: the title of the button that was pressed in the box on show.
    void notify(const std::string& button);

    /// Drops every box without running a completion, for a shell that goes away with the box it shows.
    void forgetAll() { boxes_.clear(); }

private:
    void showFirst();

    std::deque<Box> boxes_;
};

}  // namespace Quillmere
