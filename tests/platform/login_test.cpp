/*
 * Drives login, logout and registration through the calls the phone's shell makes, against a test
 * server and a shell whose answers each test can set. A request only gets anywhere while frames
 * run, so a test sends it, calls settle or stepFor, and then looks at the bytes the server
 * received, the results reported to the shell and what was remembered for the next automatic
 * login. Reading the reports or the message boxes also empties them, so each reading covers what
 * happened since the last one. The closing suite puts the same requests through six transport
 * faults.
 */
#include "framework/bridge/message_box.h"
#include "kit/text/string_buffer.h"
#include "platform/account/remembered_logins.h"
#include "platform/platform_fixture.h"
#include "shell/settings.h"

namespace Mahjong {
namespace {

using namespace std::string_literals;
using support::Packet;
using support::PeerPtr;
using support::stepFor;
using testing::ElementsAre;
using testing::IsEmpty;

/// The MD5 of "device23081XYRAN_LOGIN".
const std::string kToken = "9d81fde9a4314b520bcdb57d2cfd598d";
/// Fields 3 to 7 of a login: device, device type, channel, game 23081 and token.
const std::string kDeviceBytes =
    "\x1A\x06"
    "device"
    "\x20\x01"
    "\x2A\x0B"
    "XYRAN_LOGIN"
    "\x30\xA9\xB4\x01"
    "\x3A\x20" +
    kToken;
/// Fields 10 to 14: versions, resolution, language and screen.
const std::string kClientBytes = "\x50\x0A\x58\0"s +
                                 "\x62\x07"
                                 "800x480"
                                 "\x6A\x02"
                                 "cn"
                                 "\x72\x07"
                                 "800x480";
// Kept apart from the client bytes because not all logins carry it: the guest's and the own
// account's end with it, the expected open-id login does not.
const std::string kPackageBytes =
    "\x92\x01\x07"
    "package";

using Login = PlatformTest;

TEST_F(Login, AsAGuest) {
    natives::guestLogin();
    settle();
    // The literals with a zero byte need the s suffix; as plain C strings they would end at the
    // zero and the expected body would be too short.
    EXPECT_EQ(server.lastPacket(Command::kLogin).body,
              "\x0A\0"s + kDeviceBytes + "\x48\0"s + kClientBytes + kPackageBytes);
    EXPECT_THAT(reports(), ElementsAre("begin", "login 0"));
    EXPECT_EQ(natives::getUserName(), "guest");
    EXPECT_EQ(natives::getRoleName(0), "guest");
    EXPECT_EQ(natives::getRoleName(1), "<guest>");
    // A guest has a name to show but is not remembered as the last user.
    EXPECT_EQ(natives::getLastUser(), "");

    const AccountLogin login = sharedAccount().lastLogin();
    EXPECT_EQ(login.certificate, server.loginReply.cert());
    EXPECT_EQ(login.coins, server.kStartingCoins);
    EXPECT_EQ(login.roomServers.at(0).port, std::to_string(kLobbyPort));
    // The new amount goes into the stored reply's coincnt alone; dremlincoin keeps what the server
    // sent.
    sharedAccount().setPlayerLastCoin(7);
    EXPECT_EQ(account.loginReply().coincnt(), 7);
    EXPECT_EQ(account.loginReply().dremlincoin(), server.kStartingCoins);
}

TEST_F(Login, WithAnOwnAccountWhichIsThenRememberedAndReplayed) {
    server.addAccount("ann", "pw");
    logIn("ann", "pw");
    // The password travels in the form the shell's cipher returns, here with des: in front, while
    // getLastPass below gives back the plain one.
    const std::string bytes =
        "\x0A\x03"
        "ann"
        "\x12\x06"
        "des:pw" +
        kDeviceBytes + "\x48\x01" + kClientBytes + kPackageBytes;
    EXPECT_EQ(argumentsOf("showLoginDailog"), shell::Arguments{1});
    EXPECT_EQ(server.lastPacket(Command::kLogin).body, bytes);
    EXPECT_EQ(natives::getLastUser(), "ann");
    EXPECT_EQ(natives::getLastPass(), "pw");

    // Without this the last login packet could still be the first one, and the comparison would
    // pass with no replay.
    server.forgetReceived();
    // Opening another kind's dialog without logging in must not change which kind is replayed, so
    // autoLogin still answers Veloran.
    proxy.sinaLogin();
    EXPECT_EQ(CXyrXyranDoc::autoLogin(), ELoginType::Veloran);
    settle();
    EXPECT_EQ(server.lastPacket(Command::kLogin).body, bytes);
    // The reports were not read after the first login, so both logins show up here.
    EXPECT_THAT(reports(), ElementsAre("begin", "login 0", "begin", "login 0"));
}

TEST_F(Login, WithAnOpenId) {
    proxy.baiduLogin();
    natives::sendOpenIDLoginRequest("ann", "id", 3, "key", "app");
    settle();
    EXPECT_EQ(server.lastPacket(Command::kLogin).body,
              "\x0A\x03"
              "ann" +
                  kDeviceBytes + "\x48\x84\x02" + kClientBytes +
                  "\x7A\x02"
                  "id"
                  "\x82\x01\x03"
                  "key"
                  "\x8A\x01\x03"
                  "app");
    EXPECT_THAT(reports(), ElementsAre("begin", "login 0"));

    // With no handler set the request is dropped, and the count of logins stays at one.
    CXyrXyranDoc::setProxyHandler(nullptr);
    natives::sendOpenIDLoginRequest("bob", "id", 3, "key", "app");
    settle();
    EXPECT_EQ(server.count(Command::kLogin), 1u);
}

// The live login sends the type it was given, 9, whereas the replay uses the number belonging to
// its kind. The app id is not replayed from the call either: the app passed in is replaced by the
// shell's setting for Renren and by nothing for the other two.
TEST_F(Login, EachOpenIdKindIsReplayedAsItself) {
    struct Case {
        void (*openDialog)();
        ELoginType kind;
        int loginType;
        std::string appId;
        // A running total over all rounds, since the host's calls are not cleared in between: the
        // first two add nothing and the Renren round adds 2.
        std::size_t usageEventsSoFar;
    };
    host.set(shell::settings::kRenrenAppId, "1234567");
    for (const Case& c : {Case{CXyrXyranDoc::weiboLogin, ELoginType::Sina, 104, "", 0},
                          Case{CXyrXyranDoc::baiduLogin, ELoginType::Baidu, 200, "", 0},
                          Case{CXyrXyranDoc::renrenLogin, ELoginType::Renren, 105, "1234567", 2}}) {
        // A key of its own for each kind shows that the replay took that kind's entry and not one
        // left by an earlier round.
        const std::string key = "key " + std::to_string(c.loginType);
        c.openDialog();
        natives::sendOpenIDLoginRequest("ann", "id", 9, key, "app");
        settle();
        EXPECT_EQ(server.last<REQQuickConn>(Command::kLogin).logintype(), 9);

        EXPECT_EQ(CXyrXyranDoc::autoLogin(), c.kind);
        settle();
        const auto replayed = server.last<REQQuickConn>(Command::kLogin);
        EXPECT_EQ(replayed.logintype(), c.loginType);
        EXPECT_EQ(replayed.thirddigitalname(), "id");
        EXPECT_EQ(replayed.thirdkey(), key);
        EXPECT_EQ(replayed.thirdappid(), c.appId);
        EXPECT_EQ(host.count("showUMeng"), c.usageEventsSoFar);
    }
    EXPECT_EQ(argumentsOf("showUMeng"), shell::Arguments{6});
}

TEST_F(Login, AutomaticallyAsAGuestAtFirstAndThroughTheStoreWhenThatIsSet) {
    // Without an answer from the manifest the channel falls back to xyran, checked below on the
    // guest login.
    host.remove("getMetaData");
    EXPECT_EQ(CXyrXyranDoc::autoLogin(), ELoginType::Guest);
    // The switch is set while the guest login is still on its way; that login goes through, and
    // only the next automatic one takes the store's route.
    natives::setIsSpecialLogin(true);
    settle();
    EXPECT_EQ(server.last<REQQuickConn>(Command::kLogin).channelid(), "xyran");

    EXPECT_EQ(CXyrXyranDoc::autoLogin(), ELoginType::Special);
    settle();
    EXPECT_EQ(host.count("specialAutoLogin"), 1u);
    // The store's login is handed to the shell, so nothing is sent to the server until the shell
    // comes back with an open id.
    EXPECT_EQ(server.count(Command::kLogin), 1u);

    natives::sendOpenIDLoginRequest("ann", "id", 3, "key", "");
    settle();
    EXPECT_EQ(proxy.getLastLoginType(), ELoginType::Special);
    EXPECT_EQ(natives::getLastPass(), "");
}

TEST_F(Login, TheChannelIsTheManifestsAnswerWholeAndXyranOnlyWithoutOne) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "xyran"},
        {"", ""},
        {"c\0d\0"s, "c\0d\0"s},
    };
    for (const auto& [answer, channel] : cases) {
        if (answer)
            host.answer("getMetaData", shell::Bytes{*answer});
        else
            host.remove("getMetaData");
        natives::guestLogin();
        settle();
        EXPECT_EQ(server.last<REQQuickConn>(Command::kLogin).channelid(), channel);
        EXPECT_EQ(CXyrProxy::getMetaData("XYRAN_PAY"), channel);
    }
}

