/*
 * Picks random gestures by weight and performs them on the running game. act() keeps trying until
 * a gesture reports something done; a gesture answers with an empty string when it finds no
 * target, or when it would lead away from a round the monkey is to concentrate on. Gestures,
 * targets and pauses draw on one seeded generator, so adding or reordering a draw changes all that
 * follows for a given seed.
 */
#include "monkey/monkey.h"

#include <algorithm>

#include "framework/ui/scene.h"
#include "support/standins/standins.h"

namespace monkey {
namespace {

using namespace engine;

// The pause is drawn from below this number, so it lasts 0 to 15 frames.
constexpr int kLongestPauseFrames = 16;
/// What takes a player away from the round, or hides it behind a dialog.
constexpr std::string_view kDistractions[] = {"showFan", "gameSet",  "backToLobby", "exitGame",
                                              "yes",     "linkgame", "lianwang"};
constexpr std::string_view kTexts[] = {"小明", "a", " ", "1234", "%1%"};
constexpr Rect kLocalHand{{0, 44}, {800, 80}};

bool isDistraction(const MenuItem* button) {
    return button && std::ranges::count(kDistractions, button->name()) > 0;
}

// Climbs the parents, counting a node as inside itself. With a null ancestor the climb ends in
// false, so nothing is inside it.
bool isInside(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || isInside(node->parent(), ancestor));
}

/// The buttons of the frontmost thing that has any: a view of the shell, else the dialog, else the scene.
std::vector<MenuItem*> frontButtons(const support::Game& game) {
    const Quillmere::Scene* scene = Quillmere::Scene::currentScene();
    const Node* shellView =
        director().overlay().children().empty() ? nullptr : director().overlay().children().back().get();
    const Node* dialog = scene ? scene->currentDialog() : nullptr;
    // A null entry, be it no shell view, the web panel in front or no dialog, matches no button,
    // and the search moves on to the next.
    for (const Node* front : {game.find("webPanel") == shellView ? nullptr : shellView, dialog}) {
        std::vector<MenuItem*> buttons = game.buttons();
        std::erase_if(buttons, [front](const MenuItem* button) { return !isInside(button, front); });
        if (!buttons.empty()) return buttons;
    }
    return game.buttons();
}

}  // namespace

std::string Monkey::act(bool concentrate) {
    constexpr struct {
        std::string (Monkey::*gesture)();
        std::size_t percent;
    } kGestures[] = {
        {&Monkey::tapHandTile, 42}, {&Monkey::tapButton, 36}, {&Monkey::tapSprite, 7}, {&Monkey::tapAnywhere, 6},
        {&Monkey::drag, 4},         {&Monkey::type, 3},       {&Monkey::pressBack, 2},
    };
    // Set before any gesture runs, because tap(), drag() and pressBack() read it.
    concentrating_ = concentrate;
    std::string done;
    while (done.empty()) {
        auto row = std::begin(kGestures);
        // Each row takes its share off the roll until the rest fits: 80 - 42 = 38, 38 - 36 = 2,
        // and 2 is below 7, so 80 means tapSprite. The shares must add up to 100, or a high roll
        // would run past the table.
        for (std::size_t roll = below(100); roll >= row->percent; ++row) roll -= row->percent;
        done = (this->*row->gesture)();
    }
    game_.step(static_cast<int>(below(kLongestPauseFrames)));
    return done;
}

std::string Monkey::cutConnection(support::Standins& servers) {
    const std::pair<const char*, support::SessionServer*> sessions[] = {
        {" lobby", &servers.lobby}, {" game", &servers.game}, {" mini-game", &servers.miniGame}};
    const bool everything = isOneIn(2);
    std::string done = "cut connections:";
    for (const auto& [name, server] : sessions) {
        // Unless everything goes, each connected server is spared by an even chance, so it can
        // happen that none is cut.
        if (!server->isPlayerConnected() || (!everything && isOneIn(2))) continue;
        server->cutConnection();
        done += name;
    }
    if (!everything) return done;
    for (const support::PeerPtr& peer : servers.platform.peers()) {
        peer->reset();
        done += " platform";
    }
    return done;
}

std::string Monkey::tapButton() {
    const std::vector<MenuItem*> buttons = frontButtons(game_);
    // This must come before below(), which would otherwise divide by zero.
    if (buttons.empty()) return {};
    const MenuItem* button = buttons[below(buttons.size())];
    return tap(button->worldBoundingBox().center(), "button " + button->name());
}

std::string Monkey::tapHandTile() {
    std::vector<Sprite*> tiles = game_.visible<Sprite>();
    // The frame name does not tell whose tile it is, so the position of its centre decides.
    std::erase_if(tiles, [](const Sprite* sprite) {
        return !sprite->frameName().starts_with("tiles/") || !kLocalHand.contains(sprite->worldBoundingBox().center());
    });
    if (tiles.empty() || !game_.dialogName().empty()) return {};
    return tap(tiles[below(tiles.size())]->worldBoundingBox().center(), "tile");
}

std::string Monkey::tapSprite() {
    const std::vector<Sprite*> sprites = game_.visible<Sprite>();
    if (sprites.empty()) return {};
    const Sprite* sprite = sprites[below(sprites.size())];
    return tap(sprite->worldBoundingBox().center(), "sprite " + sprite->frameName());
}

std::string Monkey::tapAnywhere() {
    return tap(anywhere(), "point");
}

std::string Monkey::tap(Point point, const std::string& what) {
    // What lies under the point counts, not what was aimed at, so a sprite covering a distracting
    // button is refused too. The empty answer makes act() roll again.
    if (concentrating_ && isDistraction(menuItemAt(*director().runningScene(), point))) return {};
    game_.tap(point);
    return "tap " + what + " at " + std::to_string(static_cast<int>(point.x)) + ',' +
           std::to_string(static_cast<int>(point.y));
}

std::string Monkey::drag() {
    const Point from = anywhere();
    const Point to = anywhere();
    if (concentrating_ && isDistraction(menuItemAt(*director().runningScene(), to))) return {};
    game_.drag(from, to);
    return "drag";
}

std::string Monkey::pressBack() {
    // With a dialog open, back is allowed even while concentrating.
    if (concentrating_ && game_.dialogName().empty()) return {};
    game_.pressBack();
    return "back";
}

std::string Monkey::type() {
    if (input().textEntryArea().isEmpty()) return {};
    game_.type(kTexts[below(std::size(kTexts))]);
    game_.press(Key::Tab);
    return "type";
}

Point Monkey::anywhere() {
    // Elements in braces are evaluated from left to right, so x is drawn before y with any
    // compiler and a seed replays alike.
    return {below(static_cast<std::size_t>(kDesignSize.width)), below(static_cast<std::size_t>(kDesignSize.height))};
}

}  // namespace monkey
