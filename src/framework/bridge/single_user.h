#pragma once

#include <string>

namespace Quillmere {

/// Writes a new offline profile over the stored one. Any thread may call it.
void createSingleUser(const std::string& roleName, int sex);

/// Stores the profile's sound switch, 0 for on, and applies it. Any thread may call it.
void setSoundState(int state);

}  // namespace Quillmere
