#pragma once

#include "support/listening_table/listening_table.h"

namespace Mahjong {

/// The effect layers and dialogs over a bare scene.
class EffectsTest : public ListeningTableTest {
protected:
    EffectsTest();
    /// An open dialog would go on writing to `pressed` while the base runs its last frames.
    ~EffectsTest() override { scene->closeCurrentDialog(); }

    /// The dialog's buttons are noted in `pressed`, and then get the default handling.
    bool showDialog(const std::string& name);

    Texts pressed;
};

}  // namespace Mahjong
