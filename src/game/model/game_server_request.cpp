/*
 * Builds an offer from a server message and trims it to what the player can do. The possible melds
 * are worked out first, and operations without any then lose their bits.
 */
#include "game/model/game_server_request.h"

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/model/game_context.h"

namespace Mahjong {

using enum ServerRequestType;

OfferPtr GameServerRequest::requestFromMessage(std::shared_ptr<VLReqMahJongRequest> message) {
    auto offer = std::make_shared<GameServerRequest>();
    offer->initWithMessage(std::move(message));
    return offer;
}

void GameServerRequest::initWithMessage(std::shared_ptr<VLReqMahJongRequest> offer) {
    message = std::move(offer);
    player = seatedPlayer(message->nseat());
    // Leaves the mask empty. A player found here also proves that there is a table, so
    // currentGame() can be dereferenced below.
    if (!player) return;
    requestType = static_cast<unsigned>(message->nrequesttype());

    const PlayerPtr discarder = currentGame()->lastThrownTilePlayer();
    // Only a tile thrown by the other player can be claimed; after the player's own discard the
    // melds are sought with null.
    findMelds(discarder && !discarder->isSamePlayer(player) ? discarder->gameData->lastThrownTile : nullptr);

    const PlayerGameData& data = *player->gameData;
    // These checks must follow findMelds(), since the groups are empty until it fills them.
    if (chiGroups.empty()) clearRequestType(Chi);
    if (pengGroups.empty()) clearRequestType(Peng);
    if (gangGroups.empty()) clearRequestType(Gang);
    if (!data.canTing()) clearRequestType(Ting);
    if (data.hasTing) clearRequestType(Chi | Peng | Gang | Ting);
    // Trust mode withdraws every operation, though the groups already found stay in the offer.
    if (data.inTrustMode) requestType = 0;
}

void GameServerRequest::findMelds(const TilePtr& discard) {
    const Tiles& hand = player->gameData->handTiles;
    if (checkRequestType(Chi)) chiGroups = checkChi(hand, discard);
    if (checkRequestType(Peng)) pengGroups = checkPeng(hand, discard);
    if (!checkRequestType(Gang)) return;

    // An offer that includes a discard looks for kongs within the player's own tiles, concealed
    // ones first and then additions to melds already laid down. Otherwise the kong has to use the
    // discard.
    if (checkRequestType(Discard)) {
        gangGroups = checkAnGang(hand);
        for (TileGroupPtr& kong : checkBuGang(hand, player->gameData->takeDownGroups)) {
            gangGroups.push_back(std::move(kong));
        }
    } else {
        gangGroups = checkGang(hand, discard);
    }
}

}  // namespace Mahjong
