#pragma once

#include <map>
#include <string>

#include "support/game/game.h"

namespace tour {

/// The game as one walk has it: not yet launched, in a process and with a data folder of its own.
class Tour : public support::Game {
public:
    Tour(std::string picturePrefix, int scale) : picturePrefix_(std::move(picturePrefix)), scale_(scale) {}

    /// Writes the screen to <walk>-<number>-<name>.png.
    void shoot(const std::string& name);
    void shootAfter(float seconds, const std::string& name) {
        run(seconds);
        shoot(name);
    }
    /// Fails the walk, with a picture of where it stood. Use `REQUIRE`.
    void fail(const std::string& reason);

    int screens() const { return screens_; }
    bool hasFailed() const { return failed_; }

private:
    std::string picturePrefix_;
    int scale_;
    int screens_ = 0;
    bool failed_ = false;
};

using Walk = void (*)(Tour&);

/// By name.
std::map<std::string, Walk>& walks();

}  // namespace tour

/// Defines a walk, whose body has the game as `tour`: TOUR_WALK(home) { REQUIRE(tour.launchToHomePage()); ... }
#define TOUR_WALK(name)                                                                                    \
    static void name##Walk(::tour::Tour&);                                                                 \
    [[maybe_unused]] static const bool name##IsListed = ::tour::walks().emplace(#name, name##Walk).second; \
    static void name##Walk(::tour::Tour& tour)

/// Fails the walk and returns from the function unless the condition holds.
#define REQUIRE(...)                                                                                       \
    do {                                                                                                   \
        if (!(__VA_ARGS__)) return tour.fail(__FILE__ ":" + std::to_string(__LINE__) + ": " #__VA_ARGS__); \
    } while (false)
