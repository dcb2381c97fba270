#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The application package (read-only) and the per-user data folder.
namespace engine::files {

/// Ends with a separator. It is ../share/mahjong/ from the program's folder unless it has been set.
std::string packageFolder();
void setPackageFolder(std::string_view folder);

/// An absolute path as it is; any other inside the package. The functions below take either.
std::string fullPath(std::string_view path);
bool exists(std::string_view path);
std::optional<std::string> read(std::string_view path);

/// Where this user's data belongs by the desktop's conventions; empty when the environment does not say.
std::string userDataFolder();

/// Ends with a separator; empty until it has been set, and then nothing is stored.
std::string writableFolder();
/// Creates the folder, private to the user, when it is missing. False when that fails.
bool setWritableFolder(std::string_view folder);

/// Replaces a file whole or not at all, private to the user and synced to the disk.
[[nodiscard]] bool writeAtomically(const std::string& absolutePath, std::string_view contents);

}  // namespace engine::files