TEST_F(Login, AWrongPasswordIsNotRememberedEvenWhenAnotherLoginSucceedsMeanwhile) {
    server.addAccount("ann", "pw");
    server.addAccount("bob", "pw");
    CXyrXyranDoc::veloranLogin();
    natives::sendLoginRequest("ann", "pw");
    // The second login goes out before the first is answered. Each reply has to be matched with
    // the account it was sent for, or the success of ann would store bob and his wrong password.
    natives::sendLoginRequest("bob", "wrong");
    settle();
    EXPECT_THAT(reports(), ElementsAre("begin", "begin", "login 0", "login 4"));
    EXPECT_EQ(account.loginReply().errorcode(), 1);
    EXPECT_EQ(natives::getLastUser(), "ann");
    // Entry 1 being empty shows that bob was not even added behind ann.
    EXPECT_EQ(RememberedLogins(ELoginType::Veloran).getUserInfo(1), SUserInfo{});
}

TEST_F(Login, TheAccountIsRememberedAsSentAndThenNamedAsAnswered) {
    ACKQuickConn reply = server.loginReply;
    // The server answers with a different name from the one typed. The replay needs the typed one,
    // so that is stored, while the names shown come from the reply.
    reply.set_username("ann@platform");
    reply.set_rolename("Ann");
    server.alwaysAnswer(Command::kLogin, reply);
    logIn("ann", "pw");
    EXPECT_EQ(RememberedLogins(ELoginType::Veloran).getUserInfo(0), (SUserInfo{"ann", "pw"}));
    EXPECT_EQ(natives::getUserName(), "ann@platform");
    EXPECT_EQ(natives::getRoleName(0), "Ann");
}

