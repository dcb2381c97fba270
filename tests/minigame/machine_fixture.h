#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "engine/missing.h"
#include "game/controller/director.h"
#include "game/model/game_context.h"
#include "kit/network/packet.h"
#include "kit/text/string_buffer.h"
#include "support/machine/machine_player.h"

namespace Mahjong {

using namespace ZarloCommand;
using support::MiniGameServer;
namespace zarlo = support::zarlo;

/// The whole game, with a player who is about to enter the mini-game.
class MachineTest : public ::testing::Test {
protected:
    static constexpr Coins kCoins = support::MachinePlayer::kCoins;
    static constexpr Coins kStake = support::MachinePlayer::kStake;
    /// What the pay table's least line wins.
    static constexpr Coins kWin = 2 * kStake;

    void TearDown() override { EXPECT_EQ(engine::missingResources(), std::vector<std::string>()); }

    /// The reels come to rest with this many coins, on the screen and on the server alike.
    void expectRestWith(Coins coins) {
        ASSERT_TRUE(player.waitForRest());
        EXPECT_EQ(player.controls().coins(), coins);
        EXPECT_EQ(player.servers.wallet.coins(), coins);
        EXPECT_EQ(game.soundsLooping(), std::vector<std::string>());
    }

    void expectBackHome(float seconds = support::Game::kPatienceSeconds) {
        ASSERT_TRUE(game.waitForScene("homePage", seconds));
        EXPECT_EQ(sharedGameDirector()->currentStageName(), "lobby");
        EXPECT_FALSE(server.isPlayerConnected());
        EXPECT_EQ(game.soundsLooping(), std::vector<std::string>());
    }

    /// One message box tells why, and nothing else is left to keep the player's touches away.
    void expectSentHomeWith(const std::string& message, float seconds = support::Game::kPatienceSeconds) {
        expectBackHome(seconds);
        EXPECT_TRUE(game.showsText(message));
        ASSERT_TRUE(game.tap("shellYes"));
        EXPECT_FALSE(game.waitForNode("messageBox", 1));
        EXPECT_TRUE(game.runUntil([this] { return !game.find("waitingIndicator"); }, 5));
    }

    /// The layout's numbers of the symbols on the reels.
    std::vector<int> symbolsOnShow() const {
        const std::string prefix = "zarloCoinsGame/symbol";
        std::vector<int> symbols;
        for (const std::string& frame : game.frames()) {
            if (frame.starts_with(prefix)) symbols.push_back(std::stoi(frame.substr(prefix.size())));
        }
        return symbols;
    }

    /// Also those that stand outside the window.
    std::ptrdiff_t countSprites(std::string_view frame) const {
        return std::ranges::count(game.visible<engine::Sprite>(), frame, &engine::Sprite::frameName);
    }

    /// Changes every answer of the server under this id before it is sent.
    template <class Message, class Change>
    void rewriteAnswers(std::uint32_t messageId, Change change) {
        server.beforeSending = [messageId, change](support::Packet& packet) {
            if (packet.messageId != messageId) return;
            Message answer;
            Quillmere::Network::parsePacketBody(packet, answer);
            change(answer);
            packet = Quillmere::Network::makePacket(messageId, &answer);
        };
    }

    /// Holds the server's next answer under this id back, for `sendHeldAnswer`.
    void holdAnswer(std::uint32_t messageId) {
        server.beforeSending = [this, messageId](support::Packet& packet) {
            if (packet.messageId != messageId) return;
            held_ = std::exchange(packet, {});
            heldFor_ = server.peers().back();
        };
    }

    /// On the connection that it would have gone on.
    void sendHeldAnswer() {
        server.beforeSending = nullptr;
        server.send(heldFor_, held_);
    }

    support::Game game;
    support::MachinePlayer player{game};
    MiniGameServer& server = player.servers.miniGame;

private:
    support::Packet held_;
    support::PeerPtr heldFor_;
};

}  // namespace Mahjong
