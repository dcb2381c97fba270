#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/config/config_tree.h"
#include "support/harness/harness.h"
#include "support/recording_shell/recording_shell.h"

/// Parses JSON that is written with single quotes.
Quillmere::ConfigTree json(std::string text);

/// A running engine with an application package of its own. Its sheet "test" has the frames "box" (40 x 40),
/// "dice01" to "dice03", "dice-01", "100%s1", and the number glyphs "yellow/<glyph>" and "gray/<glyph>" (10 x 20).
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    /// Writes a configuration file, given with single quotes.
    void writeConfiguration(const std::string& name, const std::string& text) const;
    /// An entry of "buttons" that shows "box".
    static std::string button(const std::string& tag, const std::string& properties = "'position': '{100,100}'");

    support::RecordingShell shell;
    support::TemporaryFolder package;
    std::vector<std::string> events;
    support::Harness harness;
};
