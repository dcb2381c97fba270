#pragma once

#include "game/model/types.h"

class VLReqMahJongRequest;

namespace Mahjong {

/// An offer of operations to one player, cut down to those that the player's tiles allow.
class GameServerRequest {
public:
    static std::shared_ptr<GameServerRequest> requestFromMessage(std::shared_ptr<VLReqMahJongRequest> message);

    /// Whether the offer holds any of these operations.
    bool checkRequestType(ServerRequestType bits) const { return (requestType & static_cast<unsigned>(bits)) != 0; }
    void enableRequestType(ServerRequestType bits) { requestType |= static_cast<unsigned>(bits); }
    void clearRequestType(ServerRequestType bits) { requestType &= ~static_cast<unsigned>(bits); }

    std::shared_ptr<VLReqMahJongRequest> message;
    TileGroups chiGroups;
    TileGroups pengGroups;
    TileGroups gangGroups;
    /// Null, with an empty mask, when nobody sits on the seat that the message names.
    PlayerPtr player;
    /// A mask of ServerRequestType.
    unsigned requestType = 0;

private:
    void initWithMessage(std::shared_ptr<VLReqMahJongRequest> offer);
    void findMelds(const TilePtr& discard);
};

using OfferPtr = std::shared_ptr<GameServerRequest>;

/// Everything that a player may decline on their own turn.
inline constexpr ServerRequestType kAllButDiscard = ServerRequestType::Chi | ServerRequestType::Peng |
                                                    ServerRequestType::Gang | ServerRequestType::Ting |
                                                    ServerRequestType::Win;

}  // namespace Mahjong
