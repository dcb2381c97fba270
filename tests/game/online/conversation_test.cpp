// What the stand-in servers say to the client, and in which order, over a round and a resumed one.

#include "game/online/online_client.h"

namespace Mahjong {
namespace {

using namespace GameCommand;
namespace Lobby = LobbyCommand;

/// A packet of the conversation, as said by the client or by a server.
struct Line {
    // The values are printable characters, so a failure message shows a client line as '>'
    // followed by the message id in hex.
    enum Speaker : char { kClient = '>', kServer = '<' };

    // The line does not keep which server took part. Searches go by speaker and message id alone.
    Speaker speaker;
    support::Packet packet;

    // GoogleTest finds this by argument-dependent lookup when PrintToString prints the vector of
    // lines.
    friend void PrintTo(const Line& line, std::ostream* out) {
        *out << line.speaker << std::hex << line.packet.messageId;
    }
};

// Merges the traffic of both servers into one list. Server packets are added by a hook as they are
// sent, while client packets are fetched from the servers' received lists whenever the list is
// about to grow or be searched.
class ConversationTest : public OnlineTest {
public:
    ConversationTest() {
        for (support::SessionServer* server : std::initializer_list<support::SessionServer*>{&lobby, &game}) {
            // This assignment takes the server's beforeSending slot; a test that sets its own hook
            // there ends the recording of that server's lines.
            server->beforeSending = [this](support::Packet& packet) {
                // The client's packets go in first, so that a question stands before the answer it
                // caused. The other way round, expectInOrder would miss the answer.
                takeDownWhatTheClientSaid();
                lines.push_back({Line::kServer, packet});
            };
        }
    }

    // Each counter tells how many received packets are already in `lines`: with three received and
    // a counter of 2, only index 2 is added. The received lists must not be emptied during a test,
    // or the counter would skip new packets. If both servers have news, the lobby's is added
    // first, whatever the order of arrival.
    void takeDownWhatTheClientSaid() {
        using Taken = std::pair<const support::PacketServer*, std::size_t*>;
        for (auto [server, taken] : {Taken{&lobby, &lobbyTaken_}, Taken{&game, &gameTaken_}}) {
            for (; *taken < server->received().size(); ++*taken) {
                lines.push_back({Line::kClient, server->received()[*taken]});
            }
        }
    }

    /// The lines that follow `from`, in order, each after the one before; keep-alives and other lines may come
    /// between them. Answers where the conversation stands after the last of them.
    std::size_t expectInOrder(std::size_t from, const std::vector<std::pair<Line::Speaker, std::uint32_t>>& expected) {
        // Fetches what the client said after the last server packet, which no hook has recorded
        // yet.
        takeDownWhatTheClientSaid();
        std::size_t at = from;
        for (const auto& [speaker, messageId] : expected) {
            const auto found = std::find_if(
                lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end(),
                [&](const Line& line) { return line.speaker == speaker && line.packet.messageId == messageId; });
            if (found == lines.end()) {
                ADD_FAILURE() << static_cast<char>(speaker) << std::hex << messageId << " is missing after line "
                              << std::dec << at << " of " << testing::PrintToString(lines);
                // The failure does not stop the test. The end of the list is returned, so a search
                // that continues from here cannot match earlier lines.
                return lines.size();
            }
            // Steps past the match, so one line cannot serve two expectations: a match at index 4
            // continues at 5, and two kDrawTile entries need two packets.
            at = static_cast<std::size_t>(found - lines.begin()) + 1;
        }
        return at;
    }

    // `from` may be at most lines.size(), which holds for the values that expectInOrder returns.
    std::ptrdiff_t countSaid(std::size_t from, Line::Speaker speaker, std::uint32_t messageId) {
        takeDownWhatTheClientSaid();
        return std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), [&](const Line& line) {
            return line.speaker == speaker && line.packet.messageId == messageId;
        });
    }

    /// The message of the latest line under the id.
    template <class Message>
    Message heard(std::uint32_t messageId) const {
        // Searches backwards, so after a second login the answer to that one is found. Client
        // packets need no fetching here because only server lines are looked at.
        const auto found = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& line) {
            return line.speaker == Line::kServer && line.packet.messageId == messageId;
        });
        // If nothing is found or the body cannot be parsed, the expectation fails and the caller
        // still gets a message to go on with.
        Message message;
        EXPECT_NE(found, lines.rend()) << std::hex << messageId << " was never said";
        if (found != lines.rend()) {
            EXPECT_TRUE(message.ParseFromString(found->packet.body));
        }
        return message;
    }

    // Grows only at the end, so a position returned by expectInOrder stays valid for later calls.
    std::vector<Line> lines;

private:
    std::size_t lobbyTaken_ = 0;
    std::size_t gameTaken_ = 0;
};

