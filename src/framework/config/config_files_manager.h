#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/config/config_tree.h"

namespace Quillmere {

/// Turns the logical name of a configuration file into its tree, parsing each file once.
class ConfigFilesManager {
public:
    static const std::shared_ptr<ConfigFilesManager>& sharedConfigManager();

    /// The tree lives as long as the process. A missing or malformed file gives the empty tree and is tried again
    /// on the next request.
    const ConfigTree& configFileOfPath(const std::string& name);
    /// The same, but null for a missing or malformed file, which is not recorded: for looking ahead at what may never
    /// be asked for.
    const ConfigTree* configFileIfAny(const std::string& name);

    /// Makes a tree stand for a file, as a test or a tool may. References into the tree it replaces become invalid.
    void overrideConfigFile(const std::string& name, ConfigTree tree);

    /// Files are read on demand, so there is nothing to do ahead of time.
    void cacheConfigFilesUnderFolder(const std::string& /*folder*/) {}

private:
    std::map<std::string, ConfigTree> cache_;
};

/// The tree of a configuration file, such as "gamePlay/tiles".
inline const ConfigTree& configFile(const std::string& name) {
    return ConfigFilesManager::sharedConfigManager()->configFileOfPath(name);
}
inline const ConfigTree* configFileIfAny(const std::string& name) {
    return ConfigFilesManager::sharedConfigManager()->configFileIfAny(name);
}

}  // namespace Quillmere
