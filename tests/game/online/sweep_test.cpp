// One eventful visit to a table, played again and again with something going wrong at each of its packets in turn.

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "engine/clock.h"
#include "game/online/online_client.h"

namespace Mahjong {
namespace {

using Packets = std::vector<support::Packet>;

/// A visit in which the n-th packet that the servers say passes through `interfere`.
class Visit : public OnlineClient {
public:
    Visit(support::Harness& harness, unsigned seed) : OnlineClient(harness) {
        // The clock seeds the luck of the house.
        engine::Clock::setWall(support::Harness::kStartTime);
        // The servers and the player's choices share one seed, so a second visit repeats the first
        // packet by packet until something interferes.
        servers.game.random.seed(seed);
        servers.game.houseProposesDoubling = true;
        // Both servers share the hook, so packets are numbered in one sequence across the lobby
        // and the table.
        servers.game.beforeSending = servers.lobby.beforeSending = [this](support::Packet& packet) {
            // Before the push, the size of `said` is the index of the packet at hand, counted from
            // 0. Interfering first means that `said` records the packet as altered.
            if (interfere && said.size() == target) interfere(packet);
            said.push_back(packet);
        };
        playAtRandom(seed);
    }

    /// Goes as far as it can: each request is made once the one before has had its effect, if any.
    void play() {
        // Outcomes are not checked, since a disturbed visit may stop anywhere along the way. The
        // channel goes along with each request, though sitDown() passes it to
        // RequestType_EnterChannel alone.
        for (const RequestType request : {RequestType_Login, RequestType_RefreshChannelList, RequestType_EnterChannel,
                                          RequestType_StartGame, RequestType_GetReady}) {
            postGameRequest(request, {key::kChannelId(kChannel)});
            settle();
        }
    }

    /// Runs until nothing has been said or shown for a while.
    void settle() {
        constexpr int kQuietFrames = 12;
        // Compares the activity before and after a stretch of frames. With activity 1, then 3,
        // then 3 again, the tests are 0 != 1, 1 != 3 and 3 != 3, so it steps twice and stops.
        for (std::size_t seen = 0; std::exchange(seen, activity()) != activity();) harness_.step(kQuietFrames);
    }

    Packets said;
    std::size_t target = 0;
    // Left empty, the visit runs undisturbed, which is how the reference packets are gathered.
    std::function<void(support::Packet&)> interfere;

private:
    // The added 1 keeps this above the initial 0 in settle(), so that the frames run at least
    // once.
    std::size_t activity() const { return 1 + said.size() + screen->shown.size(); }
};

// Holds the seed and the packets of one undisturbed visit. An index into `undisturbed` serves as a
// later visit's target, which works because the same seed brings the same packets up to that
// point.
class SweepTest : public GameTest {
public:
    /// Finds a short round in which nearly everything happens.
    void SetUp() override {
        constexpr unsigned kSeedsToTry = 1000;
        constexpr std::size_t kShortVisit = 90;
        const auto occurs = [&](std::uint32_t id) { return indexOf(id) < undisturbed.size(); };
        for (seed = 0; seed < kSeedsToTry; ++seed) {
            Visit visit(harness, seed);
            visit.play();
            undisturbed = visit.said;
            // A sweep replays the visit for each packet it disturbs, so its cost grows roughly
            // with the square of this length.
            if (undisturbed.size() > kShortVisit) continue;
            using namespace GameCommand;
            // Returning here leaves `seed` and `undisturbed` describing the round that was found.
            if (std::ranges::all_of(std::array{kChi, kPeng, kGang, kCallInfo, kDouble, kResult}, occurs)) return;
        }
        // A fatal failure in SetUp() keeps googletest from running the test body.
        FAIL() << "no round was eventful enough";
    }

    // Gives the first packet with this id, or the size of `undisturbed` if there is none; SetUp()
    // relies on the latter to tell that an id is missing.
    std::size_t indexOf(std::uint32_t id) const {
        return std::ranges::find(undisturbed, id, &support::Packet::messageId) - undisturbed.begin();
    }

