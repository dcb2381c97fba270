#pragma once

/// Where the user defaults keep the offline player's profile.
namespace Quillmere::profileKey {

/// There is a valid profile only while this key holds `kCurrentVersion`.
inline constexpr char kVersion[] = "localPlayer.version";
inline constexpr int kCurrentVersion = 0;

inline constexpr char kRoleName[] = "localPlayer.roleName";
inline constexpr char kSex[] = "localPlayer.sex";
inline constexpr char kScores[] = "localPlayer.scores";
inline constexpr char kExp[] = "localPlayer.exp";
inline constexpr char kMaxHuFans[] = "localPlayer.maxHuFans";
inline constexpr char kPlayTimes[] = "localPlayer.playTimes";
inline constexpr char kWinCount[] = "localPlayer.winCount";
inline constexpr char kLoseCount[] = "localPlayer.loseCount";
inline constexpr char kTitles[] = "localPlayer.titles";
inline constexpr char kLastTime[] = "localPlayer.lastTime";
inline constexpr char kSoundSwitch[] = "localPlayer.soundSwitch";

}  // namespace Quillmere::profileKey
