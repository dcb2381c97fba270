/*
 * Pairs a name field with two portrait buttons of which one is chosen, and creates the user from
 * both. choose keeps sex_, the tint of the portraits and the place of the mark in step. Cancelling
 * also leads to the home scene, where other forms just close.
 */
#include "desktop/views/create_user_form.h"

#include "app/framework_natives.h"
#include "desktop/services/gb2312.h"
#include "kit/text/string_buffer.h"

namespace desktop {
namespace {

using namespace engine;
using Mahjong::SexType;

// Counted in characters, not bytes: eight Chinese characters fit, though they take 24 bytes in
// UTF-8.
constexpr std::size_t kLongestName = 8;
constexpr float kNameY = 180;
constexpr float kCaptionSize = 20;
constexpr Point kCaptionBelowPortrait{0, -68};
constexpr Point kMarkOnPortrait{94, 12};
constexpr Color kNotChosen{110, 125, 118};
constexpr int kCreated = 1;

constexpr struct {
    SexType sex;
    const char* button;
    const char* frame;
    const char* captionKey;
    Point center;
} kPortraits[] = {
    {SexType::Male, "shellMan", "shell/man", "shell_man", {320, 308}},
    {SexType::Female, "shellWoman", "shell/woman", "shell_woman", {480, 308}},
};

}  // namespace

CreateUserForm::CreateUserForm()
    : Form("createUserForm", "shell/form", "shell/title_create"),
      nameField_(addField("name", "shell_nickName", kNameY,
                          {.hint = xyr::localized("shell_nickNameHint"), .longest = kLongestName})),
      mark_(make<Sprite>("shell/chosen")) {
    for (const auto& row : kPortraits) {
        // The callback may refer to row because kPortraits is static and outlives every button.
        portraits_.push_back(
            {row.sex, addButton(row.button, row.frame, row.center, [this, &row] { choose(row.sex); })});
        addLabel(make<Label>(xyr::localized(row.captionKey), kCaptionSize), row.center + kCaptionBelowPortrait, kIvory);
    }
    mark_->setPosition(kMarkOnPortrait);
    // Must follow the loop, since choose walks portraits_ and would otherwise mark nothing.
    choose(sex_);
    addButton("shellSubmit", "shell/start", footButtonCenter(0), [this] { submit(); });
}

void CreateUserForm::choose(SexType sex) {
    sex_ = sex;
    for (const Portrait& portrait : portraits_) {
        portrait.button->normalImage()->setColor(portrait.sex == sex ? kWhite : kNotChosen);
        // There is one mark for both portraits, so its position is relative to the button that
        // carries it.
        if (portrait.sex == sex) portrait.button->addChild(mark_);
    }
}

void CreateUserForm::submit() {
    const std::string name = trimmed(nameField_->text());
    if (name.empty()) return refuse(nameField_, "shell_nameEmpty");
    // The game and its servers keep names in GB2312.
    if (!fitsGb2312(name)) return refuse(nameField_, "shell_nameUnsupported");
    close();
    natives::createSingleUser(kCreated, name, static_cast<int>(sex_));
}

void CreateUserForm::cancel() {
    close();
    natives::goToHomeScene();
}

}  // namespace desktop
