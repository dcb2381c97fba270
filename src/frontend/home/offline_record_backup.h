#pragma once

#include <string>

// The backup of the offline profile to the cloud storage of a baidu account.
namespace Mahjong {

/// Hands the shell a record of the profile, unless that user's last upload already holds it.
void baiduUploadFile(const std::string& userName);

/// Whether the profile has been played since that user's last upload.
bool baiduDataChange(const std::string& userName);

/// Writes the profile into the XML file at `path`, keeping whatever else the file holds. False when it was not saved.
bool baiduCreateTempDataFile(const std::string& path);

}  // namespace Mahjong
