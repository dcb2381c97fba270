/*
 * Drives the client's login and lobby against loopback servers and checks the packets sent, the
 * notifications shown and the player's profile. A test first arranges the account, the wallet or
 * the lobby's replies, then posts a request and lets time pass until the screen records a
 * notification or the wait runs out. The account supplies the addresses to connect to, so changes
 * to it must precede logIn(). Handlers and hooks set on the lobby stay in force for the rest of a
 * test. The last test needs no connection and checks how a count is read from a response body.
 */
#include "game/online/online_client.h"
#include "game/stages/online/notice_request.h"
#include "kit/common/stored_settings.h"
#include "support/loopback/stepping.h"

namespace Mahjong {
namespace {

using support::kLoopbackHost;
using support::PlatformServer;
using xyr::middleware::CXyrDBQueryCommand;
using xyr::middleware::CXyrDBSaveCommand;

/// A field that promises more bytes than follow.
const std::string kMalformedBody = "\x12\x7F";

class LobbyTest : public OnlineTest {
public:
    // Fills in the address, the port and the coin range, and leaves the other text fields empty.
    static RoomInfo_rule rule(const std::string& address, int port, Coins min, Coins max) {
        return {"", "", address, std::to_string(port), "", min, max};
    }

    // Replaces the body and keeps the message id, so the client still recognises the packet and
    // fails only when it parses the contents.
    void damageAnswers() {
        lobby.beforeSending = [](support::Packet& packet) { packet.body = kMalformedBody; };
    }
};

TEST_F(LobbyTest, LoggingInSendsTheCertificateAndFillsTheProfile) {
    EXPECT_EQ(logIn(), 0);
    const auto sent = lobby.last<ReqLogin>(LobbyCommand::kLogin);
    EXPECT_EQ(std::tuple(sent.username(), sent.rolename(), sent.certstream(), sent.cmstatus(), sent.clientversion()),
              std::tuple("user", "role", account.login.certificate, 1, 3));
    // MatchesRegex has to match the whole text, so something must follow "android_".
    EXPECT_THAT(sent.version(), testing::MatchesRegex("android_.+"));
    EXPECT_THAT(localPlayer()->titles, testing::ElementsAre(0, 1, 2));

    EXPECT_EQ(logIn(), 0);
    EXPECT_EQ(lobby.connectionsAccepted(), 1) << "a plain login uses the open connection";
}

TEST_F(LobbyTest, TheFirstRuleThatHoldsTheCoinsNamesTheServer) {
    const support::PacketServer wrong;
    const Coins coins = localPlayer()->coins;
    // Without room servers the rules alone decide where to connect.
    account.login.roomServers.clear();
    // A range includes its lower end and excludes its upper one. With 1000 coins, 0 to 1000 does
    // not hold them and 1000 to 1001 does; 0 to 2000 would too, but comes later. The other two
    // rules lead to a port where no lobby answers, so a wrong choice fails the login.
    account.login.lobbyRules = {rule(kLoopbackHost, wrong.port(), 0, coins),
                                rule(kLoopbackHost, lobby.port(), coins, coins + 1),
                                rule(kLoopbackHost, wrong.port(), 0, coins * 2)};
    EXPECT_EQ(logIn(), 0);
}

TEST_F(LobbyTest, ChangedCoinsWithoutARuleMakeItChooseAgain) {
    servers.wallet.setCoins(7);
    EXPECT_EQ(logIn(), 0);
    // The balance in the login answer differs from the one the server was chosen by, so the client
    // connects a second time. The player is still told of just one finished login.
    EXPECT_EQ(lobby.connectionsAccepted(), 2);
    EXPECT_EQ(screen->count(NotificationType_LoginFinished), 1);
}

TEST_F(LobbyTest, AServerThatCannotBeUsedFailsTheLogin) {
    const std::string port = std::to_string(lobby.port());
    // In turn: no server at all, an empty port, a port with trailing text, a port above 65535, and
    // a host name where a numeric address is expected. The last one has the lobby's real port, so
    // the name alone makes it fail.
    const std::vector<RoomServer> lists[] = {
        {}, {{kLoopbackHost, ""}}, {{kLoopbackHost, "80x"}}, {{kLoopbackHost, "70000"}}, {{"localhost", port}}};
    for (const auto& list : lists) {
        account.login.roomServers = list;
        EXPECT_EQ(logIn(), -1);
    }
    // Each entry must be refused before a connection is attempted.
    EXPECT_EQ(lobby.connectionsAccepted(), 0);
}

TEST_F(LobbyTest, ARedirectIsFollowedOnce) {
    lobby.loginReply.set_result(errorCode::kLoginRedirect);
    EXPECT_EQ(logIn(), -1) << "no server is remembered";

    // Supplies the remembered server that a redirect leads to. The lobby still answers with a
    // redirect, so the second login, sent after following the first one, fails.
    CXyrDBSaveCommand::saveStringForKey("BreakPlay.lastRoomIP", kLoopbackHost);
    lobby.forgetReceived();
    EXPECT_EQ(logIn(RequestType_ReLogin), -1);
    // Two logins are the first attempt and the one redirect that is followed; a third would mean
    // that the client keeps following.
    EXPECT_EQ(lobby.count(LobbyCommand::kLogin), 2);

    // The hook runs when the redirect is already packed for sending, so that packet goes out
    // unchanged and the login that follows it gets a plain success.
    lobby.beforeSending = [&](support::Packet&) { lobby.loginReply.clear_result(); };
    EXPECT_EQ(logIn(RequestType_ReLogin), 0);
}

TEST_F(LobbyTest, ALoginThatOvertakesAPendingConnectIsTheOnlyOneReported) {
    // This login is posted but not waited for, so the second request arrives while the first is
    // under way. One more second then shows that the first is not reported as well.
    postGameRequest(RequestType_Login);
    EXPECT_EQ(logIn(RequestType_ReLogin), 0);
    EXPECT_FALSE(await(NotificationType_LoginFinished, 1));
}

TEST_F(LobbyTest, ALoginAnswerAfterFortySecondsIsDropped) {
    // A null handler leaves the login unanswered.
    lobby.onPacket(LobbyCommand::kLogin, nullptr);
    postGameRequest(RequestType_Login);
    // Waiting 39 seconds in vain and then at most 2 more places the timeout between 39 and 41
    // seconds.
    EXPECT_FALSE(await(NotificationType_LoginFinished, 39));
    ASSERT_TRUE(await(NotificationType_LoginFinished, 2));
    EXPECT_EQ(screen->last(NotificationType_LoginFinished, key::kErrorCode), -1);
    EXPECT_EQ(lobby.count(LobbyCommand::kKeepAlive), 2);

    // The answer arrives after the failure was reported and must not turn into a second,
    // successful report.
    lobby.broadcast(LobbyCommand::kLoginAck, lobby.loginReply);
    EXPECT_FALSE(await(NotificationType_LoginFinished, 60));
}

TEST_F(LobbyTest, FortySecondsWithoutAnAnswerCountAsALostConnection) {
    const std::pair<RequestType, std::uint32_t> questions[] = {
        {RequestType_RefreshChannelList, LobbyCommand::kChannelList},
        {RequestType_RequestHelpBox, LobbyCommand::kHelpBox},
        {RequestType_EnterChannel, LobbyCommand::kEnterRoom},
        {RequestType_BreakPlay, LobbyCommand::kBreakPlay},
    };
    for (const auto& [request, messageId] : questions) {
        SCOPED_TRACE(request);
        // The case before ended with a lost connection, so each one logs in anew.
        ASSERT_EQ(logIn(), 0);
        lobby.onPacket(messageId, nullptr);
        postGameRequest(request);
        // This second question does get its answer, which must not end the wait for the silenced
        // one.
        postGameRequest(RequestType_RequestHelpBoxTimer);
        EXPECT_FALSE(await(NotificationType_LostConnection, 39));
        ASSERT_TRUE(await(NotificationType_LostConnection, 2)) << "the answer to something else does not count";
        // The loss is reported once, and by then the client has closed the connection itself.
        EXPECT_FALSE(await(NotificationType_LostConnection, 1));
        EXPECT_FALSE(lobby.isPlayerConnected());
    }
}

TEST_F(LobbyTest, AnAnswerALoginOrADropEndsTheWait) {
    ASSERT_EQ(logIn(), 0);
    postGameRequest(RequestType_RefreshChannelList);
    // 45 seconds lie beyond the limit of 40, so a wait that was still running would show up here.
    EXPECT_FALSE(await(NotificationType_LostConnection, 45));

    lobby.onPacket(LobbyCommand::kChannelList, nullptr);
    postGameRequest(RequestType_RefreshChannelList);
    // The channel list stays unanswered. The new login has to cancel that wait, or the loss would
    // be reported on the fresh connection.
    ASSERT_EQ(logIn(RequestType_ReLogin), 0);
    EXPECT_FALSE(await(NotificationType_LostConnection, 45));

    // Here the server closes the connection instead of answering. The drop is reported at once,
    // and the abandoned wait must not report it again.
    lobby.onPacket(LobbyCommand::kChannelList, [](const auto& peer, const auto&) { peer->close(); });
    postGameRequest(RequestType_RefreshChannelList);
    ASSERT_TRUE(await(NotificationType_LostConnection, 1));
    EXPECT_FALSE(await(NotificationType_LostConnection, 45));
}

TEST_F(LobbyTest, MalformedAnswersLeaveTheProfileAlone) {
    damageAnswers();
    EXPECT_EQ(logIn(), -1);
    ASSERT_TRUE(ask(RequestType_RequestHelpBox, NotificationType_GetHelpBoxFinished));
    EXPECT_EQ(screen->last(NotificationType_GetHelpBoxFinished, key::kErrorCode), -1);
    // The damaged balance is not announced either, and the name and coins keep the values they had
    // before the login.
    lobby.sayCoins();
    EXPECT_FALSE(await(NotificationType_LobbyGameResult, 1));
    EXPECT_EQ(std::tuple(localPlayer()->roleName, localPlayer()->coins),
              std::tuple("role", PlatformServer::kStartingCoins));
}

TEST_F(LobbyTest, TheBoxAddsItsCoinsAndTheServersBalanceOverridesThem) {
    logIn();
    ASSERT_TRUE(ask(RequestType_RequestHelpBox, NotificationType_GetHelpBoxFinished));
    EXPECT_EQ(account.login.coins, PlatformServer::kStartingCoins + lobby.kBoxCoins);
    ASSERT_TRUE(ask(RequestType_RequestHelpBoxTimer, NotificationType_HelpBoxTimerUpdated));
    EXPECT_EQ(screen->last(NotificationType_HelpBoxTimerUpdated, key::kHelpBoxTimer), lobby.kSecondsBetweenBoxes);
    EXPECT_EQ(screen->last(NotificationType_HelpBoxTimerUpdated, key::kHelpBoxLeftCount), lobby.boxesLeft);

    // Six billion does not fit into 32 bits, so a narrowed value would show. The exact match also
    // proves that the balance replaces the coins and is not added to them.
    servers.wallet.setCoins(6'000'000'000);
    lobby.sayCoins();
    ASSERT_TRUE(await(NotificationType_LobbyGameResult));
    EXPECT_EQ(localPlayer()->coins, 6'000'000'000);
}

TEST_F(LobbyTest, OnlyAChannelThatIsGrantedAndListedOpensATable) {
    ASSERT_TRUE(enterLobby());
    const auto enter = [&](int id) {
        EXPECT_TRUE(ask(RequestType_EnterChannel, NotificationType_EnterChannelFinished, {key::kChannelId(id)}));
        return std::pair(screen->last(NotificationType_EnterChannelFinished, key::kErrorCode), stage());
    };
    // Added after the client has fetched its list, so the server grants channel 799 while the
    // client does not know it. Channel 5 is refused by the server itself, with its own code 3.
    lobby.channels.push_back({799, "unlisted", 1, 0});
    EXPECT_THAT(enter(5), testing::Pair(3, "lobby"));
    EXPECT_THAT(enter(799), testing::Pair(-1, "lobby"));
    localPlayer()->gameCoins = 0;
    EXPECT_THAT(enter(kChannel), testing::Pair(0, "waitingStart"));
    EXPECT_EQ(localPlayer()->gameCoins, 0) << "the coins at the table are the game server's to say";
    // Entering a table stores the server's address under the key that a redirected login reads.
    EXPECT_EQ(CXyrDBQueryCommand::queryStringForKey("BreakPlay.lastRoomIP"), kLoopbackHost);
}

TEST_F(LobbyTest, ARefusedResumeIsNeverReportedAsResumed) {
    ASSERT_TRUE(enterLobby());
    ASSERT_TRUE(ask(RequestType_BreakPlay, NotificationType_BreakPlay));
    EXPECT_EQ(screen->last(NotificationType_BreakPlay, key::kErrorCode), -1);
}

TEST_F(LobbyTest, LeavingInTheLobbyStaysThere) {
    EXPECT_TRUE(leave());
    EXPECT_EQ(stage(), "lobby");
}

TEST_F(LobbyTest, PacketsWithoutUseDoNotHoldUpTheNext) {
    ASSERT_EQ(logIn(), 0);
    // The first two ids have no use for the client, but their packets must still be taken off the
    // connection, or the third would not be reached within the two frames.
    for (const std::uint32_t id : {LobbyCommand::kIgnoredAck, LobbyCommand::kIgnoredNotice}) {
        lobby.say(id, VLAckQueryFreeChargeInfo());
    }
    lobby.say(LobbyCommand::kFreeChargeInfoAck, VLAckQueryFreeChargeInfo());
    // One frame for the server to send, one for the client to read all three.
    harness.step(2);
    EXPECT_EQ(screen->count(NotificationType_HelpBoxTimerUpdated), 1);
}

TEST_F(LobbyTest, ALostLobbyIsReportedByName) {
    logIn();
    lobby.cutConnection();
    ASSERT_TRUE(await(NotificationType_LostConnection));
    EXPECT_EQ(screen->last(NotificationType_LostConnection, key::kConnectionName), connectionName::kLobby);
}

TEST_F(LobbyTest, TheNoticeCountIsPostedForOverHttpOnly) {
    const auto count = [&] {
        // Emptied first, so that the wait below ends with the answer to this request and not with
        // an older notification.
        screen->shown.clear();
        postGameRequest(RequestType_RequestNewNoticeCount);
        EXPECT_TRUE(support::stepWhileWaitingFor([&] { return !screen->shown.empty(); }));
        return screen->last(NotificationType_RequestNewNoticeCount, key::kNewNoticeCount);
    };
    // A space and an ampersand show the encoding: the query carries "a+b%26c", since a bare &
    // would start another parameter, while the body carries the name unchanged.
    account.login.roleName = "a b&c";
    EXPECT_EQ(count(), servers.web.newNoticeCount);
    EXPECT_THAT(servers.web.received().at(0), testing::FieldsAre("POST", "/notices?type=1&roleName=a+b%26c", "a b&c"));

    // A missing page and an address that is not HTTP both count as no new notices, and the player
    // still gets a notification.
    for (const std::string& url : {servers.web.url("/missing"), std::string("file:///etc/hostname")}) {
        account.login.noticeUrl = url;
        EXPECT_EQ(count(), 0) << url;
    }
}

TEST(NoticeCount, IsTheNumberThatTheAnswerBeginsWith) {
    // Leading blanks and a sign are accepted and text after the digits is ignored, so " 12 new"
    // gives 12. A body without a leading number gives 0, and so does 99999999999, which is too
    // large for a 32-bit int and is not cut down to the largest value.
    const std::pair<const char*, int> cases[] = {{"3", 3},    {" 12 new", 12}, {"-2", -2}, {"+4", 4},
                                                 {"7abc", 7}, {"", 0},         {"abc", 0}, {"99999999999", 0}};
    for (const auto& [body, count] : cases) {
        HttpGetNewNoticeResponse response;
        response.body = body;
        response.processResponse();
        EXPECT_EQ(response.count, count) << body;
    }
}

}  // namespace
}  // namespace Mahjong
