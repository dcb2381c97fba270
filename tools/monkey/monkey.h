#pragma once

#include <random>
#include <string>
#include <vector>

#include "support/game/game.h"

namespace support {
struct Standins;
}

namespace monkey {

/// Does something at random, mostly to live buttons and tiles.
class Monkey {
public:
    Monkey(support::Game& game, unsigned seed) : game_(game), random_(seed) {}

    /// One gesture and a short pause; answers what it was. Concentrating, it stays with the round.
    std::string act(bool concentrate);
    /// Has some of the servers, or all, hang up; answers what it was.
    std::string cutConnection(support::Standins& servers);

    bool isOneIn(std::size_t count) { return below(count) == 0; }

private:
    // Each answers what it did; nothing when it found nothing to do.
    std::string tapButton();
    std::string tapHandTile();
    std::string tapSprite();
    std::string tapAnywhere();
    std::string drag();
    std::string pressBack();
    std::string type();

    std::string tap(engine::Point point, const std::string& what);
    engine::Point anywhere();
    /// The same on every standard library, unlike the distributions.
    std::size_t below(std::size_t count) { return random_() % count; }

    support::Game& game_;
    std::mt19937 random_;
    bool concentrating_ = false;
};

}  // namespace monkey
