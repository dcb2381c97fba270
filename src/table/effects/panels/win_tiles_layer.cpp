/*
 * Rebuilds the hint from scratch on each show(): it clears the panel, finds the winning tiles,
 * drops those that cannot be pictured, picks a panel by their number and fills it. Pictures hang
 * on the panel or on a tile within it, while the score labels are owned by fanLabels_, so hide()
 * has to empty both.
 */
#include "table/effects/panels/win_tiles_layer.h"

#include <algorithm>
#include <set>

#include "game/model/tile_group_info.h"
#include "game/model/tile_info.h"
#include "table/effects/common/face_frame.h"
#include "table/tiles/side.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using Quillmere::ConfigTree;

constexpr int kHintZOrder = 90;

WinTiles winTilesOf(const PlayerGameData& round, const TilePtr& candidate) {
    // Once ting is declared the waits are fixed and the candidate no longer matters. Before that
    // they depend on which tile is discarded, so the candidate must match one of the possible
    // discards, and without one there is nothing to list.
    if (round.hasTing) return round.winTiles;
    if (!candidate) return {};
    for (const auto& ting : round.tingInfos) {
        if (candidate->isEqualTo(ting->discardTile)) return ting->winTiles;
    }
    return {};
}

/// Always from the local player's view. A claimed discard lies in two lists, hence the set.
int unseenCopies(const TilePtr& face) {
    std::set<TileId> seen;
    const auto lookAt = [&](const Tiles& tiles) {
        for (const TilePtr& tile : tiles) {
            if (face->isEqualTo(tile)) seen.insert(tile->ID());
        }
    };
    for (const PlayerPtr& player : {PlayerPtr(localPlayer()), opponentPlayer()}) {
        // With no opponent seated, only the local player's tiles are counted.
        if (!player) continue;
        // Declaring ting reveals the opponent's hand.
        if (player->isLocalPlayer || localPlayer()->gameData->hasTing) lookAt(player->gameData->handTiles);
        lookAt(player->gameData->thrownTiles);
        for (const TileGroupPtr& meld : player->gameData->takeDownGroups) lookAt(meld->tiles());
    }
    // Counting IDs rather than entries matters here: a face held twice and thrown once, with the
    // thrown copy also in a meld, makes four entries but three IDs, so three are taken off.
    return kCopiesPerFace - static_cast<int>(seen.size());
}

engine::Sprite& addByCorner(engine::Node& parent, const std::string& frame, engine::Point corner) {
    const auto sprite = engine::make<engine::Sprite>(frame);
    // The empty anchor is the picture's origin corner, so the position places that corner and not
    // the centre.
    sprite->setAnchorPoint({});
    sprite->setPosition(corner);
    parent.addChild(sprite);
    return *sprite;
}

}  // namespace

REGISTER_CLASS(WinTilesLayer);

bool WinTilesLayer::initWithConfiguration(const ConfigTree& configuration) {
    if (!WinTilesHint::initWithConfiguration(configuration)) return false;
    panel_ = objectByName<engine::Sprite>("pannel");
    // show() and hide() use the panel without a check, so the layer must not come into being
    // without it.
    return panel_ != nullptr;
}

void WinTilesLayer::onEnter() {
    setZOrder(kHintZOrder);
    WinTilesHint::onEnter();
}

void WinTilesLayer::show(bool isLocalPlayer, const TilePtr& candidate) {
    // Comes before the early returns, so that a call with nothing to list also takes away the
    // previous hint.
    hide();
    const PlayerPtr player = isLocalPlayer ? localPlayer() : opponentPlayer();
    if (!currentGame() || !player) return;

    WinTiles winTiles = winTilesOf(*player->gameData, candidate);
    // Works on a copy of the list, so the player's own data keeps these entries.
    std::erase_if(winTiles, [](const auto& winTile) { return !winTile->tile || !isKnownFace(winTile->tile->ID()); });
    const ConfigTree& panels = constants().child("panels");
    // Panels are ordered by the number of tiles they hold: three tiles take the entry at index 2.
    // With five panels configured, seven tiles are cut to five.
    const std::size_t count = std::min(winTiles.size(), panels.size());
    if (count == 0) return;

    panel_->setFrame(panels.at(count - 1).value());
    const ConfigTree& offsets = constants().child("offsets").at(count - 1);
    // A list of offsets shorter than the count leaves the remaining tiles out instead of reading
    // past its end.
    for (std::size_t i = 0; i < std::min(count, offsets.size()); ++i) {
        createTileSprite(*winTiles[i], offsets.at(i).point({}));
    }
    panel_->setPosition(constants().point("positions." + nameOf(sideOf(isLocalPlayer))));
    panel_->setVisible(true);
}

void WinTilesLayer::hide() {
    fanLabels_.clear();
    panel_->removeAllChildren();
    panel_->setVisible(false);
}

void WinTilesLayer::createTileSprite(const WinTileInfo& winTile, engine::Point point) {
    const ConfigTree& compose = constants().child("compose");
    engine::Sprite& tile = addByCorner(*panel_, faceFrame(compose.child("tiles"), winTile.tile), point);
    if (const int unseen = unseenCopies(winTile.tile); unseen > 0) {
        // The pictures start at one copy, so one unseen tile takes entry 0. Zero has no entry and
        // gets its own sprite below.
        addByCorner(tile, compose.child("numbers").at(unseen - 1).value(), compose.point("count"));
    } else {
        addByCorner(tile, compose.text("no_one_sprite"), compose.point("no_one"));
    }
    addByCorner(tile, compose.text("fan_background_sprite"), compose.point("fan_background"));

    // The label hangs on the panel and not on the tile, so the tile's corner is added: a tile at
    // (50, 10) with "fan" at (30, 5) puts it at (80, 15). The list keeps each label at its address
    // while others are added.
    ScoreLabel& fans = fanLabels_.emplace_back();
    fans.initWithLayer(panel_, {.point = point + compose.point("fan"),
                                .alignment = ScoreAlignmentType::End,
                                .scale = compose.get("fanScale", 1.0f)});
    fans.setScore(winTile.fans);
    // A long count would run over the next tile.
    fans.shrinkToWidth(compose.get("fanAreaLength", 0.0f));
}

}  // namespace Mahjong
