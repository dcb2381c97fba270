#pragma once

#include <gmock/gmock.h>

#include "engine/missing.h"
#include "game/globals.h"
#include "support/table/table_player.h"
#include "support/table_views/table_views.h"
#include "table/tiles/game_play_tiles_layer.h"
#include "table/tiles/table_model.h"

namespace Mahjong {

/// The real game, with a player who acts by touches alone.
class RoundsTest : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
        EXPECT_THAT(takeCompletionFaults(), testing::IsEmpty());
    }

    GamePlayTilesLayer& table() const { return *game.find<GamePlayTilesLayer>(); }
    PlayerGameData& mine() const { return *localPlayer()->gameData; }

    /// Whether the step went through and left the table showing what the model holds.
    testing::AssertionResult shown(bool stepSucceeded) const {
        if (!stepSucceeded) return testing::AssertionFailure() << "the step did not go through";
        const std::string fault = support::differenceFromModel(table()) + support::misplacedTile(table());
        return fault.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << fault;
    }

    /// Takes every claim on offer, so that shuffled rounds are full of melds, and checks the table at every turn.
    void playGreedilyToResult() {
        while (game.dialogName() != "gameResult") {
            if (game.dialogName() == "waitingForDouble") {
                ASSERT_TRUE(player.waitForTurn());
                continue;
            }
            ASSERT_TRUE(shown(true));
            constexpr const char* kWanted[] = {"0", "gang", "peng", "chi"};
            const auto* wanted =
                std::ranges::find_if(kWanted, [&](const char* tag) { return game.button(tag) != nullptr; });
            ASSERT_TRUE(wanted == std::end(kWanted) ? player.playTurn() : player.press(*wanted));
        }
        EXPECT_EQ(support::misplacedTile(table()), "");
        for (const TileObjectPtr& tile : table().hand(Side::Top)->tiles()) EXPECT_TRUE(tile->face().isVisible());
    }

    /// Some results go on by themselves, and some ask more than once.
    bool goOnToNextRound() {
        for (int page = 0; page < 10 && game.dialogName() == "gameResult"; ++page) game.tap("continue");
        return game.dialogName() != "gameResult" && player.waitForTurn();
    }

    support::Game game;
    support::TablePlayer player{game};
};

}  // namespace Mahjong
