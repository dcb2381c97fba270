/*
 * Throws two dice along paths read from the constants. Setup builds one record for each die, with
 * its rolling animation, sprite, face prefix and three points of its path; every cast then replays
 * the same sprites from their starting points. The points come with the notification, so the roll
 * is only for show and the face is put on at its end.
 */
#include "table/effects/effects/dice_layer.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "framework/runtime/batch_operation.h"
#include "framework/ui/actions.h"
#include "table/effects/common/nodes.h"

namespace Mahjong {
namespace {

using namespace engine;

constexpr int kMostPoints = 6;
constexpr float kFlightTime = 0.2f;
constexpr float kBounceHeight = 15;
constexpr int kBounces = 3;
constexpr float kRestTime = 1.0f;
constexpr float kFadeTime = 0.5f;

}  // namespace

REGISTER_CLASS(GamePlayEffect_DiceLayer);

bool GamePlayEffect_DiceLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!ObservingLayer::initWithConfiguration(configuration)) return false;
    observe(NotificationType_CastDice, &GamePlayEffect_DiceLayer::onCastDice);
    // The order counts: the first die added has index 0 and shows the first of the two points.
    return addDie("bottom", "gamePlay/dice/white") && addDie("top", "gamePlay/dice/blue");
}

bool GamePlayEffect_DiceLayer::addDie(const std::string& side, const std::string& faces) {
    auto* roll = objectByName<Quillmere::IFrameAnimation>(side + "Dice");
    // The die's sprite is made from frame 0, so an animation without frames is refused.
    if (!roll || roll->frameCount() == 0) return false;

    const Quillmere::ConfigTree& path = constants().child("positions." + side);
    const Die die{roll, roll->spriteOfFrame(0), faces, path.point("begin"), path.point("middle"), path.point("end")};
    die.sprite->setName(side + "Die");
    die.sprite->setPosition(die.begin);
    addSprite(die.sprite);
    dice_.push_back(die);
    return true;
}

void GamePlayEffect_DiceLayer::onCastDice(const Parameters& parameters, const Completion& completion) {
    const Dices points = key::kDices.in(parameters);
    // The points are captured by reference, so this may be called only while onCastDice() is
    // running.
    const auto cast = [&](const Die& die, int index, const Completion& done) {
        castDiceAction(die, index == 0 ? points.first : points.second, done);
    };
    Quillmere::batchOperationOnTargets(cast, dice_, completion);
    Quillmere::playEffect("dice");
}

void GamePlayEffect_DiceLayer::castDiceAction(const Die& die, int points, const Completion& done) {
    // Points outside the range show the nearest face: 0 becomes 1, and 9 becomes 6.
    const std::string face = die.faces + std::to_string(std::clamp(points, 1, kMostPoints));
    // The jump lasts as long as the roll, so the die stops turning just as it lands.
    const ActionRef bounce = jumpTo(die.roll->animationDuration(), die.end, kBounceHeight, kBounces);
    // The last cast ended with a fade-out; without this the die would fly unseen.
    die.sprite->setOpacity(kOpaque);
    restart(*die.sprite, sequence(place(die.begin), moveTo(kFlightTime, die.middle),
                                  spawn(die.roll->animateAction(), bounce), changeFrame(frameNamed(face)),
                                  delay(kRestTime), fadeOut(kFadeTime), Quillmere::callNextFrame(done)));
}

}  // namespace Mahjong
