/*
 * Fills panels and cards with the local player's name, avatar and numbers, finding the widgets by
 * name in the layer and the width limit and frame names in its constants. showCardHeader joins the
 * name and avatar steps for a card. Nothing is remembered between calls, so a change in the
 * player's data shows only when the caller asks again.
 */
#include "frontend/common/local_player_view.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "framework/bridge/shell_text.h"
#include "framework/runtime/format_text.h"
#include "game/model/game_context.h"
#include "table/tiles/player_view.h"

namespace Mahjong {
namespace {

constexpr float kGapAfterScore = 10;

}  // namespace

void showNickName(const Quillmere::Layer& layer, std::string_view labelName, const std::string& prefix) {
    auto* label = layer.objectByName<engine::Label>(labelName);
    if (!label) return;
    const float maxWidth = layer.constants().get("maxNickNameLength", 0.0f);
    fitNickName(*label, prefix + Quillmere::convertStringFromGB2312ToUTF8(localPlayer()->roleName), maxWidth);
}

engine::Ref<engine::SpriteFrame> avatarFrame(const Quillmere::Layer& layer) {
    const bool woman = localPlayer()->sex == SexType::Female;
    return engine::findFrame(layer.constants().text(woman ? "header.woman" : "header.man"));
}

void showCardHeader(const Quillmere::Layer& card) {
    showNickName(card, "playerNameTitleLabel");
    auto* header = card.objectByName<engine::Sprite>("playerHeaderSprite");
    if (const auto frame = avatarFrame(card); frame && header) header->setFrame(frame);
}

void fillLabel(const Quillmere::Layer& layer, std::string_view labelName, std::int64_t first, std::int64_t second) {
    if (auto* label = layer.objectByName<engine::Label>(labelName)) {
        // The label's present text is the template and is overwritten by the result, so filling in
        // new numbers later needs the configured text back first.
        label->setText(Quillmere::formatText(label->text(), first, second));
    }
}

void placeAfterScore(engine::Node* button, const Quillmere::NumberLabel* score) {
    if (!button || !score) return;
    // setPositionX places the anchor, not the left edge, hence the last term. With a score at x
    // 100 that is 60 long and a button 40 wide anchored at 0.5, x becomes 190 and the left edge
    // lies at 170, ten past the glyphs.
    const float scoreEnd = score->position().x + score->getNumberSpriteLen();
    button->setPositionX(scoreEnd + kGapAfterScore + button->contentSize().width * button->anchorPoint().x);
}

}  // namespace Mahjong
