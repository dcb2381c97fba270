/*
 * Builds missions from JSON text, activates them and feeds them single notifications, so that a
 * condition is judged without a running game. The helpers for melds and doublings change the
 * seat's data first and notify afterwards, so that both agree when the mission looks at them. The
 * outcome is read from the return value of processNotification or from the completed flag. The
 * last test goes through TaskManager, which picks, restarts and drops the active mission.
 */
#include "framework/config/config_files_manager.h"
#include "game/seated_test.h"

namespace Mahjong {
namespace {

using enum TileGroupType;

class MissionTest : public SeatedTest {
public:
    static std::shared_ptr<Mission> activated(const std::string& event, const std::string& condition,
                                              const std::string& parameters) {
        // The parameters are spliced in as the inside of a JSON object: callers pass bare "key":
        // value pairs, and an empty string gives {}. The three closing braces end the parameters,
        // the condition and the mission.
        auto mission = missionFromConfig(treeOf(R"({"name": "m", "title": "t", "event": ")" + event +
                                                R"(", "condition": {"name": ")" + condition + R"(", "parameters": {)" +
                                                parameters + "}}}"));
        mission->active();
        return mission;
    }

    static bool layDown(Mission& mission, int seat, const TileGroupPtr& group) {
        data(seat).takeDownGroups = {group};
        return mission.processNotification(NotificationType_TakeDownGroup,
                                           {key::kPlayerSeat(seat), key::kTileGroup(group)});
    }

    static bool doubleUp(Mission& mission, int seat) {
        ++data(seat).doubleCount;
        return mission.processNotification(NotificationType_Double, {key::kPlayerSeat(seat)});
    }

    static bool ting(Mission& mission, int seat) {
        return mission.processNotification(NotificationType_EventOccur,
                                           {key::kPlayerSeat(seat), key::kEventType(GameEventType::Ting)});
    }
};

TEST_F(MissionTest, EveryShippedMissionCanBeMet) {
    const auto& entries = Quillmere::configFile("missions");
    // Adding or removing a shipped mission means changing this number too.
    EXPECT_EQ(entries.size(), 12);
    for (const auto& entry : entries) {
        const auto mission = missionFromConfig(entry);
        ASSERT_TRUE(mission);
        mission->active();
        ASSERT_TRUE(mission->condition) << mission->name;
        const Parameters& shown = mission->condition->informations();
        // All entries share seat 0, so the doublings and melds of the previous mission must not
        // count for this one.
        data(0).clean();
        // The shown parameters tell how to meet the mission: with a face, one meld of that face
        // and kind; without one, the shown number of doublings and then a declared ready hand.
        if (const TilePtr face = key::kInfoTile.in(shown)) {
            EXPECT_TRUE(isKnownFace(face->ID())) << mission->name;
            layDown(*mission, 0, meld(key::kInfoTileGroupType.in(shown), idsOf({face}), 1));
        } else {
            for (int count = 0; count < key::kInfoCount.in(shown); ++count) doubleUp(*mission, 0);
            ting(*mission, 0);
        }
        EXPECT_TRUE(mission->completed) << mission->name;
    }
}

TEST_F(MissionTest, AMeldCountsByItsKindItsFaceAndWhoGaveTheTile) {
    struct Case {
        const char* event;
        int configuredType;
        TileGroupPtr group;
        bool met;
    };
    // Card 64 is 0x40, which 0x41 matches and 0x51 does not. The first two rows differ just in the
    // last argument of meld, 1 against the configured "Int" of 1 and then 0. In the fifth row the
    // triplet fits the configured type 2, but the event is the one for a chow.
    const Case cases[] = {
        {"GAME_GROUP_CHI", 1, meld(Sequence, {0x41}, 1), true},
        {"GAME_GROUP_CHI", 1, meld(Sequence, {0x41}, 0), false},
        {"GAME_GROUP_PENG", 2, meld(Triplet, {0x51}), false},
        {"GAME_GROUP_PENG", 3, meld(Triplet, {0x41}), false},
        {"GAME_GROUP_CHI", 2, meld(Triplet, {0x41}), false},
        {"GAME_GROUP_GANG", 4, meld(ConcealedKong, {0x41}), true},
        {"GAME_GROUP_GANG", 12, meld(AddedKong, {0x41}), true},
        {"GAME_GROUP_GANG", 8, meld(ConcealedKong, {0x41}), false},
    };
    for (const Case& each : cases) {
        const std::string type = std::to_string(each.configuredType);
        const auto mission =
            activated(each.event, "GAME_CARD_GROUP", R"("Card": 64, "Int": 1, "CardGroupType": )" + type);
        EXPECT_EQ(layDown(*mission, 0, each.group), each.met) << "case " << &each - cases;
    }
}

TEST_F(MissionTest, TheOpponentCanMeetAMissionOnlyOffline) {
    for (const GameModeType mode : {GameModeType_Online, GameModeType_SinglePlayer}) {
        setCurrentGameModeType(mode);
        const bool offline = mode == GameModeType_SinglePlayer;
        EXPECT_EQ(ting(*activated("GAME_TING", "GAME_CARD_TING", ""), 1), offline);
        // The seat is not cleared between the modes, so the offline pass raises the count that the
        // online pass left.
        EXPECT_EQ(doubleUp(*activated("GAME_DOUBLE", "GAME_DOUBLE_COUNTER", R"("NumberCompare": 2)"), 1), offline);
    }
}

TEST_F(MissionTest, AMissionThatCannotBeJudgedStaysUnmet) {
    EXPECT_FALSE(doubleUp(*activated("GAME_DOUBLE", "NO_SUCH_CONDITION", ""), 0));
    // The comparison 2 is accepted in the test above; 6 is not, and the mission then stays unmet
    // however the count stands.
    EXPECT_FALSE(doubleUp(*activated("GAME_DOUBLE", "GAME_DOUBLE_COUNTER", R"("NumberCompare": 6)"), 0));
}

TEST_F(MissionTest, TheRegistrySkipsBadEntriesAndRestartsAMissionGivenAgain) {
    TaskManager registry;
    EXPECT_FALSE(registry.initWithConfig(treeOf(R"([{"name": "m", "title": "no condition", "event": "GAME_TING"}])")));
    EXPECT_EQ(registry.randomMission(), "");

    // Both entries are named "m", so the random choice can give just one name, and the title shows
    // that the first entry is kept.
    ASSERT_TRUE(registry.initWithConfig(treeOf(R"([
        {"name": "m", "title": "first", "event": "GAME_TING", "condition": {"name": "GAME_CARD_TING"}},
        {"name": "m", "title": "second", "event": "GAME_TING", "condition": {"name": "GAME_CARD_TING"}}])")));
    registry.onNewMissionReceived(registry.randomMission());
    EXPECT_EQ(registry.activeMission()->title, "first");
    EXPECT_TRUE(ting(*registry.activeMission(), 0));

    // The mission was completed just above; receiving it again must reset both its own flag and
    // the state inside its condition.
    registry.onNewMissionReceived("m");
    EXPECT_FALSE(registry.activeMission()->completed || registry.activeMission()->condition->isMet());
    // An unknown name also drops the mission that was active.
    registry.onNewMissionReceived("unknown");
    EXPECT_FALSE(registry.activeMission());
}

}  // namespace
}  // namespace Mahjong
