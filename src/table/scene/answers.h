#pragma once

#include "game/controller/controller.h"
#include "game/controller/parameter_keys.h"

// The local player's answers to the current offer.
namespace Mahjong {

/// A win or a pass.
inline void answerOffer(ServerRequestType answer) {
    postGameRequest(RequestType_AnswerRequest, {key::kRequestType(answer)});
}

/// A discard, plain or declaring ting.
inline void answerOffer(ServerRequestType answer, const TilePtr& tile) {
    postGameRequest(RequestType_AnswerRequest, {key::kRequestType(answer), key::kAnswerTile(tile)});
}

/// A chi, peng or gang.
inline void answerOffer(ServerRequestType answer, const TileGroupPtr& meld) {
    postGameRequest(RequestType_AnswerRequest, {key::kRequestType(answer), key::kAnswerGroup(meld)});
}

}  // namespace Mahjong
