/*
 * Each constructor builds its whole message at once from its arguments and the current game,
 * player or mission, so a command is a snapshot: later changes to the model do not reach it.
 * Channel and win commands read the current game without a check and need one to exist. Replies to
 * an offer start with answering(), which writes the seat and request ID, and then add their own
 * fields.
 */
#include "game/stages/commands/game_commands.h"

#include "XKit/XyranProtocol/protocol/VLDulpGameProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLGameProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/bridge/shell_text.h"
#include "game/missions/task_manager.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

namespace proto = com::veloran::games::mahjong::player2::game::model::proto;

constexpr int kTrustOn = 2;
constexpr int kTrustOff = 0;
constexpr int kOfferPassed = 1;
constexpr int kOrdinaryCall = 1;
constexpr int kFirstTurnCall = 2;

int wireId(const TilePtr& tile) {
    return static_cast<int>(tile->ID());
}

template <class Message>
Message& answering(Message& message, int seat, int requestId) {
    message.set_nseat(seat);
    message.set_nrequestid(requestId);
    return message;
}

/// Lists a chi or peng; the tile that is not the seat's own is the claimed one.
template <class Message, class Ids>
void listClaim(Message& message, Ids& tileIds, const TileGroupInfo& group) {
    for (const TilePtr& tile : group.tiles()) {
        tileIds.Add(wireId(tile));
        // Relies on nseat being set already. For seat 1 with tiles from seats 1, 0 and 1, all
        // three are listed and the middle one becomes ntileid. If all tiles are the seat's own,
        // ntileid stays unset.
        if (tile->seat() != message.nseat()) message.set_ntileid(wireId(tile));
    }
}

TilePtr addedTile(const PlayerGameData& data, const TileGroupInfo& kong) {
    for (const TilePtr& tile : kong.tiles()) {
        // The added tile matches a triplet but is not itself in it. With copies 1, 2 and 3 in the
        // triplet and 1 to 4 in the kong, the first three are passed over and copy 4 is returned.
        // Without a matching triplet the result is null.
        const TileGroupPtr triplet = data.tripletOf(tile);
        if (triplet && !triplet->containsTileExactly(tile)) return tile;
    }
    return nullptr;
}

}  // namespace

// Finds the one tile that identifies a kong. A concealed kong uses its first tile, an added one
// the tile that joined the seat's own triplet, and an exposed one the other seat's last discard.
// Null means that no such tile or player was found, so callers must check.
TilePtr kongTile(int seat, const TileGroupInfo& kong) {
    if (kong.type() == TileGroupType::ConcealedKong) return kong.tiles().empty() ? nullptr : kong.tiles().front();
    const bool isAdded = kong.type() == TileGroupType::AddedKong;
    const PlayerPtr giver = seatedPlayer(isAdded ? seat : otherSeat(seat));
    if (!giver) return nullptr;
    return isAdded ? addedTile(*giver->gameData, kong) : giver->gameData->lastThrownTile;
}

EnterChannelCommand::EnterChannelCommand() {
    const auto game = currentGame();
    auto& message = makeMessage<proto::VLDulpReqEnterChannel>();
    message.set_strusername(localPlayer()->userName);
    message.set_nickname(localPlayer()->roleName);
    message.set_strguid("{}");
    message.set_roomid(game->channel()->id);
    // The server expects the name in UTF-8 here, but in GB2312 when resuming.
    message.set_roomname(game->channel()->name);
    message.set_btseat(game->seat());
    message.set_iswatcher(0);
    message.set_tableno(game->table());
    message.set_cert("");
    message.set_certs(localPlayer()->certification);
    message.set_taketype(0);
}

BreakPlayCommand::BreakPlayCommand() {
    const auto game = currentGame();
    auto& message = makeMessage<VLDulpReqEnterChannelBreakPlay>();
    // The user name field carries roleName here, as in TrustCommand and ChangeTitleCommand,
    // whereas EnterChannelCommand and CheckTaskCommand send userName.
    message.set_strusername(localPlayer()->roleName);
    message.set_roomid(game->channel()->id);
    message.set_roomname(Quillmere::convertStringFromUTF8ToGB2312(game->channel()->name));
    message.set_btseat(game->seat());
    message.set_tableno(game->table());
}

ContinueCommand::ContinueCommand(int seat) {
    auto& message = makeMessage<VLReqMahJongContinue>();
    message.set_nseat(seat);
    message.set_bwatchable(false);
}

AckOpenDoorCommand::AckOpenDoorCommand(int seat) {
    auto& message = makeMessage<VLAckMahJongOpenDoor>();
    // The result is fixed at 0; only the seat varies.
    message.set_nresult(0);
    message.set_nseat(seat);
}

TrustCommand::TrustCommand(bool on) {
    auto& message = makeMessage<proto::VLReqTrustPlay>();
    message.set_strusername(localPlayer()->roleName);
    message.set_bttype(on ? kTrustOn : kTrustOff);
}

