/*
 * Builds the login and registration forms and turns what the player types into requests to the
 * platform. Both check their fields from top to bottom, stop at the first one they refuse, and
 * close before they send. Registration also goes through a verify picture: entering the form asks
 * for one, the answer comes back through showVerifyPicture, and its id is sent along with the text
 * that was read from it. As long as no id is held, nothing can be registered.
 */
#include "desktop/views/account_forms.h"

#include <algorithm>

#include "app/account_natives.h"
#include "kit/text/string_buffer.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kLoginRows[] = {290, 238};
constexpr float kRegistrationRows[] = {342, 292, 242, 192};
constexpr float kVerifyY = kRegistrationRows[3];
// Centred on the verify row: with kVerifyY at 192 it spans x 420 to 534 and y 173 to 211, and the
// refresh button at x 560 stands to its right.
constexpr Rect kPictureArea{{420, kVerifyY - 19}, {114, 38}};
constexpr Point kRefreshCenter{560, kVerifyY - 1};
constexpr std::uint8_t kPictureGroundOpacity = 70;

TextField::Options plain(std::string_view hintKey) {
    return {.hint = xyr::localized(hintKey)};
}

TextField::Options masked(std::string_view hintKey) {
    return {.hint = xyr::localized(hintKey), .masked = true};
}

}  // namespace

LoginForm::LoginForm(Callback openRegistration)
    : Form("loginForm", "shell/box", "shell/title_login"),
      account_(addField("account", "shell_account", kLoginRows[0], plain("shell_accountHint"))),
      password_(addField("password", "shell_password", kLoginRows[1], masked("shell_passwordHint"))) {
    account_->setText(natives::getLastUser());
    password_->setText(natives::getLastPass());
    addButton("shellToRegistration", "shell/to_register", footButtonCenter(-1), std::move(openRegistration));
    addButton("shellSubmit", "shell/login", footButtonCenter(1), [this] { submit(); });
}

void LoginForm::submit() {
    // The account loses the spaces at its ends, but the password goes out exactly as typed.
    const std::string account = trimmed(account_->text());
    if (account.empty()) return refuse(account_, "shell_accountHint");
    if (password_->text().empty()) return refuse(password_, "shell_passwordHint");
    close();
    natives::sendLoginRequest(account, password_->text());
}

RegistrationForm::RegistrationForm(Callback openLogin, Callback submitted)
    : Form("registrationForm", "shell/form", "shell/title_register"),
      submitted_(std::move(submitted)),
      account_(addField("account", "shell_account", kRegistrationRows[0], plain("shell_accountHint"))),
      password_(addField("password", "shell_password", kRegistrationRows[1], masked("shell_passwordHint"))),
      passwordAgain_(
          addField("passwordAgain", "shell_passwordAgain", kRegistrationRows[2], masked("shell_passwordAgainHint"))),
      verifyText_(addField("verifyText", "shell_verify", kVerifyY,
                           {.hint = xyr::localized("shell_verifyHint"), .frame = "shell/short_field"})),
      picture_(make<Sprite>()) {
    const auto ground = make<ColorLayer>(withOpacity(kBlack, kPictureGroundOpacity), kPictureArea.size);
    ground->setPosition(kPictureArea.origin);
    addChild(ground);
    picture_->setName("verifyPicture");
    picture_->setPosition(kPictureArea.center());
    addChild(picture_);
    addButton("shellRefresh", "shell/refresh", kRefreshCenter, [this] { requestVerifyPicture(); });
    addButton("shellToLogin", "shell/to_login", footButtonCenter(-1), std::move(openLogin));
    addButton("shellSubmit", "shell/register", footButtonCenter(1), [this] { submit(); });
}

void RegistrationForm::onEnter() {
    Form::onEnter();
    // A form that is opened again after a refusal still has its account and passwords, but gets a
    // new picture here.
    requestVerifyPicture();
}

void RegistrationForm::requestVerifyPicture() {
    // The old id goes before the new picture is asked for, so a submit in between is refused
    // instead of sending an id whose picture is gone.
    verifyId_.reset();
    verifyText_->setText("");
    picture_->setVisible(false);
    natives::sendVerifyRequest();
}

void RegistrationForm::showVerifyPicture(const std::string& picture, int verifyId) {
    const Ref<Texture> texture = decodeTexture(picture);
    // The id stays unset when the picture can't be decoded, so submit goes on refusing until a
    // refresh brings a usable one.
    if (!texture) return refuse(verifyText_, "shell_verifyMissing");
    verifyId_ = verifyId;
    picture_->setFrame(wholeFrame(texture));
    // The smaller ratio keeps the proportions and fits the whole picture: 228 by 57 gives min(0.5,
    // 0.67), so it is drawn 114 by 28.5.
    picture_->setScale(
        std::min(kPictureArea.size.width / texture->size().width, kPictureArea.size.height / texture->size().height));
    picture_->setVisible(true);
}

void RegistrationForm::submit() {
    const std::string account = trimmed(account_->text());
    const std::string verifyText = trimmed(verifyText_->text());
    if (account.empty()) return refuse(account_, "shell_accountHint");
    if (password_->text().empty()) return refuse(password_, "shell_passwordHint");
    if (passwordAgain_->text() != password_->text()) return refuse(passwordAgain_, "shell_passwordsDiffer");
    // Comes before the check for empty text, because without a picture there is nothing to type.
    if (!verifyId_) return refuse(verifyText_, "shell_verifyMissing");
    if (verifyText.empty()) return refuse(verifyText_, "shell_verifyEmpty");
    close();
    natives::sendRegisterRequest(account, password_->text(), verifyText, *verifyId_);
    // Lets the owner keep the form while the platform decides.
    submitted_();
}

}  // namespace desktop
