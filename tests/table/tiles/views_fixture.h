/*
 * Starts the asynchronous calls and a fresh game controller before each view test and takes both
 * down afterwards, when it also fails the test if a resource was missing.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/missing.h"
#include "framework/config/config_files_manager.h"
#include "framework/runtime/async_call.h"
#include "framework/ui/layer.h"
#include "game/controller/game_controller.h"
#include "support/harness/harness.h"
#include "support/recording_shell/recording_shell.h"

/// An empty layer on the stage with the table's sheets loaded, and a controller that has no stage.
class ViewsTest : public testing::Test {
protected:
    ViewsTest() {
        AsyncCallManager::getAsyncCallManager().start();
        Mahjong::getstGameController() = std::make_shared<Mahjong::GameController>();
        layer->addTexture("numbers");
        layer->addTexture("tiles");
    }

    ~ViewsTest() override {
        EXPECT_EQ(engine::missingResources(), std::vector<std::string>());
        Mahjong::getstGameController().reset();
        AsyncCallManager::getAsyncCallManager().stop();
    }

    support::RecordingShell shell;
    support::Harness harness;
    // Declared after the harness, because its initialiser already uses it; the constructor body
    // then loads the sheets into it.
    engine::Ref<Quillmere::Layer> layer = harness.show(engine::make<Quillmere::Layer>());
};