TEST_F(Login, APasswordIsNeverRememberedAsAnOpenIdWhenAnAutomaticLoginComesBetween) {
    server.addAccount("ann", "pw");
    CXyrXyranDoc::weiboLogin();
    natives::sendOpenIDLoginRequest("bob", "id", 1, "key", "");
    settle();

    CXyrXyranDoc::veloranLogin();
    // The password dialog is open, but the last login that succeeded was Sina's, so that is the
    // one replayed. It must not leave its kind behind for the password login that follows, or ann
    // and pw would be filed as an open id.
    EXPECT_EQ(CXyrXyranDoc::autoLogin(), ELoginType::Sina);
    settle();
    natives::sendLoginRequest("ann", "pw");
    settle();
    EXPECT_EQ(RememberedLogins(ELoginType::Sina).getUserInfo(0), (SUserInfo{"bob", "id", "key"}));
    EXPECT_EQ(RememberedLogins(ELoginType::Veloran).getUserInfo(0), (SUserInfo{"ann", "pw"}));
    EXPECT_EQ(proxy.getLastLoginType(), ELoginType::Veloran);
}

TEST_F(Login, WithoutACipherKeyNoPasswordIsSent) {
    // An empty answer means there is no cipher key. The login is then refused on the device: no
    // connection is made, and the reply carries the message to show.
    host.answer("returnStringDESEncrypt", "");
    logIn("ann", "pw");
    EXPECT_EQ(server.connectionsAccepted(), 0u);
    EXPECT_THAT(reports(), ElementsAre("begin", "login 1"));
    EXPECT_EQ(account.loginReply().preservemsg(), xyr::localized("NoPasswordCipher"));
}

