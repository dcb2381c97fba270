/*
 * Plays out a round: a step changes the game model, then posts a notification that carries the
 * completion along. The opening is a chain in which the completion of one notification starts the
 * next step, while draws, discards, melds and doubles are separate steps started from outside. The
 * steps share the playing flag, the pao tile and each player's tiles, so they must run in the
 * order of play: an exposed kong, for instance, looks up the opponent's last thrown tile.
 */
#include "game/stages/common/playing_steps.h"

#include <optional>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/runtime/async_call.h"
#include "game/controller/director.h"
#include "game/missions/task_manager.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

using Quillmere::callFunctionAsync;

// The flag is set when a round begins and cleared when it finishes, so a step that comes too late
// stops here. Once this holds, currentGame() can be used without another check.
bool isInPlay() {
    return gameContext().isPlaying() && currentGame();
}

/// The player for whom a step is to run. Without one the step is over: it has been dropped or completed.
PlayerPtr actingPlayer(int seat, const Completion& completion) {
    // The two failures differ for the caller: out of play nothing that waited on the completion
    // goes on, whereas an empty seat lets the queue move on.
    if (!isInPlay()) return nullptr;
    PlayerPtr player = seatedPlayer(seat);
    // The completion is copied, not moved, so a caller that does get a player still holds it and
    // can pass it to its notification. A caller that gets null must just return, or the completion
    // could run twice.
    if (!player) callFunctionAsync(completion);
    return player;
}

// For links of a chain that need nothing from the game. If the round ended while the previous
// notification was being shown, the chain stops here.
void postWhileInPlay(NotificationType type, const Parameters& parameters, Completion completion) {
    if (isInPlay()) postNotification(type, parameters, std::move(completion));
}

// Packs the rest of a chain into one completion: running it calls the step, which receives the
// original completion. The lambda is not mutable, so it hands out a copy.
Completion thenStep(void (*step)(Completion), Completion completion) {
    return [step, completion = std::move(completion)] { step(completion); };
}

/// A stage switch during the first notification drops the rest; the second, once posted, always completes.
void postChained(NotificationType first, NotificationType second, const Parameters& parameters, Completion completion) {
    // The second post happens after this function has returned, so the lambda holds its own copies
    // of the parameters and the completion. Both notifications get the same parameters.
    postNotification(first, parameters, [second, parameters, completion = std::move(completion)] {
        postNotification(second, parameters, completion, OnStageSwitch::Keep);
    });
}

/// A tile of a meld: the claimed one keeps the seat of the player who gave it.
TilePtr meldTile(int tileId, int seat, std::optional<int> claimedId) {
    // An empty claimedId equals no tile id, so without a claim the whole meld carries the seat of
    // its owner. With seat 0 and claimed id 37, tiles 36 and 38 get seat 0 and tile 37 gets
    // otherSeat(0).
    return TileInfo::tileInfoWithID(static_cast<TileId>(tileId), tileId == claimedId ? otherSeat(seat) : seat);
}

template <class Ids>
Tiles meldTiles(const Ids& tileIds, int seat, std::optional<int> claimedId) {
    Tiles tiles;
    for (const int id : tileIds) tiles.push_back(meldTile(id, seat, claimedId));
    return tiles;
}

// The hand is changed before the first post, so listeners already find the meld taken down. The
// event comes first and the group follows when the event has completed.
void layDown(PlayerInfo& player, const TileGroupPtr& meld, GameEventType event, Completion completion) {
    player.gameData->takeDownTiles(meld);
    postChained(NotificationType_EventOccur, NotificationType_TakeDownGroup,
                {key::kPlayerSeat(player.seat), key::kTileGroup(meld), key::kEventType(event)}, std::move(completion));
}

// Serves both chi and peng, whose messages share nseat() and ntileid(). The claimed id has to be
// among tileIds for a tile of the meld to show the giver's seat.
template <class Message, class Ids>
void claimDiscard(const Message& message, const Ids& tileIds, TileGroupType type, GameEventType event,
                  Completion completion) {
    const PlayerPtr player = actingPlayer(message.nseat(), completion);
    if (!player) return;
    const auto meld = std::make_shared<TileGroupInfo>(type, meldTiles(tileIds, player->seat, message.ntileid()));
    layDown(*player, meld, event, std::move(completion));
}

