#pragma once

#include <gmock/gmock.h>

#include "engine/missing.h"
#include "game/controller/parameter_keys.h"
#include "kit/text/string_buffer.h"
#include "support/game/game.h"

/// The whole game, not yet launched. Nothing that a case shows may be missing from the package.
class FrontEndTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(engine::missingResources(), testing::IsEmpty()); }

    bool sees(std::string_view textKey) { return game.waitForText(xyr::localized(textKey)); }

    /// Whether the player can still press things on the home page.
    bool opensSettings() {
        return game.tap("gameSet") && game.waitForDialog("gameSet", 1) && game.tap("delayclose") &&
               game.waitForDialog("", 1);
    }

    support::Game game;
};
