#pragma once

#include <string>

#include "game/controller/parameters.h"
#include "game/model/game_result_info.h"

class VLAckMahJongCall;
class VLAckMahJongCallInfo;
class VLMahJongCallInfoEx;
class VLReqMahJongCheckTing;
class VLReqMahJongChi;
class VLReqMahJongGang;
class VLReqMahJongPeng;

namespace Mahjong {

/// The steps of a round, shared by online and offline play so that the table cannot tell the two apart.
///
/// A step changes the model, then posts; its completion runs when the screens have shown the change. A step of a
/// round that is over does nothing and drops its completion. A step for an empty seat only completes.
class GamePlayingCommonStageController {
public:
    /// Shows the banker, the dice and the deal, all of which are in the model already.
    static void onRoundBegin(Completion completion);
    /// Shows a round that was rebuilt in the model after an interruption.
    static void BreakPlayBegin(Completion completion);

    static void onPlayActive(int seat, Completion completion);
    static void onPlayTakeTile(int seat, int tileId, bool takenFromBegin, Completion completion);
    static void onPlayTakeOutTile(const PlayerPtr& player, const TilePtr& tile, Completion completion);
    static void onPlayChiTile(const std::shared_ptr<VLReqMahJongChi>& message, Completion completion);
    static void onPlayPangTile(const std::shared_ptr<VLReqMahJongPeng>& message, Completion completion);
    /// The replacement tile is a draw of its own.
    static void onPlayGangTile(const std::shared_ptr<VLReqMahJongGang>& message, Completion completion);

    /// Stores the discards that would leave a seat's hand ready.
    static void setPlayTingInfo(const std::shared_ptr<VLReqMahJongCheckTing>& message);
    /// Stores the tiles that a seat's ready hand waits on.
    static void setPlayWinInfo(const std::shared_ptr<VLMahJongCallInfoEx>& message);
    /// Declares a ready hand with its discard.
    static void onPlayTingTile(const std::shared_ptr<VLAckMahJongCall>& message, Completion completion);
    /// Shows `player` the other hand. A null message leaves that hand as the model has it.
    static void onPlayTingInfo(const PlayerPtr& player, const std::shared_ptr<VLAckMahJongCallInfo>& message,
                               Completion completion);

    static void onPlayDouble(int seat, int value, Completion completion);
    /// Trust mode begins or ends for the player of that role name.
    static void onPlayTrush(const std::string& roleName, bool on, Completion completion);

    static void onNewMissionReceived(const std::string& missionName, Completion completion);
    static void onMessionCompleted(const PlayerPtr& player, Completion completion);

    /// The completion survives a stage switch.
    static void onRoundFinish(const GameResultPtr& result, Completion completion);

private:
    static void castDiceForBanker(Completion completion);
    static void playerBecameBanker(Completion completion);
    static void showBankerFlag(Completion completion);
    static void castDiceForDispatch(Completion completion);
    static void dispatchTiles(Completion completion);
    static void onBreakPlayBegin(Completion completion);
    static void afterBreakPlayBegin(Completion completion);
    static void onRoundFinish(Completion completion);
};

using PlayingSteps = GamePlayingCommonStageController;

}  // namespace Mahjong
