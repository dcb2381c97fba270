#pragma once

#include <cstdint>
#include <initializer_list>

namespace rules {

/// The scoring patterns by id. The ids 24, 72 and 87 to 91 are unused.
enum class Fan {
    BigFourWinds = 2,
    BigThreeDragons = 3,
    NineGates = 4,
    FourKongs = 5,
    SevenShiftedPairs = 6,
    MillionStones = 7,
    LittleFourWinds = 8,
    LittleThreeDragons = 9,
    AllHonours = 10,
    FourConcealedPungs = 11,
    TwinDragons = 12,
    QuadrupleChow = 13,
    FourShiftedPungs = 14,
    FourShiftedChows = 15,
    ThreeKongs = 16,
    TerminalsAndHonours = 17,
    SevenPairs = 18,
    FullFlush = 19,
    TripleChow = 20,
    ThreeShiftedPungs = 21,
    PureStraight = 22,
    ThreeShiftedChows = 23,
    ThreeConcealedPungs = 25,
    ThreeWindPungs = 26,
    LastTileDraw = 27,
    LastTileClaim = 28,
    ReplacementWin = 29,
    RobbingTheKong = 30,
    AllPungs = 31,
    HalfFlush = 32,
    MeldedHand = 33,
    TwoConcealedKongs = 34,
    TwoDragonPungs = 35,
    OutsideHand = 36,
    FullyConcealed = 37,
    TwoMeldedKongs = 38,
    LastCopy = 39,
    DragonPung = 40,
    ConcealedHand = 41,
    TileHog = 42,
    TwoConcealedPungs = 43,
    ConcealedKong = 44,
    AllSimples = 45,
    DoubleChow = 46,
    ShortStraight = 47,
    TerminalChows = 48,
    TerminalPung = 49,
    MeldedKong = 50,
    FourWindsAndFortune = 51,
    HeavenlyHand = 52,
    EarthlyHand = 53,
    HumanHand = 54,
    WildKong = 55,
    HeavenlyReady = 56,
    NoWilds = 57,
    Reach = 58,
    Pair258 = 59,
    FourFlowers = 60,
    FourSeasons = 61,
    TerminalPair = 62,
    EdgeWait = 63,
    ClosedWait = 64,
    SingleWait = 65,
    SupremePairs = 66,
    GrandLuxuryPairs = 67,
    LuxuryPairs = 68,
    SelfDrawn = 69,
    CatchingTheFive = 70,
    AddedKong = 71,
    UpperFour = 73,
    LowerFour = 74,
    PrevailingWind = 75,
    SeatWind = 76,
    AllChows = 77,
    DeclaredReady = 78,
    Double1 = 79,
    Double2 = 80,
    Double3 = 81,
    Double4 = 82,
    Double5 = 83,
    Double6 = 84,
    Double7 = 85,
    Double8 = 86,
};

/// A fan's index in the fan table and in a verdict's hits; the screens know a fan by this number.
constexpr int entryOf(Fan fan) {
    return static_cast<int>(fan) - static_cast<int>(Fan::BigFourWinds);
}

/// The fans that an honour pung earns of its own, and that keep it from counting again as a terminal pung.
inline constexpr Fan kHonourPungFans[] = {Fan::DragonPung, Fan::PrevailingWind, Fan::SeatWind};

/// A set of fans that can be built at compile time.
class FanSet {
public:
    constexpr FanSet() = default;
    constexpr FanSet(std::initializer_list<Fan> fans) {
        for (Fan fan : fans) add(fan);
    }

    constexpr void add(Fan fan) { words_[entryOf(fan) / kWordBits] |= std::uint64_t{1} << entryOf(fan) % kWordBits; }
    constexpr void add(const FanSet& other) {
        words_[0] |= other.words_[0];
        words_[1] |= other.words_[1];
    }
    constexpr bool has(Fan fan) const {
        return (words_[entryOf(fan) / kWordBits] >> entryOf(fan) % kWordBits & 1) != 0;
    }
    constexpr bool overlaps(const FanSet& other) const {
        return ((words_[0] & other.words_[0]) | (words_[1] & other.words_[1])) != 0;
    }

private:
    static constexpr int kWordBits = 64;
    std::uint64_t words_[2] = {};
};

}  // namespace rules
