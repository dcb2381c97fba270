#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/ui/scene.h"
#include "game/controller/controller.h"
#include "game/controller/notification.h"
#include "game/controller/parameter_keys.h"
#include "game/globals.h"
#include "support/harness/harness.h"
#include "support/recording_shell/recording_shell.h"
#include "support/round_states/round_states.h"

namespace Mahjong {

using namespace support;
using Texts = std::vector<std::string>;

/// Two players seated in a round, and a stage that only listens. The derived fixture shows the `scene`.
/// A test fails if it asks for a missing resource, or if a notification does not complete exactly once.
class ListeningTableTest : public testing::Test {
protected:
    ListeningTableTest();
    ~ListeningTableTest() override;

    /// Answers how often the notification has completed so far.
    std::shared_ptr<const int> post(NotificationType type, const Parameters& parameters = {});
    /// Posts, runs until that has completed, and answers the seconds it took.
    float play(NotificationType type, const Parameters& parameters = {});

    /// The requests that the stage has received since the last call.
    std::vector<RequestPtr> requests();

    /// The numbers on show, read from their glyphs in drawing order, such as "-1200".
    Texts numbers() const;
    /// Empty if no such node is visible.
    std::string frameOf(const std::string& spriteName) const;
    std::string textOf(const std::string& labelName) const;
    bool shows(const std::string& nodeName) const { return game.find(nodeName) != nullptr; }

    RecordingShell shell;
    Harness game;
    engine::Ref<Quillmere::Scene> scene;
    PlayerPtr me;
    PlayerPtr opponent;

private:
    std::vector<std::shared_ptr<int>> completions_;
};

}  // namespace Mahjong
