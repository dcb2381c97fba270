#include "framework/config/config_files_manager.h"

#include <utility>

#include "engine/files.h"
#include "engine/missing.h"
#include "framework/config/resource_paths.h"

namespace Quillmere {

const std::shared_ptr<ConfigFilesManager>& ConfigFilesManager::sharedConfigManager() {
    static const auto manager = std::make_shared<ConfigFilesManager>();
    return manager;
}

const ConfigTree& ConfigFilesManager::configFileOfPath(const std::string& name) {
    if (const ConfigTree* tree = configFileIfAny(name)) return *tree;
    if (!name.empty()) engine::recordMissing(engine::Missing::Configuration, name);
    return emptyPtree();
}

const ConfigTree* ConfigFilesManager::configFileIfAny(const std::string& name) {
    const std::string path = pathForResource(name, "json");
    if (const auto cached = cache_.find(path); cached != cache_.end()) return &cached->second;

    const std::optional<std::string> json = engine::files::read(path);
    std::optional<ConfigTree> tree = json ? ConfigTree::fromJson(*json) : std::nullopt;
    return tree ? &(cache_[path] = std::move(*tree)) : nullptr;
}

void ConfigFilesManager::overrideConfigFile(const std::string& name, ConfigTree tree) {
    cache_[pathForResource(name, "json")] = std::move(tree);
}

}  // namespace Quillmere
