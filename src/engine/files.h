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

/// Keeps a copy of a damaged file's contents beside it, as path.damaged-1 (or -2, ...; a copy of the same contents
/// serves again), so that the file may be replaced, and answers the copy's path. It copies rather than moves, so that
/// the file is never absent while its replacement may yet fail to be written. Null when the copy cannot be made.
[[nodiscard]] std::optional<std::string> keepAside(const std::string& absolutePath, std::string_view contents);

}  // namespace engine::files
