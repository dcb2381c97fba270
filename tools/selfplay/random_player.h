#pragma once

#include <random>

#include "game/model/game_server_request.h"

namespace selfplay {

/// The local seat: it answers at random, but mostly keeps its useful tiles, so that many rounds reach a win.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : random_(seed) {}

    /// Posts an answer that the offer allows.
    void answer(const Mahjong::GameServerRequest& offer);
    /// Posts any answer, whether or not there is an offer that allows it.
    void meddle();

    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(std::size_t odds) { return below(odds) == 0; }

private:
    bool claim(const Mahjong::GameServerRequest& offer);
    Mahjong::TilePtr chooseDiscard();

    std::mt19937 random_;
};

}  // namespace selfplay
