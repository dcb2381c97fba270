#pragma once

#include <string>

#include "engine/sprite_frame.h"
#include "framework/ui/layer.h"
#include "framework/widgets/number_label.h"

// The local player on a panel or a card. Whatever the layout lacks is skipped.
namespace Mahjong {

/// Shows the player's name after `prefix` on a label of the layer, cut to the layer's "maxNickNameLength".
void showNickName(const Quillmere::Layer& layer, std::string_view labelName, const std::string& prefix = {});

/// The layer's "header.man" or "header.woman"; null when there is no such frame.
engine::Ref<engine::SpriteFrame> avatarFrame(const Quillmere::Layer& layer);

/// Shows the avatar and the name on a card's "playerHeaderSprite" and "playerNameTitleLabel".
void showCardHeader(const Quillmere::Layer& card);

/// Fills the "%1%" and "%2%" of a label's configured text.
void fillLabel(const Quillmere::Layer& layer, std::string_view labelName, std::int64_t first, std::int64_t second = 0);

/// Moves a button along its row so that it follows the last glyph of the score.
void placeAfterScore(engine::Node* button, const Quillmere::NumberLabel* score);

}  // namespace Mahjong
