/*
 * Answers the client's lobby requests and leads it to the game server's table. Entering a room
 * opens that table at the channel's stakes, and after a pause the client gets the invitation to
 * it; an interrupted round is found again through the same invitation. The lobby keeps no record
 * of rounds but asks the GameServer it refers to, which therefore has to outlive it. Balances are
 * read from the wallet whenever a reply is built.
 */
#include "support/standins/lobby_server.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "framework/bridge/shell_text.h"
#include "game/controller/parameter_keys.h"

namespace support {
namespace {

namespace Command = Mahjong::LobbyCommand;
namespace errorCode = Mahjong::errorCode;

constexpr int kRefused = 1;
constexpr int kNoSuchRoom = 3;
constexpr int kRoomDoesNotSuit = 4;
constexpr int kTooFewCoins = 1;
constexpr int kLevel = 4;
constexpr int kFirstThreeTitles = 0b111;
constexpr int kGamesPlayed = 36;
constexpr int kBestFans = 64;

}  // namespace

LobbyServer::LobbyServer(Wallet wallet, GameServer& game)
    : channels{{kFirstChannel, "体验场", 10, 0},
               {kFirstChannel + 1, "初级场", 50, 5'000},
               {kFirstChannel + 2, "中级场", 200, 30'000},
               {kFirstChannel + 3, "高级场", 1'000, 200'000}},
      wallet_(wallet),
      game_(game) {
    loginReply.set_nhastitles(kFirstThreeTitles);
    loginReply.set_ngamenum(kGamesPlayed);
    loginReply.set_nmaxhufans(kBestFans);

    on<ReqLogin>(Command::kLogin, [this](const PeerPtr& peer, const ReqLogin& request) {
        adopt(peer);
        logIn(request);
    });
    hear<VLMJReqMobileCanEnterChannel>(Command::kChannelList, [this](const auto&) { listChannels(); });
    hear<VLReqEnterRoom>(Command::kEnterRoom, [this](const auto& request) { enterRoom(request.roomid()); });
    hear<VLReqBreakPlay>(Command::kBreakPlay, [this](const auto&) { findInterruptedGame(); });
    hear<VLReqHelpBox>(Command::kHelpBox, [this](const auto&) { openBox(); });
    hear<VLReqQueryFreeChargeInfo>(Command::kFreeChargeInfo, [this](const auto&) { describeBox(); });
    hear<VLReqReturn>(Command::kReturn, [this](const auto& request) {
        // Calls off a match that is still being looked for, since its timer compares the visit it
        // began with.
        ++visit_;
        game_.onPlayerReturned();
        say(Command::kReturnAck, request);
    });
}

void LobbyServer::logIn(const ReqLogin& request) {
    AckLogin reply;
    // An absent result reads as 1, so success has to be said.
    reply.set_result(game_.hasUnfinishedRound() ? errorCode::kLoginCanResume : errorCode::kSuccess);
    reply.set_rolename(request.rolename());
    // Merging copies only the fields that are set in loginReply, so these override the result and
    // name above. The coins are set afterwards and cannot be overridden.
    reply.MergeFrom(loginReply);
    reply.set_ncoins(wallet_.coins());
    say(Command::kLoginAck, reply);
}

void LobbyServer::listChannels() {
    VLMJAckMobileCanEnterChannel reply;
    for (const Channel& channel : channels) {
        VLMJMobileChannelInfo& entry = *reply.add_mobilechannellist();
        entry.set_channelid(channel.id);
        entry.set_channelname(Quillmere::convertStringFromUTF8ToGB2312(channel.name));
        // The entry has already been added, so the types count from 1 in the order of the
        // channels.
        entry.set_channeltype(reply.mobilechannellist_size());
        entry.set_channelmonyetype(channel.scorePerFan);
        entry.set_nwinneedminfan(1);
        entry.set_minjoinmonye(channel.minCoins);
        // Having exactly the minimum is enough: 5,000 coins open the first two default channels
        // and leave the other two closed.
        entry.set_canjoin(wallet_.coins() >= channel.minCoins);
        if (!entry.canjoin()) entry.set_ncannotjoinreason(kTooFewCoins);
    }
    say(Command::kChannelListAck, reply);
}

VLAckEnterRoom LobbyServer::admission(int channelId) const {
    VLAckEnterRoom reply;
    // Starts out as success; callers overwrite the result when they refuse.
    reply.set_result(errorCode::kSuccess);
    reply.set_roomid(channelId);
    reply.set_nmoney(wallet_.coins());
    return reply;
}

void LobbyServer::enterRoom(int channelId) {
    VLAckEnterRoom reply = admission(channelId);
    const auto channel = std::ranges::find(channels, channelId, &Channel::id);
    // A refusal returns before the table or visit_ is touched. The unknown channel has to be
    // tested first, as there is no minimum to read from it.
    if (channel == channels.end() || wallet_.coins() < channel->minCoins) {
        reply.set_result(channel == channels.end() ? kNoSuchRoom : kRoomDoesNotSuit);
        return say(Command::kEnterRoomAck, reply);
    }
    // Opening the table drops any round left on it, so the invitation sent later describes a fresh
    // one.
    game_.openTable(channelId, channel->scorePerFan);
    say(Command::kEnterRoomAck, reply);
    // Entering twice in quick succession leads to one invitation: the second entry raises visit_
    // and the first timer finds it changed.
    after(matchingSeconds, [this, visit = ++visit_] {
        if (visit == visit_) say(Command::kStartGame, game_.invitation());
    });
}

void LobbyServer::findInterruptedGame() {
    VLAckBreakPlay reply;
    *reply.mutable_enterroom() = admission(game_.channelId());
    *reply.mutable_teluserstartgame() = game_.invitation();
    // A refusal differs only in its result; the room and the invitation are filled in regardless.
    if (!game_.hasUnfinishedRound()) reply.mutable_enterroom()->set_result(kRefused);
    say(Command::kBreakPlayAck, reply);
}

void LobbyServer::openBox() {
    VLAckHelpBox reply;
    reply.set_nresult(boxesLeft > 0 ? errorCode::kSuccess : kRefused);
    if (boxesLeft > 0) {
        --boxesLeft;
        secondsToNextBox = kSecondsBetweenBoxes;
        // The wait is not counted down: it reads 300 until the timer sets it to 0.
        after(kSecondsBetweenBoxes, [this] { secondsToNextBox = 0; });
        wallet_.setCoins(wallet_.coins() + kBoxCoins);
        // This is the amount in the box, not the new balance.
        reply.set_nmoney(kBoxCoins);
        reply.set_nlevel(kLevel);
    }
    say(Command::kHelpBoxAck, reply);
}

void LobbyServer::describeBox() {
    VLAckQueryFreeChargeInfo reply;
    reply.set_nintervaltime(secondsToNextBox);
    // The number already opened: with one of three left it is 2.
    reply.set_nfreechargecnt(kBoxesPerDay - boxesLeft);
    reply.set_nleftcount(boxesLeft);
    say(Command::kFreeChargeInfoAck, reply);
}

void LobbyServer::sayCoins() {
    VLUserCoins message;
    message.set_ncoins(wallet_.coins());
    message.set_nlevel(kLevel);
    say(Command::kUserCoins, message);
}

}  // namespace support
