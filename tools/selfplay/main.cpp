// selfplay --rounds N --seed S
//
// Plays offline rounds through the real controller and stages and checks the game after every frame. The signature
// sums up all that happened: a change that keeps the game's behaviour keeps it.

#include <cinttypes>
#include <cstdio>
#include <map>
#include <optional>

#include "engine/clock.h"
#include "engine/user_defaults.h"
#include "framework/config/text_parsing.h"
#include "selfplay/invariants.h"
#include "selfplay/random_player.h"
#include "support/offline/offline_game.h"

namespace selfplay {
namespace {

using namespace Mahjong;

// One time in so many frames, and for the last, rounds.
constexpr int kOddsToWalkOut = 4000;
constexpr int kOddsToMeddle = 100;
constexpr int kOddsToChangeRoom = 10;

/// Longer than any pause of the round.
constexpr int kStallFrames = 200;
/// The clock seeds every shuffle, so each seed gets a stretch of time of its own.
constexpr double kSecondsPerSeed = 1e7;

/// FNV-1a.
class Signature {
public:
    void add(std::int64_t value) { hash_ = (hash_ ^ static_cast<std::uint64_t>(value)) * 0x100000001B3; }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325;
};

class Session {
public:
    explicit Session(unsigned seed) : player_(seed) {
        // In memory: waiting for the disk after each round would take longer than playing it.
        engine::userDefaults().open({});
        game_.ensureProfile();
        engine::Clock::setWall(seed * kSecondsPerSeed);
        game_.listen([this](unsigned type, const Parameters& parameters) { hear(type, parameters); });
    }

    /// Stops at the first violation.
    bool play(int rounds) {
        while (finished() < rounds && violation_.empty()) {
            if (sitDown()) playRound();
            game_.shell.forgetCalls();
        }
        report();
        return violation_.empty();
    }

private:
    int finished() const { return wins_[0] + wins_[1] + draws_; }

    bool require(bool holds, const char* otherwise) { return check(holds ? "" : otherwise); }

    bool check(const std::string& violation) {
        if (violation_.empty()) violation_ = violation;
        return violation_.empty();
    }

    bool sitDown() {
        if (game_.isAtResult() && player_.oneIn(kOddsToChangeRoom)) leave();
        if (!game_.isAtResult()) {
            if (!require(game_.openLobby(), "the rooms did not load")) return false;
            const Channels& rooms = gameContext().channels();
            if (!require(game_.enterRoom(rooms[player_.below(rooms.size())]->id), "the room did not open"))
                return false;
        }
        return require(game_.startRound(), "the round did not start");
    }

    void leave() {
        postGameRequest(RequestType_LeaveGame);
        require(game_.runUntil([this] { return game_.stage() == "singleLobby"; }), "the table was not left");
    }

    void playRound() {
        const Coins coinsBefore = coinsAtTable();
        for (quietFrames_ = 0; game_.round(); game_.step()) {
            if (!check(checkTiles(*game_.round())) || !require(++quietFrames_ < kStallFrames, "the round stalled"))
                return;
            if (player_.oneIn(kOddsToWalkOut)) {
                ++events_["left"];
                return leave();
            }
            if (game_.offer()) player_.answer(*game_.offer());
            if (player_.oneIn(kOddsToMeddle)) player_.meddle();
        }
        if (!require(game_.isAtResult(), "the round ended without a result") || !check(checkCoins(coinsBefore))) return;

        const GameResultInfo& result = *currentGame()->lastGameResult();
        ++(result.winner ? wins_[result.winner->seat] : draws_);
        signature_.add(result.winnerScore);
        for (const int fan : result.fanIds) signature_.add(fan);
        // The player may move on before the result has been shown in full.
        game_.step(player_.below(kResultFrames));
    }

    void hear(unsigned type, const Parameters& parameters) {
        quietFrames_ = 0;
        signature_.add(type);
        signature_.add(key::kPlayerSeat.in(parameters));
        if (const TilePtr tile = key::kTile.in(parameters)) signature_.add(tile->ID());

        const bool playersTurn =
            type == NotificationType_PlayerBecameActive && key::kPlayerSeat.in(parameters) == kOfflinePlayerSeat;
        if (playersTurn) check(checkOpponent(*game_.round()));
        if (type == NotificationType_MissionCompleted) ++events_["mission"];
        if (type == NotificationType_EventOccur)
            ++events_[kEventNames[static_cast<int>(key::kEventType.in(parameters))]];
    }

    void report() const {
        for (const auto& [name, count] : events_) std::printf("%s=%d ", name.c_str(), count);
        std::printf("\n");
        if (!violation_.empty()) std::printf("round %d: %s\n", finished() + 1, violation_.c_str());
        std::printf("rounds=%d wins=%d/%d draws=%d violations=%d signature=%016" PRIx64 "\n", finished(), wins_[0],
                    wins_[1], draws_, violation_.empty() ? 0 : 1, signature_.value());
    }

    static constexpr int kResultFrames = 10;
    /// By GameEventType.
    static constexpr const char* kEventNames[] = {"chi", "peng", "gang", "ting", "win", "winOnDeal", "double"};

    support::OfflineGame game_;
    RandomPlayer player_;
    Signature signature_;
    std::map<std::string, int> events_;
    std::string violation_;
    int wins_[kSeatCount] = {};
    int draws_ = 0;
    int quietFrames_ = 0;
};

}  // namespace
}  // namespace selfplay

int main(int argc, char** argv) {
    std::map<std::string_view, int> options{{"--rounds", 1000}, {"--seed", 1}};
    for (int i = 1; i < argc; i += 2) {
        const auto value = i + 1 < argc ? Quillmere::parseNumber<int>(argv[i + 1]) : std::nullopt;
        if (!value || *value < 0 || !options.contains(argv[i])) {
            std::fprintf(stderr, "usage: selfplay [--rounds N] [--seed S]\n");
            return 2;
        }
        options[argv[i]] = *value;
    }
    return selfplay::Session(static_cast<unsigned>(options["--seed"])).play(options["--rounds"]) ? 0 : 1;
}