TEST_F(Login, WithoutANetworkTheMissingCipherKeyIsNoRefusalAndTheAccountFaresAsAGuest) {
    host.answer("returnStringDESEncrypt", "");
    host.answer("isWIFIEnabled", 0);
    // Read only to empty the list, so that the next reading holds the guest's login alone.
    reports();
    natives::guestLogin();
    settle();
    const Texts asAGuest = reports();
    ASSERT_THAT(asAGuest, ElementsAre("login 5"));
    logIn("ann", "pw");
    // The missing network is noticed before the missing key: the account gets login 5 like the
    // guest, not the login 1 of a refusal, and neither login gets as far as begin.
    EXPECT_EQ(reports(), asAGuest);
    EXPECT_THAT(boxes(), IsEmpty());
}

// Maintenance outranks the version: with N and version 11 the result is Maintenance and no version
// verdict is given. Version 11 is offered when play is enabled and demanded when the server
// answers 1 with N. The rows after that expect NoVerdict again, so the state must not linger from
// one login to the next.
TEST_F(Login, TheReplyDecidesTheResult) {
    struct Case {
        int ackResult;
        const char* ifPreserve;
        int version;
        const char* playEnable;
        LoginResultType result;
        VersionState versionState = VersionState::NoVerdict;
    };
    const Case cases[] = {
        {0, "y", 10, "n", LoginResultType::Success},
        {0, "y", 11, "y", LoginResultType::Success, VersionState::UpdateOffered},
        {0, "N", 11, "n", LoginResultType::Maintenance},
        {1, "", 11, "N", LoginResultType::UpdateRequired, VersionState::UpdateRequired},
        {1, "", 0, "", LoginResultType::WrongPassword},
        {2, "", 0, "", LoginResultType::Failed},
    };
    for (const Case& c : cases) {
        server.loginReply.set_ackresult(c.ackResult);
        server.loginReply.set_ifpreserve(c.ifPreserve);
        server.loginReply.set_curversion(c.version);
        server.loginReply.set_playenable(c.playEnable);
        CXyrXyranDoc::guestLogin();
        // The previous round's result must be gone as soon as a new login starts, not only when
        // its answer arrives.
        EXPECT_EQ(account.loginResult(), LoginResultType::None);
        settle();
        EXPECT_EQ(account.loginResult(), c.result);
        EXPECT_EQ(account.versionState(), c.versionState);
    }
}

// The first row has all three obstacles and shows only the failed request; each later row removes
// one, until the last passes. Case matters: n blocks play where N does not, and y means
// maintenance where Y does not.
TEST_F(Login, AVersionCheckShowsOnlyItsFirstObstacle) {
    const std::tuple<int, const char*, const char*, Texts> cases[] = {
        {-1, "n", "y", {"请求获取版本信息失败!"}},
        {0, "n", "y", {"版本过低,不能联网游戏!"}},
        {0, "N", "y", {"服务器维护"}},
        {0, "N", "Y", {}},
    };
    for (const auto& [ackResult, playEnable, ifPreserve, messages] : cases) {
        SCheckVersionResult result;
        result.set_ackresult(ackResult);
        result.set_playenable(playEnable);
        result.set_ifpreserve(ifPreserve);
        // The check returns true exactly when it had nothing to show.
        EXPECT_EQ(account.handleCheckVersionResult(result), messages.empty());
        EXPECT_EQ(boxes(), messages);
    }
}