// The model's half of a discard, shared by the plain discard and the one that declares a ready
// hand. The pao tile is the one a win is claimed on, so it has to follow each draw, discard and
// kong.
void discard(const PlayerPtr& player, const TilePtr& tile) {
    player->gameData->thrownTile(tile);
    currentGame()->setPaoTile(tile);
    currentGame()->setLastThrownTilePlayer(player);
}

// The three conditions must hold together: a banker who has thrown nothing but already has a group
// down gets an ordinary win, and so does a winner who is not the banker.
bool isWinOnTheDeal(const PlayerInfo& winner) {
    return currentGame()->bankerSeat() == winner.seat && !winner.gameData->lastThrownTile &&
           winner.gameData->takeDownGroups.empty();
}

}  // namespace

// With a play count of 0, six notifications follow one another: new round, banker's dice, banker,
// flag, deal dice, tiles. With a later count the banker's dice are left out and there are five.
// The completion runs after the last one.
void PlayingSteps::onRoundBegin(Completion completion) {
    const auto game = currentGame();
    if (!game) return;
    // Set before the first post, because the later links of the chain give up when the flag is
    // off.
    gameContext().setIsPlaying(true);
    // After the first round of a table the banker is known without dice.
    const auto next = game->playCount() == 0 ? castDiceForBanker : playerBecameBanker;
    postNotification(NotificationType_NewRoundBegin, {}, thenStep(next, std::move(completion)));
}

void PlayingSteps::castDiceForBanker(Completion completion) {
    // Checked here rather than through postWhileInPlay, whose arguments are evaluated before it
    // can check: bankerDices() already needs a game.
    if (!isInPlay()) return;
    postNotification(NotificationType_CastDice, {key::kDices(currentGame()->bankerDices())},
                     thenStep(playerBecameBanker, std::move(completion)));
}

void PlayingSteps::playerBecameBanker(Completion completion) {
    postWhileInPlay(NotificationType_PlayerBecameBanker, {}, thenStep(showBankerFlag, std::move(completion)));
}

void PlayingSteps::showBankerFlag(Completion completion) {
    postWhileInPlay(NotificationType_ShowBankerFlag, {}, thenStep(castDiceForDispatch, std::move(completion)));
}

void PlayingSteps::castDiceForDispatch(Completion completion) {
    if (!isInPlay()) return;
    postNotification(NotificationType_CastDice, {key::kDices(currentGame()->dices())},
                     thenStep(dispatchTiles, std::move(completion)));
}

// The last link: it passes on the caller's own completion instead of wrapping a further step.
void PlayingSteps::dispatchTiles(Completion completion) {
    postWhileInPlay(NotificationType_DispatchTiles, {}, std::move(completion));
}

// A shorter chain than onRoundBegin, without dice or deal: new round, resumed round, banker's
// flag. It too must raise the flag first, or its own second link would stop.
void PlayingSteps::BreakPlayBegin(Completion completion) {
    if (!currentGame()) return;
    gameContext().setIsPlaying(true);
    postNotification(NotificationType_NewRoundBegin, {}, thenStep(onBreakPlayBegin, std::move(completion)));
}

void PlayingSteps::onBreakPlayBegin(Completion completion) {
    postWhileInPlay(NotificationType_BreakPlayBegin, {}, thenStep(afterBreakPlayBegin, std::move(completion)));
}

void PlayingSteps::afterBreakPlayBegin(Completion completion) {
    if (!isInPlay()) return;
    // The completion belongs to the banker's flag. The mission notifications below are posted
    // without one, so nothing waits for them.
    postNotification(NotificationType_ShowBankerFlag, {}, std::move(completion));

    const auto mission = sharedTaskManager()->activeMission();
    if (!mission) return;
    postNotification(NotificationType_NewMissionReceived);
    // The seat is read from completedBy, so the flag alone is not enough to announce a completion.
    if (mission->completed && mission->completedBy) {
        postNotification(NotificationType_MissionCompleted, {key::kPlayerSeat(mission->completedBy->seat)});
    }
}

void PlayingSteps::onPlayActive(int seat, Completion completion) {
    const PlayerPtr player = actingPlayer(seat, completion);
    if (!player) return;
    currentGame()->setActivePlayer(player);
    postNotification(NotificationType_PlayerBecameActive, {key::kPlayerSeat(seat)}, std::move(completion));
}