ReqDoubleCommand::ReqDoubleCommand(int seat, DoubleRequestType type, int multiple) {
    auto& message = makeMessage<VLReqMahJongPlayerDouble>();
    message.set_nseat(seat);
    message.set_nmulti(multiple);
    message.set_ndoubletype(static_cast<int>(type));
}

ChangeTitleCommand::ChangeTitleCommand(int titleId) {
    auto& message = makeMessage<VLMahJongPlayerTitle>();
    message.set_strusername(localPlayer()->roleName);
    message.set_nseat(localPlayer()->seat);
    message.set_ntitle(titleId);
}

SmileCommand::SmileCommand(int smileId) {
    auto& message = makeMessage<VLMahJongPlayerSmilie>();
    message.set_nseat(localPlayer()->seat);
    message.set_nsmillieid(smileId);
    message.set_nsmillietype(kPictureSmileType);
}

CheckTaskCommand::CheckTaskCommand() {
    const auto& mission = sharedTaskManager()->activeMission();
    auto& message = makeMessage<VLReqMahJongMissionCheck>();
    message.set_strusername(localPlayer()->userName);
    // Without an active mission the check is still made, with an empty mission name.
    message.set_strmission(mission ? mission->name : "");
    message.set_nseat(localPlayer()->seat);
}

// Declines an offer. The request ID ties the pass to the offer it answers, and the result is
// always kOfferPassed.
AckCancelRequestCommand::AckCancelRequestCommand(int seat, int requestId) {
    auto& message = answering(makeMessage<VLAckMahJongRequest>(), seat, requestId);
    message.set_nresult(kOfferPassed);
    message.set_ngiveuprequesttype(0);
}

ReqThrowTileCommand::ReqThrowTileCommand(int seat, int requestId, TileId tileId) {
    answering(makeMessage<VLReqMahJongDiscardTile>(), seat, requestId).set_ntileid(static_cast<int>(tileId));
}

AckTingCommand::AckTingCommand(int seat, int requestId, TileId discardId) {
    const PlayerPtr player = seatedPlayer(seat);
    auto& message = answering(makeMessage<VLAckMahJongCall>(), seat, requestId);
    message.set_ntileid(static_cast<int>(discardId));
    message.set_bwinself(false);
    message.set_bautogang(true);
    // The first turn is recognised by the seat having thrown nothing yet. A seat without a player
    // counts as an ordinary call.
    message.set_ncalltype(player && player->gameData->thrownTiles.empty() ? kFirstTurnCall : kOrdinaryCall);
    message.set_bhide(false);
}

ReqChiCommand::ReqChiCommand(int seat, int requestId, const TileGroupInfo& group) {
    auto& message = answering(makeMessage<VLReqMahJongChi>(), seat, requestId);
    // The arguments of listClaim depend on the line above: answering() has stored the seat against
    // which it compares each tile's owner.
    listClaim(message, *message.mutable_pnchitileid(), group);
}

ReqPengCommand::ReqPengCommand(int seat, int requestId, const TileGroupInfo& group) {
    auto& message = answering(makeMessage<VLReqMahJongPeng>(), seat, requestId);
    listClaim(message, *message.mutable_pnpengtileid(), group);
}

ReqGangCommand::ReqGangCommand(int seat, int requestId, const TileGroupInfo& group) {
    auto& message = answering(makeMessage<VLReqMahJongGang>(), seat, requestId);
    for (const TilePtr& tile : group.tiles()) message.add_pngangtileid(wireId(tile));
    for (const GangType type : {GangType::Exposed, GangType::Concealed, GangType::Added}) {
        // At most one type gets past this test, and it sets both the kong type and the identifying
        // tile. For a group that is no kong, the message keeps only its seat, request ID and tile
        // list.
        if (kongTypeOf(type) != group.type()) continue;
        message.set_ngangtype(static_cast<int>(type));
        // When kongTile finds nothing, ntileid is left unset and the rest of the message stands.
        if (const TilePtr tile = kongTile(seat, group)) message.set_ntileid(wireId(tile));
    }
}

ReqWinCommand::ReqWinCommand(int seat, int requestId) {
    const auto game = currentGame();
    auto& message = answering(makeMessage<VLReqMahJongWin>(), seat, requestId);
    // The winning tile and the seat it belongs to are sent together, or neither is if the game has
    // no such tile.
    if (const TilePtr tile = game->paoTile()) {
        message.set_ntileid(wireId(tile));
        message.set_npaoseat(tile->seat());
    }
    // The win is not calculated here: the score, groups and hand are copied from the last recorded
    // offer. With no offer on record these fields stay unset.
    if (const OfferPtr offer = game->lastGameServerRequest()) {
        message.set_nresultant(offer->message->nresultant());
        message.set_cngroups(offer->message->cngroups());
        *message.mutable_asgroup() = offer->message->asgroup();
        *message.mutable_ashandtile() = offer->message->ashandtile();
    }
}

}  // namespace Mahjong
