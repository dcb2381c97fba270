#include "support/table_views/table_views.h"

#include <algorithm>

#include "framework/runtime/format_text.h"
#include "game/stages/common/playing_steps.h"
#include "support/round_states/round_states.h"
#include "table/tiles/game_play_tiles_layer.h"
#include "table/tiles/table_model.h"

namespace support {
namespace {

using namespace Mahjong;

constexpr engine::Rect kCloth{{0, 40}, {800, 400}};
/// A tile may hide the front edge of the one behind it.
constexpr float kThickness = 8;

std::vector<TileId> idsOf(const Tiles& tiles) {
    std::vector<TileId> ids;
    for (const TilePtr& tile : tiles) ids.push_back(tile->ID());
    return ids;
}

std::vector<TileId> idsOf(const TileObjects& objects) {
    std::vector<TileId> ids;
    for (const TileObjectPtr& object : objects) {
        if (object->visible() && object->cover().opacity() > 0) ids.push_back(object->tileInfo()->ID());
    }
    return ids;
}

bool sameMelds(const HandTiles::Melds& shown, const TileGroups& held) {
    return std::ranges::is_permutation(
        shown, held, [](const auto& a, const auto& b) { return a == b; },
        [](const auto& meld) { return idsOf(meld->tiles()); },
        [](const TileGroupPtr& meld) { return idsOf(meld->tiles()); });
}

/// The tiles that lie on the cloth itself: not the upper ones of the wall, nor those on top of kongs.
TileObjects lowestTiles(const GamePlayTilesLayer& table) {
    TileObjects tiles;
    const auto add = [&](const TileObjects& more, std::size_t most) {
        std::copy_n(more.begin(), std::min(most, more.size()), std::back_inserter(tiles));
    };
    for (const Side side : kSides) {
        add(table.discards(side).tiles(), kTileSetSize);
        if (!table.hand(side)) continue;
        add(table.hand(side)->tiles(), kTileSetSize);
        for (const auto& meld : table.hand(side)->groups()) add(meld->tiles(), 3);
    }
    return tiles;
}

void layKongs(PlayerInfo& player, std::string_view faces) {
    constexpr TileGroupType kTypes[] = {TileGroupType::ConcealedKong, TileGroupType::ExposedKong,
                                        TileGroupType::AddedKong, TileGroupType::ConcealedKong};
    for (std::size_t index = 0; index < faces.size(); ++index) {
        const std::string kong = std::string(kCopiesPerFace, faces[index]) + (std::isdigit(faces[index]) ? "m" : "");
        player.gameData->takeDownGroups.push_back(
            std::make_shared<TileGroupInfo>(kTypes[index], tilesOf(kong), player.seat));
    }
}

}  // namespace

bool tilesAreAtRest(const GamePlayTilesLayer& table) {
    return std::ranges::all_of(lowestTiles(table),
                               [](const auto& tile) { return tile->cover().runningActionCount() == 0; });
}

std::optional<engine::Point> placeInHand(const GamePlayTilesLayer& table, std::string_view face) {
    for (const TileObjectPtr& tile : table.hand(Side::Bottom)->tiles()) {
        if (tile->tileInfo()->isEqualTo(tilesOf(face).at(0))) return tile->cover().worldBoundingBox().center();
    }
    return std::nullopt;
}

std::string differenceFromModel(const GamePlayTilesLayer& table) {
    for (const Side side : kSides) {
        const PlayerGameData& data = *playerOfSide(side == Side::Bottom)->gameData;
        const HandTiles* hand = table.hand(side);
        if (!hand || !std::ranges::is_permutation(idsOf(hand->tiles()), idsOf(data.handTiles)))
            return nameOf(side) + " hand";
        if (!sameMelds(hand->groups(), data.takeDownGroups)) return nameOf(side) + " melds";
        if (idsOf(table.discards(side).tiles()) != idsOf(data.thrownTiles)) return nameOf(side) + " discards";
    }
    return {};
}

std::string misplacedTile(const GamePlayTilesLayer& table) {
    std::vector<engine::Rect> placed;
    if (table.wall()) {
        for (const TileObjectPtr& tile : table.wall()->tiles()) placed.push_back(tile->cover().worldBoundingBox());
    }
    for (const TileObjectPtr& tile : lowestTiles(table)) {
        const engine::Rect box = tile->cover().worldBoundingBox();
        const auto covers = [&](const engine::Rect& other) {
            const engine::Size common = box.intersection(other).size;
            return common.width > 0 && common.height > kThickness;
        };
        if (kCloth.intersection(box) != box || std::ranges::any_of(placed, covers)) {
            return Quillmere::formatText("%1% at %2%, %3%", tile->cover().frameName(), box.minX(), box.minY());
        }
        placed.push_back(box);
    }
    return {};
}

void resumeFullestTable() {
    for (const Side side : kSides) {
        const bool isLocal = side == Side::Bottom;
        PlayerInfo& player = *playerOfSide(isLocal);
        PlayerGameData& data = *player.gameData;
        data.clean();
        layKongs(player, isLocal ? "19ER" : "2SWG");
        data.handTiles = tilesOf(isLocal ? "55m" : "77m");
        for (const TilePtr& tile : tilesOf("345678m NB 876543m BN 357m NB 468m", isLocal ? 3 : 9)) {
            data.thrownTiles.push_back(TileInfo::tileInfoWithID(tile->ID(), player.seat));
        }
        data.tingTile = data.thrownTiles[5];
    }
    currentGame()->setRemainderTileNum(kTileSetSize - kHandSize - kFullHandSize);
    currentGame()->setGangPaiCount(0);
    PlayingSteps::BreakPlayBegin(nullptr);
}

}  // namespace support