void PlayingSteps::onPlayTakeTile(int seat, int tileId, bool takenFromBegin, Completion completion) {
    const PlayerPtr player = actingPlayer(seat, completion);
    if (!player) return;
    const TilePtr tile = TileInfo::tileInfoWithID(static_cast<TileId>(tileId), seat);
    player->gameData->takeTile(tile);
    // A drawn tile becomes the pao tile as well, so a win claimed right after the draw refers to
    // it and not to the previous discard.
    currentGame()->setLastTakeTilePlayer(player);
    currentGame()->setPaoTile(tile);
    postNotification(NotificationType_TakeTile,
                     {key::kPlayerSeat(seat), key::kTile(tile), key::kTakenFromBegin(takenFromBegin)},
                     std::move(completion));
}

void PlayingSteps::onPlayTakeOutTile(const PlayerPtr& player, const TilePtr& tile, Completion completion) {
    // A null player is looked up as kNoSeat, which relies on nobody sitting there: the step then
    // completes without a discard. Past this line the player is not null.
    if (!actingPlayer(player ? player->seat : kNoSeat, completion)) return;
    discard(player, tile);
    postNotification(NotificationType_DropTile, {key::kPlayerSeat(player->seat), key::kTile(tile)},
                     std::move(completion));
}

void PlayingSteps::onPlayChiTile(const std::shared_ptr<VLReqMahJongChi>& message, Completion completion) {
    claimDiscard(*message, message->pnchitileid(), TileGroupType::Sequence, GameEventType::Chi, std::move(completion));
}

void PlayingSteps::onPlayPangTile(const std::shared_ptr<VLReqMahJongPeng>& message, Completion completion) {
    claimDiscard(*message, message->pnpengtileid(), TileGroupType::Triplet, GameEventType::Peng, std::move(completion));
}

void PlayingSteps::onPlayGangTile(const std::shared_ptr<VLReqMahJongGang>& message, Completion completion) {
    const int seat = message->nseat();
    const PlayerPtr player = actingPlayer(seat, completion);
    if (!player) return;

    // The kind of kong decides the seats of its tiles. In an exposed kong of seat 0 with ids 48 to
    // 51, where the opponent last threw 51, tile 51 gets the opponent's seat and the rest get seat
    // 0. In the other kinds claimedId stays empty and all tiles get seat 0.
    const TileGroupType type = kongTypeOf(static_cast<GangType>(message->ngangtype()));
    const PlayerPtr opponent = seatedPlayer(otherSeat(seat));
    std::optional<int> claimedId;
    if (type == TileGroupType::ExposedKong && opponent && opponent->gameData->lastThrownTile) {
        claimedId = static_cast<int>(opponent->gameData->lastThrownTile->ID());
    }
    // The pao tile follows the same seat rule as the meld and is set before layDown posts, so
    // listeners see both in place.
    currentGame()->setPaoTile(meldTile(message->ntileid(), seat, claimedId));
    const auto meld = std::make_shared<TileGroupInfo>(type, meldTiles(message->pngangtileid(), seat, claimedId), seat);
    layDown(*player, meld, GameEventType::Gang, std::move(completion));
}

// Only stores, with no notification and no completion. The list is replaced as a whole, so a
// message without entries clears what the seat had before.
void PlayingSteps::setPlayTingInfo(const std::shared_ptr<VLReqMahJongCheckTing>& message) {
    const PlayerPtr player = seatedPlayer(message->nseat());
    if (!player) return;
    TingInfos infos;
    for (const auto& entry : message->ascallinfo()) infos.push_back(TingTileInfo::infoWithMessage(entry));
    player->gameData->tingInfos = std::move(infos);
}

void PlayingSteps::setPlayWinInfo(const std::shared_ptr<VLMahJongCallInfoEx>& message) {
    const PlayerPtr player = seatedPlayer(message->nseat());
    if (player) player->gameData->winTiles = winTilesFromMessage(*message);
}

// The declaration includes its discard, so onPlayTakeOutTile must not run for the same tile too.
// The ready state is stored before the drop is posted, which lets listeners of either notification
// rely on it.
void PlayingSteps::onPlayTingTile(const std::shared_ptr<VLAckMahJongCall>& message, Completion completion) {
    const PlayerPtr player = actingPlayer(message->nseat(), completion);
    if (!player) return;
    const TilePtr tile = TileInfo::tileInfoWithID(static_cast<TileId>(message->ntileid()), player->seat);
    player->gameData->hasTing = true;
    player->gameData->tingTile = tile;
    discard(player, tile);
    postChained(NotificationType_DropTile, NotificationType_EventOccur,
                {key::kPlayerSeat(player->seat), key::kTile(tile), key::kEventType(GameEventType::Ting)},
                std::move(completion));
}

