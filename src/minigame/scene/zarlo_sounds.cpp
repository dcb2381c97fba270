/*
 * Stops the mini-game's sounds one by one by name, so a new single sound in the header must also
 * join the list in stopAll, while additions to either array are covered by its loop.
 */
#include "minigame/scene/zarlo_sounds.h"

#include "framework/audio/audio_manager.h"

namespace Mahjong::zarloSound {
namespace {

/// The layouts give these to the buttons.
constexpr std::array kButtonSounds{"zarlobetDown", "zarloRollBar", "zarloRollStop", "zarloStar"};

}  // namespace

void stopAll() {
    for (const char* name :
         {kRoll, kRollWin, kRollSpecialWin, kRollLose, kBetLose, kCoinFall, kPocketFall, kGainCoins}) {
        Quillmere::stopEffect(name);
    }
    for (const char* name : kBetWins) Quillmere::stopEffect(name);
    for (const char* name : kButtonSounds) Quillmere::stopEffect(name);
}

}  // namespace Mahjong::zarloSound
