/*
 * Runs a complete offline game in a temporary folder and lets a test make the local player's moves
 * one at a time. A round starts from a fixed deal, and a move hands in an answer and then runs the
 * game until the player's next turn or a failure. Notifications are collected in heard, which a
 * test clears when it cares just about what follows.
 */
#pragma once

#include <algorithm>
#include <optional>

#include <gmock/gmock.h>

#include "game/offline/single_game_stage.h"
#include "game/offline/tile_kinds.h"
#include "support/hands/hands.h"
#include "support/offline/fixed_deal.h"
#include "support/offline/offline_game.h"

namespace Mahjong {

/// An offline game without missions, and the local player's moves in it.
class OfflineTable : public testing::Test {
protected:
    /// Waits for the blank dragon, claims nothing and, at the lowest level, discards whatever it draws.
    static constexpr char kIdleOpponent[] = "SSS WWW NNN GGG B";

    OfflineTable() { launch(); }

    void launch() {
        // emplace destroys a previous game before it builds the next, so two never run side by
        // side. The folder and heard carry over.
        game.emplace(dataFolder.path());
        support::fixMission("");
        game->listen([this](unsigned type, const Parameters& parameters) { heard.emplace_back(type, parameters); });
        EXPECT_TRUE(game->openLobby());
    }

    // A failed ASSERT leaves just this helper, not the test that called it; the same goes for
    // answer and doubleUp.
    void play(const support::Deal& deal, int room = 1) {
        support::fixNextDeal(deal);
        ASSERT_TRUE(game->enterRoom(room) && game->startRound() && game->awaitTurn());
    }

    bool offered(ServerRequestType type) const { return game->offer() && game->offer()->checkRequestType(type); }

    void answer(ServerRequestType type, Parameters choice = {}) {
        ASSERT_TRUE(type == ServerRequestType::Pass || offered(type));
        game->answer(type, std::move(choice));
        ASSERT_TRUE(game->awaitTurn());
    }

    void doubleUp() {
        postGameRequest(RequestType_Double);
        ASSERT_TRUE(game->awaitTurn());
    }

    static TilePtr held(const char* tile) {
        const auto found = std::ranges::find(own().handTiles, support::kindOf(tile), tileKindForAI);
        // Compares faces, so the first copy in the hand is taken; null if there is none.
        return found == own().handTiles.end() ? nullptr : *found;
    }

    /// Declines whatever else is offered first.
    void discard(const char* tile) {
        while (game->offer() && !offered(ServerRequestType::Discard)) answer(ServerRequestType::Pass);
        answer(ServerRequestType::Discard, {key::kAnswerTile(tile ? held(tile) : own().lastTakenTile)});
    }
    void discardDrawn() { discard(nullptr); }

    static PlayerGameData& own() { return *localPlayer()->gameData; }
    // Valid only once the round has a result.
    static const GameResultInfo& result() { return *currentGame()->lastGameResult(); }
    static bool scored(rules::Fan fan) { return std::ranges::count(result().fanIds, entryOf(fan)) > 0; }

    std::vector<Parameters> heardOf(NotificationType type) const {
        std::vector<Parameters> found;
        for (const auto& [each, parameters] : heard) {
            if (each == type) found.push_back(parameters);
        }
        return found;
    }

    std::vector<GameEventType> events() const {
        std::vector<GameEventType> found;
        for (const Parameters& each : heardOf(NotificationType_EventOccur)) found.push_back(key::kEventType.in(each));
        return found;
    }

    support::TemporaryFolder dataFolder;
    std::vector<std::pair<unsigned, Parameters>> heard;
    // Declared last so that it is destroyed first, while the folder and the list that its listener
    // fills still exist.
    std::optional<support::OfflineGame> game;
};

}  // namespace Mahjong