void PlayingSteps::onPlayTingInfo(const PlayerPtr& player, const std::shared_ptr<VLAckMahJongCallInfo>& message,
                                  Completion completion) {
    if (!actingPlayer(player ? player->seat : kNoSeat, completion)) return;
    const PlayerPtr other = currentGame()->anotherPlayer(player);
    // Hand and shown groups are replaced in one call, so they cannot come from different moments.
    // Without a message or another player the replacement is skipped, but the notification still
    // goes out.
    if (message && other) {
        other->gameData->replaceTiles(tilesWithIDs(message->pnhandtileid(), other->seat),
                                      tileGroupsFromStoneGroups(message->asshowgroup(), other->seat));
    }
    postNotification(NotificationType_Ting, {key::kPlayerSeat(player->seat)}, std::move(completion));
}

void PlayingSteps::onPlayDouble(int seat, int value, Completion completion) {
    const PlayerPtr player = actingPlayer(seat, completion);
    if (!player) return;
    // The count grows with each call while the value is overwritten: doubles with values 2 and
    // then 4 leave a count of 2 and a value of 4. Running the step twice for one double would
    // count it twice.
    ++player->gameData->doubleCount;
    player->gameData->doubleValue = value;
    postChained(NotificationType_EventOccur, NotificationType_Double,
                {key::kEventType(GameEventType::Double), key::kPlayerSeat(seat)}, std::move(completion));
}

// Needs no round in play. Only a change for the local player is posted; for the opponent the flag
// is stored silently, and an unknown name changes nothing. The completion is passed on in all
// three cases.
void PlayingSteps::onPlayTrush(const std::string& roleName, bool on, Completion completion) {
    if (roleName == localPlayer()->roleName) {
        localPlayer()->gameData->inTrustMode = on;
        const auto type = on ? NotificationType_EnterTrustMode : NotificationType_LeftTrustMode;
        return postNotification(type, {}, std::move(completion));
    }
    const PlayerPtr opponent = opponentPlayer();
    if (opponent && roleName == opponent->roleName) opponent->gameData->inTrustMode = on;
    callFunctionAsync(std::move(completion));
}

void PlayingSteps::onNewMissionReceived(const std::string& missionName, Completion completion) {
    sharedTaskManager()->onNewMissionReceived(missionName);
    postNotification(NotificationType_NewMissionReceived, {}, std::move(completion));
}

void PlayingSteps::onMessionCompleted(const PlayerPtr& player, Completion completion) {
    const auto mission = sharedTaskManager()->activeMission();
    if (!mission || !player) return callFunctionAsync(std::move(completion));
    // Both fields are set before posting. A resumed round announces the completion again only if
    // it finds the two together.
    mission->completedBy = player;
    mission->completed = true;
    postNotification(NotificationType_MissionCompleted, {key::kPlayerSeat(player->seat)}, std::move(completion));
}

void PlayingSteps::onRoundFinish(const GameResultPtr& result, Completion completion) {
    const auto game = currentGame();
    if (!game) return;
    game->setLastGameResult(result);
    // The raised count is what makes the next onRoundBegin skip the banker's dice.
    game->increasePlayCount();
    // A round without a winner has no win to show and finishes at once. The result itself must not
    // be null.
    if (!result->winner) return onRoundFinish(std::move(completion));

    PlayerInfo& winner = *result->winner;
    winner.updateTitles(result->fanIds);
    const auto event = isWinOnTheDeal(winner) ? GameEventType::WinOnDeal : GameEventType::Win;
    // The player may leave while the win is shown, and even sit at another table by its end.
    const auto finish = [game, completion = std::move(completion)] {
        // If the game has changed, the completion is dropped as well, and the new table's playing
        // flag stays untouched.
        if (game == currentGame()) onRoundFinish(completion);
    };
    postNotification(NotificationType_EventOccur, {key::kEventType(event), key::kPlayerSeat(winner.seat)}, finish,
                     OnStageSwitch::Keep);
}

// Both callers have made sure of a current game. The flag is cleared before the post, so a playing
// step that arrives while the finish is shown does nothing.
void PlayingSteps::onRoundFinish(Completion completion) {
    gameContext().setIsPlaying(false);
    currentGame()->setBreakPlay(false);
    postNotification(NotificationType_RoundFinish, {}, std::move(completion), OnStageSwitch::Keep);
}

}  // namespace Mahjong
