/*
 * Starts a complete game against local servers for each lobby test and gives the tests short ways
 * to wait and to change what the servers say. A test first enters the lobby through the player,
 * then taps in the game and compares the screen with what the servers hold. Each test ends with a
 * check that the engine missed no resource.
 */
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "engine/missing.h"
#include "game/controller/parameter_keys.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"
#include "support/online_player/online_player.h"

namespace Mahjong {

/// The whole game with its stand-in servers, not yet launched.
class LobbyTest : public testing::Test {
protected:
    static constexpr int kFirstChannel = support::LobbyServer::kFirstChannel;
    static constexpr int kClosedSlot = 3;

    void TearDown() override { EXPECT_TRUE(engine::missingResources().empty()); }

    [[nodiscard]] bool waitForWords(std::string_view textKey) { return game.waitForText(xyr::localized(textKey)); }
    [[nodiscard]] bool waitForTable() { return game.waitForScene(sceneName::kGamePlay); }
    int channelAskedFor() const { return lobby.last<VLReqEnterRoom>(LobbyCommand::kEnterRoom).roomid(); }

    /// Lets `change` alter every such answer of the lobby server from now on.
    template <class Message>
    void alterAnswers(std::uint32_t messageId, std::function<void(Message&)> change) {
        // There is one such hook, so a second call replaces the first. Other message types and
        // bodies that cannot be parsed pass unchanged.
        lobby.beforeSending = [=](support::Packet& packet) {
            Message message;
            if (packet.messageId != messageId || !parsePacketBody(packet, message)) return;
            change(message);
            packet = Quillmere::Network::makePacket(messageId, &message);
        };
    }

    support::Game game;
    // Needs the game above to be constructed first; the two references below point into this
    // player.
    support::OnlinePlayer player{game};
    support::Standins& servers = player.servers;
    support::LobbyServer& lobby = servers.lobby;
};

}  // namespace Mahjong
