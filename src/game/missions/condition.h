#pragma once

#include "framework/config/config_tree.h"
#include "framework/runtime/class_registry.h"
#include "game/controller/notification.h"

namespace Mahjong {

/// The keys of ICondition::informations.
namespace key {
inline constexpr ParameterKey<TileGroupType> kInfoTileGroupType{"@#_info_tile_group_type"};
inline constexpr ParameterKey<TilePtr> kInfoTile{"@#_info_tile"};
inline constexpr ParameterKey<int> kInfoCount{"@#_info_count"};
}  // namespace key

/// Judges a mission. Conditions are created by the name that the missions file gives.
class ICondition : public Quillmere::DynamicObject {
public:
    virtual bool isMet() const = 0;
    virtual void initParameters(const Quillmere::ConfigTree& parameters) = 0;
    /// What the mission panel shows: all three keys for melds, kInfoCount for doublings, otherwise nothing.
    virtual const Parameters& informations() const = 0;
    virtual void processNotification(unsigned type, const Parameters& parameters) = 0;
};

/// Null when the tree names no condition class.
std::shared_ptr<ICondition> conditionFromConfiguration(const Quillmere::ConfigTree& tree);

}  // namespace Mahjong