    std::string describe(std::size_t index) const {
        // The index is written before std::hex takes effect, so it stays decimal while the id is
        // hexadecimal.
        return (testing::Message() << "packet " << index << ", id " << std::hex << undisturbed[index].messageId)
            .GetString();
    }

    void sweepReplacing(const std::function<Packets(std::size_t index)>& replacementsFor);

    unsigned seed = 0;
    Packets undisturbed;
};

TEST_F(SweepTest, ACutAtAnyPacketEndsInTheLobbyAndResumesToTheServersTable) {
    int resumed = 0;
    // Packets before the first kRoomInfo are not cut. HasFailure() stops the sweep after a visit
    // with a non-fatal failure, which would otherwise be repeated for the packets that follow.
    for (std::size_t index = indexOf(GameCommand::kRoomInfo); index < undisturbed.size() && !HasFailure(); ++index) {
        SCOPED_TRACE(describe(index));
        Visit visit(harness, seed);
        support::GameServer& game = visit.servers.game;
        visit.target = index;
        visit.interfere = [&](support::Packet&) { game.cutConnection(); };
        visit.play();
        // A drop during the result is reported when the player continues.
        if (visit.screen->count(NotificationType_LostConnection) == 0) postGameRequest(RequestType_StartGame);
        visit.settle();
        ASSERT_EQ(visit.screen->count(NotificationType_LostConnection), 1);
        ASSERT_TRUE(visit.leave());
        ASSERT_EQ(visit.stage(), "lobby");
        ASSERT_FALSE(currentGame() || gameContext().isPlaying());
        // Some cuts leave the server without a round to go on with; those visits end in the lobby.
        if (!game.hasUnfinishedRound()) continue;

        ASSERT_TRUE(visit.resume());
        // Compared while the seat is still in trust mode, before the player takes over and changes
        // the table.
        visit.expectSameTableAsServer();
        EXPECT_EQ(currentGame()->getRemainderTileNum(), std::ssize(game.round()->table().wall));
        EXPECT_EQ(currentGame()->getGangPaiCount(), game.round()->table().drawnFromEnd);

        // The random player hooked up by the constructor plays the rest of the round.
        ASSERT_TRUE(visit.ask(RequestType_LeaveTrushMode, NotificationType_ShowResult));
        visit.expectSameTableAsServer();
        EXPECT_EQ(game.refusedAnswers(), 0);
        ++resumed;
    }
    RecordProperty("resumed", resumed);
    // Guards against a sweep that hardly resumes: of 80 packets, at least 41 cuts must lead to a
    // resumed round.
    EXPECT_GT(resumed, std::ssize(undisturbed) / 2);
}

/// What the screens rely on: seats that exist, tiles that have a picture, and no more of them than there is room for.
void expectShowable(const Screen& screen) {
    const auto isShowable = [](const TilePtr& tile) { return tile->isHidden() || isKnownFace(tile->ID()); };
    for (const Screen::Shown& shown : screen.shown) {
        const int seat = key::kPlayerSeat.in(shown.parameters);
        EXPECT_TRUE(isSeat(seat) || seat == kNoSeat) << NotificationType_Desc[shown.type];
        if (const TilePtr tile = key::kTile.in(shown.parameters)) {
            EXPECT_PRED1(isShowable, tile);
        }
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // A seat may be empty, for instance when a disturbed visit never got as far as a table.
        if (!seatedPlayer(seat)) continue;
        const PlayerGameData& data = *seatedPlayer(seat)->gameData;
        EXPECT_LE(data.handTiles.size(), kFullHandSize);
        EXPECT_LE(data.takeDownGroups.size(), kMaxMelds);
        EXPECT_TRUE(std::ranges::all_of(data.handTiles, isShowable));
        for (const TileGroupPtr& meld : data.takeDownGroups) {
            // A lower bound, because a Gang has one tile more than the other melds.
            EXPECT_GE(meld->tiles().size(), kMeldSize);
            EXPECT_TRUE(std::ranges::all_of(meld->tiles(), isShowable));
        }
    }
}

void expectNoHeldPacket() {
    for (const char* name : {connectionName::kLobby, connectionName::kGame}) {
        const auto connection = Client::controller().connectionByName(name);
        // A connection that does not exist passes, as it has nothing to hold.
        EXPECT_TRUE(!connection || connection->responsable()) << name << " holds a packet for ever";
    }
}

// Plays one fresh visit for each replacement of each packet. After a non-fatal failure the
// remaining replacements of the same packet still run, and the next packet is not begun.
void SweepTest::sweepReplacing(const std::function<Packets(std::size_t index)>& replacementsFor) {
    int visits = 0;
    for (std::size_t index = 0; index < undisturbed.size() && !HasFailure(); ++index) {
        for (const support::Packet& replacement : replacementsFor(index)) {
            SCOPED_TRACE(describe(index) + " replaced by " + testing::PrintToString(replacement.body));
            Visit visit(harness, seed);
            visit.target = index;
            // Overwrites the whole packet, its message id included, so another kind of message can
            // take its place.
            visit.interfere = [&](support::Packet& packet) { packet = replacement; };
            visit.play();
            // If the server waits for an answer to what never arrived, the turn's clock hands the seat over to it.
            postGameRequest(RequestType_EnterTrushMode);
            visit.settle();

            expectShowable(*visit.screen);
            expectNoHeldPacket();
            ASSERT_TRUE(visit.leave());
            EXPECT_EQ(visit.stage(), "lobby");
            ++visits;
        }
    }
    RecordProperty("visits", visits);
    // Shows that replacements were really made: 80 packets need at least 81 visits.
    EXPECT_GT(visits, std::ssize(undisturbed));
}

TEST_F(SweepTest, AnyPacketMayBeEmptyOrTruncated) {
    sweepReplacing([&](std::size_t index) {
        const support::Packet& packet = undisturbed[index];
        Packets shorter;
        // A body of 10 bytes is cut to 0, 5 and 9. For an empty body the last length wraps round
        // to the largest size_t, which substr() limits to what is there, so the body stays empty.
        for (const std::size_t length : {std::size_t{0}, packet.body.size() / 2, packet.body.size() - 1}) {
            shorter.push_back({packet.messageId, 0, packet.body.substr(0, length)});
        }
        return shorter;
    });
}

TEST_F(SweepTest, AnyPacketMayComeOutOfOrder) {
    sweepReplacing([&](std::size_t index) {
        const auto at = [&](std::size_t other) { return undisturbed[other % undisturbed.size()]; };
        // The next packet, the one before and one half a visit away. Of 80 packets, index 0 gets
        // 1, 79 and 40. Adding the size before subtracting 1 keeps the unsigned index from
        // wrapping below zero.
        return Packets{at(index + 1), at(index + undisturbed.size() - 1), at(index + undisturbed.size() / 2)};
    });
}

/// The body with every number under one field, or under any field if that is 0, set to `value`. Nothing if the body
/// is no message, as a text seldom is.
std::optional<std::string> withNumbers(const std::string& body, std::uint32_t field, std::int64_t value) {
    // A protobuf tag is the field number times 8 plus the wire type: tag 18 is field 2 with type
    // 2.
    constexpr std::uint32_t kWireTypes = 8;
    constexpr std::uint32_t kNumber = 0;
    constexpr std::uint32_t kNested = 2;
    std::string changed;
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    google::protobuf::io::StringOutputStream stream(&changed);
    google::protobuf::io::CodedOutputStream out(&stream);
    // ReadTag() returns 0 at the end of the input, so an empty body gives an empty string and not
    // nullopt.
    while (const std::uint32_t tag = in.ReadTag()) {
        const bool isHit = field == 0 || tag / kWireTypes == field;
        std::uint64_t number = 0;
        std::string nested;
        // For a number this is the value itself, for a nested field its length in bytes. Other
        // wire types are turned down in the last branch.
        if (!in.ReadVarint64(&number)) return std::nullopt;
        out.WriteTag(tag);
        if (tag % kWireTypes == kNumber) {
            out.WriteVarint64(isHit ? value : number);
        } else if (tag % kWireTypes == kNested && in.ReadString(&nested, number)) {
            // Field 0 makes the inner call change the numbers at all depths below. A nested text
            // that cannot be read as a message is kept as it was.
            if (isHit) nested = withNumbers(nested, 0, value).value_or(nested);
            // The length is taken after the change, since numbers vary in size: 5 takes one byte,
            // -1 takes ten.
            out.WriteVarint64(nested.size());
            out.WriteString(nested);
        } else {
            return std::nullopt;
        }
    }
    // Gives back the buffer space that was reserved but not used; until then `changed` may be
    // longer than what was written.
    out.Trim();
    return changed;
}

class OutOfRangeTest : public SweepTest, public testing::WithParamInterface<int> {};

TEST_P(OutOfRangeTest, AnyFieldOfAnyPacketMayHoldIt) {
    constexpr std::uint32_t kHighestField = 22;
    sweepReplacing([&](std::size_t index) {
        const support::Packet& packet = undisturbed[index];
        Packets variants;
        for (std::uint32_t field = 1; field <= kHighestField; ++field) {
            // value() throws if the body holds anything but numbers and length-prefixed fields, so
            // a packet that cannot be altered does not go unnoticed.
            const std::string body = withNumbers(packet.body, field, GetParam()).value();
            // A field that is absent, or already holds the value, leaves the body as it was and is
            // not worth a visit.
            if (body != packet.body) variants.push_back({packet.messageId, 0, body});
        }
        return variants;
    });
}

TEST_P(OutOfRangeTest, AnyFieldOfAResumedRoundMayHoldIt) {
    constexpr std::uint32_t kHighestField = 27;
    int resumed = 0;
    for (std::uint32_t field = 1; field <= kHighestField && !HasFailure(); ++field) {
        SCOPED_TRACE("field " + std::to_string(field));
        Visit visit(harness, seed);
        support::GameServer& game = visit.servers.game;
        // Cuts at the same packet for each field, so the same unfinished round is resumed every
        // time.
        visit.target = indexOf(GameCommand::kCallInfo);
        visit.interfere = [&](support::Packet&) { game.cutConnection(); };
        visit.play();
        ASSERT_TRUE(visit.leave());

        // Takes the place of the visit's own hook on the game server, so from here on its packets
        // are neither recorded nor interfered with.
        game.beforeSending = [&](support::Packet& packet) {
            VLDulpAckEnterChannelBreakPlay answer;
            if (packet.messageId != GameCommand::kBreakPlayAck || !answer.ParseFromString(packet.body)) return;
            VLMahJongBreakPlayInfo& round = *answer.mutable_vlbreakinfo();
            // Alters the round's fields alone and leaves the answer around them intact, so the
            // client gets as far as reading the round.
            ASSERT_TRUE(round.ParseFromString(withNumbers(round.SerializeAsString(), field, GetParam()).value()));
            packet.body = answer.SerializeAsString();
        };
        ASSERT_TRUE(visit.ask(RequestType_BreakPlay, NotificationType_BreakPlay));
        const bool isResumed = visit.screen->last(NotificationType_BreakPlay, key::kErrorCode) == errorCode::kResumed;
        if (isResumed) postGameRequest(RequestType_StartGame);
        visit.settle();

        // Both outcomes are allowed, but they must agree with the stage: a refused round stays in
        // the lobby and an accepted one leaves it.
        EXPECT_EQ(visit.stage() != "lobby", isResumed);
        expectShowable(*visit.screen);
        expectNoHeldPacket();
        EXPECT_TRUE(std::ranges::none_of(localPlayer()->gameData->heldTiles, &TileInfo::isHidden));
        resumed += isResumed;
    }
    // Both outcomes must occur: of the 27 fields, between 1 and 26 may still resume.
    EXPECT_THAT(resumed, testing::AllOf(testing::Gt(0), testing::Lt(kHighestField)));
}

INSTANTIATE_TEST_SUITE_P(Sweep, OutOfRangeTest,
                         testing::Values(std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()));

}  // namespace
}  // namespace Mahjong