TEST_F(Login, OnlyUsableServersAndWebAddressesAreKept) {
    ACKQuickConn& reply = server.loginReply;
    // Three lobbies join the one the reply already has, giving indexes 0 to 3 in both lists.
    // Entries 1 and 2 are spoilt in each, so 0 and 3 remain, and rule 3 with its limit of 200
    // moves up to index 1.
    for (int i = 0; i < 3; ++i) server.addLobby(kLobbyPort, 100, 200);
    reply.mutable_roomlist(1)->set_roomip("example.com");
    // A host name is not accepted as a room's address, and 65536 is one more than the highest
    // port.
    reply.mutable_roomlist(2)->set_roomport("65536");
    reply.mutable_roomsvrlist(1)->set_roommingold("");
    reply.mutable_roomsvrlist(2)->set_roomport("0");
    reply.set_msgurl("https://example.com/notices");
    reply.set_activeurl("file:///etc/passwd");
    reply.set_downloadurl("javascript:alert(1)");
    CXyrXyranDoc::guestLogin();
    settle();

    const AccountLogin login = account.lastLogin();
    EXPECT_EQ(login.roomServers.size(), 2u);
    ASSERT_EQ(login.lobbyRules.size(), 2u);
    EXPECT_EQ(login.lobbyRules[0].maxCoins, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(login.lobbyRules[1].maxCoins, 200);
    EXPECT_EQ(login.noticeUrl, reply.msgurl());
    EXPECT_EQ(account.activityUrl(), "");
    // The unusable address is removed from the stored reply itself, so no later reader can come
    // across it.
    EXPECT_FALSE(account.loginReply().has_downloadurl());

    // With no usable room left the login fails, and the servers of the last good login stay in
    // place instead of being replaced by an empty list.
    for (VLRoomInfo& room : *reply.mutable_roomlist()) room.clear_roomip();
    CXyrXyranDoc::guestLogin();
    settle();
    EXPECT_EQ(account.loginResult(), LoginResultType::NoRoomServer);
    EXPECT_EQ(account.lastLogin().roomServers.size(), 2u);
}

TEST_F(Login, ALogoutForgetsTheReplyAndKeepsTheBulletin) {
    server.loginReply.add_bulletinlist()->set_title("first");
    server.loginReply.add_bulletinlist()->set_title("second");
    server.loginReply.set_mahjongactive(1);
    CXyrXyranDoc::guestLogin();
    settle();
    EXPECT_TRUE(account.hasActivity());

    natives::userLogoutNotify();
    settle();
    // A logout is reported to the shell as login 5, the same result a login without a network
    // gives.
    EXPECT_THAT(reports(), ElementsAre("begin", "login 0", "login 5"));
    EXPECT_FALSE(account.hasActivity());
    EXPECT_EQ(account.lastLogin().certificate, "");
    EXPECT_EQ(account.bulletinTitle(), "first");
}

using Registration = PlatformTest;

TEST_F(Registration, WithTheRightCodeIsFollowedByALogin) {
    CXyrXyranDoc::veloranLogin();
    natives::sendVerifyRequest();
    settle();
    EXPECT_TRUE(host.last("updateVerify").text(0).starts_with("\x89PNG"));
    // The shell gets the picture together with an id, which must go back with the typed code so
    // that the server knows which picture was meant.
    const int verifyId = std::get<int>(argumentsOf("updateVerify").at(1));

    natives::sendRegisterRequest("ann", "pw", "wrong", verifyId);
    stepFor(2);
    EXPECT_EQ(boxes().size(), 1u);
    // A refused registration shows a box and starts no login.
    EXPECT_THAT(reports(), IsEmpty());

    natives::sendRegisterRequest("ann", "pw", server.verifyText(verifyId), verifyId);
    // After 0.9 seconds the registration has been sent but no login has begun; by 1.4 seconds it
    // has begun and succeeded. The two steps pin the pause between them, so changing it means
    // changing both numbers.
    stepFor(0.9f);
    EXPECT_EQ(server.last<REQXyranReg>(Command::kRegister).token(), kToken);
    EXPECT_EQ(server.last<REQXyranReg>(Command::kRegister).usernameapl(), "ann");
    EXPECT_THAT(reports(), IsEmpty());
    stepFor(0.5f);
    EXPECT_THAT(reports(), ElementsAre("begin", "login 0"));
    EXPECT_EQ(natives::getLastPass(), "pw");
    EXPECT_EQ(host.count("progressShowWithStatusmaskType"), 3u);
    // As many dismissals as indicators shown, so none is left covering the screen.
    EXPECT_EQ(dismissals(), 3u);
}

TEST_F(Registration, AnOversizeVerifyPictureNeverReachesTheShell) {
    ACKXyranNewVerify reply;
    reply.set_ackresult(0);
    reply.set_verify(std::string(300'000, 'x'));
    server.alwaysAnswer(Command::kVerify, reply);
    proxy.getVerify();
    // Waiting for the dismissal makes sure the reply has been dealt with; checked earlier, the
    // missing updateVerify call would prove nothing.
    ASSERT_TRUE(support::stepWhileWaitingFor([&] { return dismissals() == 1; }));
    EXPECT_EQ(host.count("updateVerify"), 0u);
}

// The first three are in place before a request is made; the other three lie in how the server
// treats a request it has received.
enum class Fault { NoNetwork, NoAddress, Refused, Silent, Empty, Garbage };

/// No fault of the transport may pass for success or leave the indicator up.
class TransportFault : public PlatformTest, public testing::WithParamInterface<Fault> {
protected:
    TransportFault() {
        if (GetParam() == Fault::NoNetwork) host.answer("isWIFIEnabled", 0);
        if (GetParam() == Fault::NoAddress) proxy.initProxyData({});
        if (GetParam() == Fault::Refused) server.stopListening();
        for (const std::uint32_t id : {Command::kLogin, Command::kRegister, Command::kVerify, Command::kPay,
                                       Command::kPayTrack, Command::kPayTrackForUser, Command::kProductOrder}) {
            // The handlers are installed for each fault but matter only when a request arrives.
            // Silent sends nothing back, Empty sends a body of no bytes, and Garbage sends two
            // bytes that both announce a further one, so protobuf cannot finish reading even the
            // first number.
            server.onPacket(id, [this](const PeerPtr& peer, const Packet&) {
                if (GetParam() != Fault::Silent)
                    server.send(peer, {.body = GetParam() == Fault::Empty ? "" : "\xFF\xFF"});
            });
        }
    }

    // Runs until the request must have ended, checks the text of the box and confirms it. Four of
    // the six faults share the text for a failed connection. No login result may be reported, as
    // none of these requests got as far as a login.
    void expectErrorBox() {
        stepFor(kLongerThanAnyRequest);
        const char* key = GetParam() == Fault::NoNetwork ? "networknoopen"
                          : GetParam() == Fault::Silent  ? "nettimeout"
                                                         : "NetConnectError";
        EXPECT_EQ(host.last("showMessageBoxWithCompletionYes").text(1), xyr::localized(key));
        Quillmere::jniMessageBoxHelper::getMessageBoxeHelper().notify(xyr::localized("OK"));
        EXPECT_THAT(reports(), IsEmpty());
        EXPECT_THAT(boxes(), IsEmpty());
    }
};

TEST_P(TransportFault, FailsALogin) {
    logIn("ann", "pw");
    stepFor(kLongerThanAnyRequest);
    // Without a network the login fails before begin; with any other fault it begins first. In
    // both cases the stored result stays None and the account is not remembered.
    EXPECT_EQ(reports(), (GetParam() == Fault::NoNetwork ? Texts{"login 5"} : Texts{"begin", "login 5"}));
    EXPECT_EQ(account.loginResult(), LoginResultType::None);
    EXPECT_EQ(natives::getLastUser(), "");
}

TEST_P(TransportFault, IsShownAndEndsTheWaitOfAnyOtherRequest) {
    const std::function<void()> requests[] = {
        [] { natives::sendRegisterRequest("ann", "pw", "", 0); },
        natives::sendVerifyRequest,
        [] { natives::sendXyranPayRequest(0, "", "", ""); },
        [] { natives::xyranPayTrack("order-1"); },
        [this] { proxy.productBuyByType(0, "KAVO"); },
    };
    for (const auto& request : requests) {
        // Forgetting the earlier calls makes the counts belong to this request alone, and exactly
        // one dismissal is then expected of it.
        host.forgetCalls();
        request();
        expectErrorBox();
        EXPECT_EQ(dismissals(), 1u);
    }

    // This request is checked apart from the others because it shows the error box but dismisses
    // no indicator.
    host.forgetCalls();
    proxy.xyranPayTrackForUser("ann");
    expectErrorBox();
    EXPECT_EQ(dismissals(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Each, TransportFault,
                         testing::Values(Fault::NoNetwork, Fault::NoAddress, Fault::Refused, Fault::Silent,
                                         Fault::Empty, Fault::Garbage));

}  // namespace
}  // namespace Mahjong
