/*
 * A form whose choice of portrait lives in sex_, with the buttons and the mark following it.
 */
#pragma once

#include <vector>

#include "desktop/views/form.h"
#include "game/model/types.h"

namespace desktop {

/// Asks for the offline player's name and sex.
class CreateUserForm : public Form {
public:
    CreateUserForm();

private:
    struct Portrait {
        Mahjong::SexType sex;
        engine::MenuItem* button;
    };

    void choose(Mahjong::SexType sex);
    void submit() override;
    void cancel() override;

    TextField* nameField_;
    // Filled once by the constructor, before choose first runs.
    std::vector<Portrait> portraits_;
    engine::Ref<engine::Sprite> mark_;
    Mahjong::SexType sex_ = Mahjong::SexType::Male;
};

}  // namespace desktop
