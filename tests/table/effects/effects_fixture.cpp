/*
 * Puts the effect layers and dialogs into a scene over the listening table, and lets tests open a
 * dialog and see which buttons it reports.
 */
#include "effects_fixture.h"

namespace Mahjong {
namespace {

using Quillmere::ConfigTree;

constexpr char kScene[] = R"({
    "class": "Scene", "textures": ["numbers"],
    "layers": [{"name": "effectLayer", "configuration": "tableEffects/effects"},
               {"name": "mission", "configuration": "tableEffects/mission"},
               {"name": "hint", "configuration": "tableEffects/winTiles"},
               {"name": "changeTitle", "configuration": "tableEffects/changeTitle"}],
    "dialogs": {"gameResult": "tableEffects/result/dialog", "fanShow": "tableEffects/fans/dialog",
                "winRequest": "tableEffects/winRequest", "waitingForDouble": "tableEffects/waitingForDouble",
                "exitToLobby": "tableEffects/exitToLobby", "smileSelection": "tableEffects/smileSelection"}})";

}  // namespace

// The base class is fully constructed by the time this body runs, so `game` is ready to take the
// scene.
EffectsTest::EffectsTest() {
    scene = game.show(Quillmere::Layer::layerWithConfiguration<Quillmere::Scene>(*ConfigTree::fromJson(kScene)));
}

bool EffectsTest::showDialog(const std::string& name) {
    return scene->showDialog(name, [this](const std::string& dialog, const std::string& button) {
        // The press is noted first, so it is on record whatever the default handling does to the
        // dialog.
        pressed.push_back(button);
        scene->onDialogHandle(dialog, button);
    });
}

}  // namespace Mahjong
