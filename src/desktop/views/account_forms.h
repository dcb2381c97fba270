#pragma once

#include <optional>
#include <string>

#include "desktop/views/form.h"

namespace desktop {

/// Logs in with an account of the platform's own. It opens filled from the last such login.
class LoginForm : public Form {
public:
    explicit LoginForm(engine::Callback openRegistration);

private:
    void submit() override;

    TextField* account_;
    TextField* password_;
};

/// Registers an account. The platform's verify picture proves that a person is typing.
class RegistrationForm : public Form {
public:
    RegistrationForm(engine::Callback openLogin, engine::Callback submitted);

    /// `picture` is a PNG or JPEG file's contents, straight from the server.
    void showVerifyPicture(const std::string& picture, int verifyId);

private:
    void onEnter() override;
    void requestVerifyPicture();
    void submit() override;

    engine::Callback submitted_;
    TextField* account_;
    TextField* password_;
    TextField* passwordAgain_;
    TextField* verifyText_;
    engine::Ref<engine::Sprite> picture_;
    std::optional<int> verifyId_;
};

}  // namespace desktop
