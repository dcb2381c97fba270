/*
 * Judges mission goals from notifications and the state of the players. conditionFromConfiguration
 * creates a condition by its registered name and hands it its parameters; after that,
 * processNotification updates met_, which isMet reports. The conditions that count share one path
 * in CountingCondition, where a subclass names the notification that triggers it and supplies the
 * number to compare.
 */
#include "game/missions/condition.h"

#include <algorithm>

#include "game/globals.h"
#include "game/missions/parameter_helper.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

using Quillmere::ConfigTree;

class BasicCondition : public ICondition {
public:
    bool isMet() const override { return met_; }
    void initParameters(const ConfigTree& parameters) override { playerTree_ = parameters.child("Player"); }
    const Parameters& informations() const override { return informations_; }

protected:
    bool met_ = false;
    ConfigTree playerTree_;
    Parameters informations_;
};

/// Compares how often a player has done something with a configured number.
class CountingCondition : public BasicCondition {
public:
    void initParameters(const ConfigTree& parameters) override {
        // The base call stores the player tree, which processNotification needs to find the player
        // in online mode.
        BasicCondition::initParameters(parameters);
        compare_ = ParameterHelper::getCompareFunction(parameters);
        count_ = ParameterHelper::getInt(parameters);
        informations_.insert(key::kInfoCount(count_));
    }

    void processNotification(unsigned type, const Parameters& parameters) override {
        // Without a comparison function the condition is never met.
        if (type != trigger() || !compare_) return;
        // Offline both seats race for the mission; online each client judges one player.
        const PlayerPtr player =
            isOnlineMode() ? ParameterHelper::getPlayer(playerTree_) : seatedPlayer(key::kPlayerSeat.in(parameters));
        // The number is read from the player's data, not from the notification, so the model must
        // be updated before the notification is posted. When no player is found, the previous
        // answer stands.
        if (player) met_ = compare_(countFor(*player), count_);
    }

private:
    virtual NotificationType trigger() const = 0;
    virtual int countFor(const PlayerInfo& player) const = 0;

    ParameterHelper::Compare compare_;
    int count_ = 0;
};

/// Melds of one kind that hold a given face.
class CheckTileGroupCondition final : public CountingCondition {
public:
    void initParameters(const ConfigTree& parameters) override {
        CountingCondition::initParameters(parameters);
        groupType_ = ParameterHelper::getTileGroupType(parameters);
        tile_ = ParameterHelper::getTile(parameters);
        informations_.insert({key::kInfoTileGroupType(groupType_), key::kInfoTile(tile_)});
    }

private:
    NotificationType trigger() const override { return NotificationType_TakeDownGroup; }

    int countFor(const PlayerInfo& player) const override {
        // A meld adds at most 1, however many of its tiles match: a triplet of the wanted face
        // counts once, not three times.
        const auto counts = [&](const TileGroupPtr& meld) { return qualifies(*meld, player.seat); };
        return static_cast<int>(std::ranges::count_if(player.gameData->takeDownGroups, counts));
    }

    // Every kong counts as an exposed one; a sequence counts only for the tile that was claimed.
    bool qualifies(const TileGroupInfo& meld, int seat) const {
        // A kong of whatever kind is compared as ExposedKong, so that is the type to configure for
        // kongs. Other melds must match the configured type exactly.
        if (groupType_ != (isKong(meld.type()) ? TileGroupType::ExposedKong : meld.type())) return false;
        return std::ranges::any_of(meld.tiles(), [&](const TilePtr& tile) {
            // For a player at seat 1, a sequence whose matching tile carries seat 0 counts, but
            // one whose matching tile carries seat 1 does not.
            return tile->isEqualTo(tile_) && (groupType_ != TileGroupType::Sequence || tile->seat() != seat);
        });
    }

    TileGroupType groupType_ = TileGroupType::Invalid;
    TilePtr tile_;
};

class DoubleCountCondition final : public CountingCondition {
    NotificationType trigger() const override { return NotificationType_Double; }
    int countFor(const PlayerInfo& player) const override { return player.gameData->doubleCount; }
};

class CheckTingCondition final : public BasicCondition {
public:
    void processNotification(unsigned type, const Parameters& parameters) override {
        if (type != NotificationType_EventOccur || key::kEventType.in(parameters) != GameEventType::Ting) return;
        const PlayerPtr player = seatedPlayer(key::kPlayerSeat.in(parameters));
        // Offline, a ting by either seat meets the condition. Online, other players' events arrive
        // here too, so the seat must belong to the local player.
        met_ = !isOnlineMode() || (player && player->isLocalPlayer);
    }
};

class GamePlayerWinCondition final : public BasicCondition {
public:
    void processNotification(unsigned type, const Parameters&) override {
        const auto game = currentGame();
        const GameResultPtr result = game ? game->lastGameResult() : nullptr;
        if (type != NotificationType_RoundFinish || !result || result->drawnGame) return;
        const PlayerPtr player = ParameterHelper::getPlayer(playerTree_);
        met_ = player && player->isSamePlayer(result->winner);
    }
};

// These strings are the names that a condition's configuration refers to; renaming one without the
// configuration leaves its missions without a condition.
REGISTER_CLASS_AS(CheckTileGroupCondition, "GAME_CARD_GROUP");
REGISTER_CLASS_AS(CheckTingCondition, "GAME_CARD_TING");
REGISTER_CLASS_AS(DoubleCountCondition, "GAME_DOUBLE_COUNTER");
REGISTER_CLASS_AS(GamePlayerWinCondition, "GAME_PLAYER_WIN");

}  // namespace

std::shared_ptr<ICondition> conditionFromConfiguration(const ConfigTree& tree) {
    auto condition = Quillmere::dynamic_class_create<ICondition>(tree.text("name"));
    // Parameters are set before the condition is handed out, so a caller can show its informations
    // at once.
    if (condition) condition->initParameters(tree.child("parameters"));
    return condition;
}

}  // namespace Mahjong
