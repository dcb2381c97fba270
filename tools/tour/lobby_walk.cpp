#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "framework/ui/scene.h"
#include "game/controller/parameter_keys.h"
#include "game/globals.h"
#include "support/online_player/online_player.h"
#include "support/recording_shell/recording_shell.h"
#include "tour.h"

namespace {

using namespace Mahjong;
using support::OnlinePlayer;

constexpr int kHighestChannel = 3;

void shootAtRest(tour::Tour& tour, const std::string& name) {
    tour.run(1.5f);
    tour.shoot(name);
}

/// Pictures the dialog that is opening, and closes it.
bool shootDialog(tour::Tour& tour, const std::string& name) {
    shootAtRest(tour, name);
    return tour.tap("delayclose");
}

/// Gives every page another of the states that a page can be in.
void varyChannels(support::Packet& packet) {
    // Works on packets on their way out and lets all but the channel list pass unchanged. The list
    // must hold at least three channels, since indexes 0 to 2 are edited, and the packet is built
    // anew because its body is already serialized.
    VLMJAckMobileCanEnterChannel list;
    if (packet.messageId != LobbyCommand::kChannelListAck || !parsePacketBody(packet, list)) return;
    list.mutable_mobilechannellist(0)->set_canjoin(false);
    list.mutable_mobilechannellist(0)->set_ncannotjoinreason(2);
    list.mutable_mobilechannellist(1)->set_nwinneedminfan(0);
    list.mutable_mobilechannellist(2)->set_carrycoin(1'234'567);
    list.mutable_mobilechannellist(2)->set_nwinneedminfan(16);
    packet = Quillmere::Network::makePacket(packet.messageId, &list);
}

}  // namespace

TOUR_WALK(lobby) {
    OnlinePlayer player(tour);
    // Set before logIn, since the reply goes out during the login.
    player.servers.platform.loginReply.set_mahjongactive(1);
    REQUIRE(player.logIn() && tour.tap("enterLobby") && tour.waitForText("房间已更新"));
    tour.run(0.5f);
    tour.shoot("arriving");
    REQUIRE(player.waitForLobby());
    shootAtRest(tour, "channels");
    REQUIRE(tour.tap("baoXiang"));
    tour.run(4);
    tour.shoot("box-counting-down");
    player.touchChannel(kHighestChannel);
    REQUIRE(shootDialog(tour, "channel-too-high"));
    REQUIRE(tour.tap("shopping") && shootDialog(tour, "recharge"));
    REQUIRE(tour.tap("avatar") && shootDialog(tour, "player-card"));
    REQUIRE(tour.tap("adv") && shootDialog(tour, "activity"));

    // Coins, channels and the packet hook are all changed before sayCoins, and the 4 seconds leave
    // time for the news to reach the screen.
    player.servers.wallet.setCoins(9'876'543'210);
    player.servers.lobby.channels.back() = {799, "周末大奖赛", 1'500'000, 120'000'000};
    player.servers.lobby.beforeSending = varyChannels;
    player.servers.lobby.sayCoins();
    tour.run(4);
    tour.shoot("other-channels");
}

TOUR_WALK(lobbyCoinNotices) {
    OnlinePlayer player(tour);
    support::LobbyServer& lobby = player.servers.lobby;
    // With no coins the notice opens by itself on entering, so the first shootDialog needs no tap.
    player.servers.wallet.setCoins(0);
    REQUIRE(player.enterLobby() && shootDialog(tour, "short-of-coins"));
    for (const auto& [code, name] : {std::pair{2, "claim-refused"}, {3, "claim-not-due"}}) {
        VLAckHelpBox refusal;
        refusal.set_nresult(code);
        // The handler outlives this pass of the loop, so it holds a copy of refusal; lobby belongs
        // to player and may be held by reference.
        lobby.onPacket(LobbyCommand::kHelpBox,
                       [&lobby, refusal](const auto&, const auto&) { lobby.say(LobbyCommand::kHelpBoxAck, refusal); });
        REQUIRE(tour.tap("baoXiang") && shootDialog(tour, name));
    }

    support::RecordingShell phone(tour.shell());
    phone.answer("isVBCard", 1);
    REQUIRE(tour.tap("quickgame") && shootDialog(tour, "phone-bill"));
    REQUIRE(tour.tap("getmoney") && shootDialog(tour, "recharge-by-phone-bill"));
    // Changed only after the phone bill pictures, because the same quickgame button then leads to
    // another dialog.
    appPayType = payType::kKavo;
    REQUIRE(tour.tap("quickgame") && shootDialog(tour, "carrier-edition"));
}

TOUR_WALK(platformNotices) {
    OnlinePlayer player(tour);
    REQUIRE(player.logIn() && tour.tap("notice"));
    shootAtRest(tour, "messages");
    REQUIRE(tour.tap("announcementUnSel") && shootDialog(tour, "announcements"));
    // No edition has the invitation switched on at present.
    REQUIRE(Quillmere::Scene::currentScene()->showDialog("zarloNotice") && shootDialog(tour, "invitation"));
}

TOUR_WALK(onlineTable) {
    OnlinePlayer player(tour);
    support::Standins& servers = player.servers;
    // Longer than the 1.5 seconds that shootAtRest waits, so the search is still going on in the
    // picture.
    servers.lobby.matchingSeconds = 3;
    REQUIRE(player.enterLobby() && tour.tap("quickgame") && tour.waitForScene(sceneName::kGamePlay));
    shootAtRest(tour, "looking-for-an-opponent");
    REQUIRE(tour.waitForText(support::GameServer::kHouseName));
    tour.run(0.5f);
    tour.shoot("matched");
    // The hand 123456789 EE RR already waits for E or R. The seats draw in turn from the last
    // list: 1m is thrown at once, 9m after the reconnection, and the R completes RRR.
    REQUIRE(player.startRound({"123456789 EE RR", "SSS WWW NNN GGG B", "1 5 9 2 R"}));
    tour.shoot("first-turn");
    REQUIRE(player.discard("1m"));

    servers.game.cutConnection();
    REQUIRE(tour.waitForText("没有打完"));
    shootAtRest(tour, "cut-off");

    // Again longer than 1.5 seconds, so the resumed table is pictured before the opponent moves.
    servers.game.thinkingSeconds = 3;
    REQUIRE(player.logInAsInNewRun() && tour.tap("quickgame") && tour.waitForScene(sceneName::kGamePlay));
    shootAtRest(tour, "resumed");
    // Trust mode has to end first, or the walk could not choose the discard itself.
    REQUIRE(tour.tap("exitTrustMode") && player.waitForTurn() && player.discard("9m") && player.playToResult());
    tour.run(3);
    tour.shoot("won");
    REQUIRE(tour.tap("double"));
    tour.run(0.5f);
    tour.shoot("doubling-proposed");
    tour.run(3);
    tour.shoot("doubling-agreed");
    // The doubled round has begun once no dialog is left and the turn has come round again.
    REQUIRE(tour.runUntil([&] { return tour.dialogName().empty(); }) && player.waitForTurn());
    tour.shoot("doubled-round");
    // Only the lobby's connection is cut here, whereas the cut earlier in the walk was the game
    // server's.
    servers.lobby.cutConnection();
    shootAtRest(tour, "lobby-lost");
}