/// Where the lobby's channel numbers begin.
constexpr int kFirstChannelId = 701;
/// Long enough for any server that deals unasked to have done so.
constexpr float kPatienceSeconds = 60;

constexpr auto kClient = Line::kClient;
constexpr auto kServer = Line::kServer;

/// The player declares ready on the tile dealt last, and wins with the second draw.
const support::FixedDeal kReadyThenDrawn{
    .player = "123 456 789 EEE B", .house = "1 2 4 5 7 8 9 E S W N R G", .draws = "N S B"};

TEST_F(ConversationTest, ARoundAndItsResumptionGoAsTheServersPromise) {
    // Read before the round is played, since the login answer must show the balance from before
    // the result.
    const Coins platformCoins = servers.wallet.coins();
    game.nextDeal = kReadyThenDrawn;
    ASSERT_TRUE(sitDown() && postGameRequest(RequestType_GetReady) && awaitOffer());
    // The answer names the tile taken last. The dealt hand 123 456 789 EEE B then lacks a second
    // B, the last tile of the draws.
    answer(ServerRequestType::Ting, {key::kAnswerTile(localPlayer()->gameData->lastTakenTile)});
    ASSERT_TRUE(awaitOffer());
    answer(ServerRequestType::Win);
    ASSERT_TRUE(await(NotificationType_NeedWinnerDouble));

    std::size_t at = expectInOrder(0, {{kClient, Lobby::kLogin},
                                       {kServer, Lobby::kLoginAck},
                                       {kClient, Lobby::kChannelList},
                                       {kServer, Lobby::kChannelListAck},
                                       {kClient, Lobby::kEnterRoom},
                                       {kServer, Lobby::kEnterRoomAck},
                                       {kServer, Lobby::kStartGame},
                                       {kClient, kEnterChannel},
                                       {kServer, kRoomInfo},
                                       {kClient, kContinue},
                                       {kServer, kContinueAck},
                                       {kServer, kPlace},
                                       {kServer, kCastDice},
                                       {kServer, kOpenDoor},
                                       {kClient, kOpenDoorAck},
                                       {kServer, kMissionList},
                                       {kServer, kRequest},
                                       {kClient, kCall},
                                       {kServer, kDrawTile},
                                       {kServer, kDrawTile},
                                       {kServer, kRequest},
                                       {kClient, kWin},
                                       {kServer, kResult},
                                       {kServer, kPlayerCoin}});
    // This has to come before the resumption, when heard() would return the second login's answer.
    const AckLogin login = heard<AckLogin>(Lobby::kLoginAck);
    EXPECT_TRUE(login.has_result() && login.result() == errorCode::kSuccess);
    EXPECT_EQ(login.ncoins(), platformCoins);
    const auto channels = heard<VLMJAckMobileCanEnterChannel>(Lobby::kChannelListAck).mobilechannellist();
    // Channel numbers run without gaps: index 0 is 701, index 1 is 702.
    for (int index = 0; index < channels.size(); ++index)
        EXPECT_EQ(channels[index].channelid(), kFirstChannelId + index);

    // Time passes without a request from the player, and the count starts after the first round's
    // last line, so the door opened for that round is not included.
    harness.run(kPatienceSeconds);
    EXPECT_EQ(countSaid(at, kServer, kOpenDoor), 0) << "a round is dealt only when asked";

    // Each side gets thirteen different tiles, so no hand is near a win and the round is still
    // open when the connection is cut.
    game.nextDeal = support::FixedDeal{.player = "1 2 4 5 7 8 9 E S W N R G", .house = "1 2 4 5 7 8 9 E S W N R G"};
    ASSERT_TRUE(ask(RequestType_StartGame, NotificationType_ServerRequest));
    game.cutConnection();
    ASSERT_TRUE(await(NotificationType_LostConnection) && leave() && resume());
    // Continues from the old position, so the login of the first round cannot pass for the one
    // that resumes.
    at = expectInOrder(at, {{kClient, kContinue},
                            {kServer, kOpenDoor},
                            {kClient, Lobby::kLogin},
                            {kServer, Lobby::kLoginAck},
                            {kClient, Lobby::kBreakPlay},
                            {kServer, Lobby::kBreakPlayAck},
                            {kClient, kBreakPlay},
                            {kServer, kBreakPlayAck},
                            {kClient, kBreakPlayRestored}});
    // The same id as before now yields the latest login answer, whose result tells the client that
    // a round can be resumed.
    EXPECT_EQ(heard<AckLogin>(Lobby::kLoginAck).result(), errorCode::kLoginCanResume);
    const auto resumed = heard<VLDulpAckEnterChannelBreakPlay>(kBreakPlayAck);
    EXPECT_EQ(std::tuple(resumed.nresult(), resumed.vlbreakinfo().ncompleteseat()), std::tuple(1, -1));
    EXPECT_TRUE(localPlayer()->gameData->inTrustMode);
}

}  // namespace
}  // namespace Mahjong
