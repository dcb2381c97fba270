#pragma once

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "support/standins/referee/referee.h"
#include "support/standins/session_server.h"
#include "support/standins/wallet.h"

namespace support {

/// A stand-in for the game server, with one table at which the house plays against the client. It deals and referees
/// whole rounds. While the player is not connected, the round waits.
class GameServer : public SessionServer {
public:
    static constexpr int kTableNumber = 12;
    static constexpr int kDiscardSeconds = 20;
    static constexpr int kWaitSeconds = 10;
    static constexpr int kMissionMultiple = 2;
    static constexpr Mahjong::Coins kHouseCoins = 80000;
    static constexpr const char* kHouseName = "听雨轩";

    explicit GameServer(Wallet wallet);

    // For the lobby.
    void openTable(int channelId, Mahjong::Coins scorePerFan);
    /// Tells the player where to sit, and against whom.
    VLTellUserStartGame invitation() const;
    int channelId() const { return channelId_; }
    bool hasUnfinishedRound() const { return referee_ && !referee_->isOver(); }
    /// The player is back in the lobby. A round that was cut short stays to be resumed.
    void onPlayerReturned();

    // For tests.
    void cutConnection() override;
    void reportHouseLeaving() { reportLeaving(houseSeat()); }
    void sendPlayerAway() { reportLeaving(playerSeat); }
    void sendSmile(int seat, int smileId);
    /// The round in play or just over; null before the first deal.
    const Referee* round() const { return referee_.get(); }
    int roundsFinished() const { return roundsFinished_; }
    /// The answers that the open offer did not allow.
    int refusedAnswers() const { return refusedAnswers_; }
    int houseSeat() const { return Mahjong::otherSeat(playerSeat); }

    /// Takes effect at the next table.
    int playerSeat = 0;
    /// Serves for one round.
    std::optional<FixedDeal> nextDeal;
    std::mt19937 random;
    /// Switched off, the server falls silent after the deal, and a script goes on with `say`.
    bool referees = true;
    /// Every round's mission; empty for none.
    std::string mission = "ting";
    float thinkingSeconds = 0.8f;
    bool houseProposesDoubling = false;
    bool houseAcceptsDoubling = true;

private:
    void hearArrivals();
    void hearAnswers();
    void hearTableTalk();

    void deal();
    void beginPlay();
    void resume(const PeerPtr& peer);
    void answer(int offerId, const Move& move);
    void setTrusted(bool trusted);
    void advance();
    void settle();
    void negotiateDoubling(int multiple);
    void concludeDoubling(int multiple);
    void reportLeaving(int leavingSeat);
    void sayCoins();
    Mahjong::Coins coinsAt(int seat) const { return seat == playerSeat ? wallet_.coins() : houseCoins_; }
    /// Runs the action later, unless anything else has moved the table on by then.
    void unlessOvertaken(float seconds, std::function<void()> action);

    Wallet wallet_;
    Mahjong::Coins houseCoins_ = kHouseCoins;
    std::string roleName_;
    int channelId_ = 0;
    Stakes stakes_;
    Mahjong::Dices dices_;
    int missionCompletedBy_ = Mahjong::kNoSeat;
    std::optional<int> lastWinner_;
    std::unique_ptr<Referee> referee_;
    bool trusted_ = false;
    /// The player's table shows the round, so that it may go on.
    bool attended_ = false;
    bool wasCut_ = false;
    int moment_ = 0;
    int roundsFinished_ = 0;
    int refusedAnswers_ = 0;
};

}  // namespace support
