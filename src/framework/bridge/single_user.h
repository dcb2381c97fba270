#pragma once

#include <string>

namespace Quillmere {

/// Writes a new offline profile over the stored one. Any thread may call it.
void createSingleUser(const std::string& roleName, int sex);

inline constexpr int kSoundOn = 0;
inline constexpr int kSoundOff = 1;

/// Stores the profile's sound switch and applies it. Any thread may call it.
void setSoundState(int state);
/// Applies the stored switch.
void restoreSoundState();

}  // namespace Quillmere
