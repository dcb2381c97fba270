/*
 * Drives the purchase side of the platform client, from the choice of a product to the
 * announcement of a credit, against a recording shell and a test platform. A case acts through the
 * proxy or the natives, lets time pass with settle(), then reads the shell calls, the requests at
 * the server, the boxes and the stage's reports. Reading empties boxes and reports, while shell
 * calls add up until order() clears them, so the expected counts depend on the sequence of steps.
 */
#include "platform/platform_fixture.h"
#include "shell/settings.h"

namespace Mahjong {
namespace {

using shell::Arguments;
using support::stepFor;
using testing::ElementsAre;
using testing::IsEmpty;
using OrderState = support::PlatformServer::OrderState;

/// The MD5 of "guest23081XYRAN_PAY".
constexpr const char* kGuestToken = "83b17e5888cb0647d0fb1e86d67fe6f5";
/// The MD5 of "role23081XYRAN_PAY".
constexpr const char* kRoleToken = "7c1e9880b7e0647802cafb8d589fbe9b";
constexpr std::int64_t kCoins = support::PlatformServer::kCoinsPerOrder;

// Begins each case as a logged-in guest, with the login's own reports and requests discarded so
// that they do not mix with those of the case.
class Payment : public PlatformTest {
protected:
    Payment() {
        CXyrXyranDoc::guestLogin();
        settle();
        reports();
        server.forgetReceived();
    }

    // Clears the recorded shell calls first, so that the counts read afterwards belong to this
    // order alone.
    void order(const std::string& payType) {
        host.forgetCalls();
        natives::sendXyranPayRequestAll("user", "role", payType, "a", "b", "c");
        settle();
    }

    void poll() {
        proxy.xyranPayTrackForUser(proxy.getRoleName());
        settle();
    }

    /// Whole seconds; -1 when none comes within ten minutes.
    int secondsToNextPoll() {
        const std::size_t polls = server.count(Command::kPayTrackForUser);
        // The check comes before the step, so tenths equals the steps already taken. A poll seen
        // after 304 steps gives 304 / 10 = 30, which drops the fraction that the exchange itself
        // takes.
        for (int tenths = 0; tenths < 6000; ++tenths) {
            if (server.count(Command::kPayTrackForUser) > polls) return tenths / 10;
            stepFor(0.1f);
        }
        return -1;
    }
};

TEST_F(Payment, AStorePurchaseGoesStraightToTheShell) {
    const std::tuple<const char*, int, const char*, float> lastProducts[] = {
        {"ALIPAY", 5, "com.veloran.tamsel.500", 500},       {"ZEPH", 5, "com.veloran.mahjong.zeph.150", 150},
        {"JASKO", 5, "com.veloran.mahjong.jasko.30", 30},   {"NIMBO", 5, "com.veloran.mahjong.nimbo.150", 150},
        {"WEXA", 5, "com.veloran.mahjong.wexa.150", 150},   {"BRISCA", 5, "com.veloran.mahjong.brisca.150", 150},
        {"HOLMC", 5, "com.veloran.mahjong.holmc.300", 300}, {"NIMBOTV", 5, "com.veloran.mahjong.nimbotv.150", 150},
        {"UMPAYC", 3, "com.veloran.tamsel.30", 30},
    };
    for (const auto& [payType, index, productId, price] : lastProducts) {
        // The listed index is the last that the channel sells, so index + 1 and -1 must do
        // nothing: three tries make one call, and the nine rows make nine.
        for (const int tried : {index, index + 1, -1}) proxy.productBuyByType(tried, payType);
        EXPECT_EQ(argumentsOf("chooseProductByType"), (Arguments{productId, payType, price}));
    }
    for (const char* payType : {"FENN", "91", "EPAYC", "CRD"}) proxy.productBuyByType(0, payType);
    settle();
    EXPECT_EQ(host.count("chooseProductByType"), std::size(lastProducts));
    EXPECT_THAT(server.received(), IsEmpty());
}

TEST_F(Payment, AProductOrderFetchesAPayCodeForTheShell) {
    const auto lastOrder = [&] {
        settle();
        return server.last<REQProductConn>(Command::kProductOrder);
    };
    // None of these four may send an order. The first one accepted further down is named
    // "order-1", which confirms it. Index 4 of KAVO is turned down here but taken there, where an
    // amount of coins comes with it.
    proxy.productBuyByType(4, "KAVO");
    proxy.productBuyByCoin(0, "ALIPAY", 9);
    proxy.productBuyByType(5, "EPAYC", "139", "460");
    proxy.productBuyByType(0, "KAVO", "139", "460");
    EXPECT_FALSE(lastOrder().has_productid());

    proxy.productBuyByCoin(4, "KAVO", 1LL << 40);
    EXPECT_EQ(lastOrder().coins(), 1LL << 40);
    EXPECT_EQ(lastOrder().rolename(), "guest");
    EXPECT_EQ(argumentsOf("onChooseProductForKV"), (Arguments{"com.veloran.mahjong.kavo.15", "code of order-1", 1}));

    proxy.productBuyByType(5, "TORREL");
    EXPECT_FALSE(lastOrder().has_coins());
    EXPECT_EQ(argumentsOf("onChooseProductConnByType"),
              (Arguments{"com.veloran.mahjong.torrel.30", "code of order-2", 1, kCoins, 0.0f, "", "TORREL"}));

    proxy.productBuyByType(1, "EPAYC", "139", "460");
    EXPECT_EQ(lastOrder().productid() + " " + lastOrder().mobile() + " " + lastOrder().imsi(),
              "com.veloran.tamsel.5 139 460");

    ACKProductConn refusal;
    refusal.set_productid("");
    refusal.set_isright(1);
    refusal.set_rightdesc("over the limit");
    server.alwaysAnswer(Command::kProductOrder, refusal);
    proxy.productBuyByType(3, "KAVO");
    settle();
    // The brackets show that the reason went through the shell's text conversion. The count of 1
    // below is still that of the accepted order.
    EXPECT_THAT(boxes(), ElementsAre("<over the limit>"));
    EXPECT_EQ(host.count("onChooseProductForKV"), 1u);
    EXPECT_EQ(dismissals(), 1u);

    // An absent reason gives "" and not "<>", so it skips the conversion.
    refusal.clear_rightdesc();
    server.alwaysAnswer(Command::kProductOrder, refusal);
    proxy.productBuyByType(3, "KAVO");
    settle();
    EXPECT_THAT(boxes(), ElementsAre("")) << "a refusal without words still shows the box";
    EXPECT_EQ(dismissals(), 2u);
}

TEST_F(Payment, TheShellOrdersByChannelNumber) {
    std::string payTypes;
    // Numbers 0 to 17 stand for CRD to UMPAYC. The two just outside, -1 and 18, still send a
    // request, but without a pay type.
    for (int number = -1; number <= 18; ++number) {
        natives::sendXyranPayRequest(number, "a", "b", "c");
        settle();
        const auto sent = server.last<REQXyranPayConn>(Command::kPay);
        payTypes += (sent.has_paytype() ? sent.paytype() : "-") + " ";
        EXPECT_EQ(sent.token(), kGuestToken);
    }
    EXPECT_EQ(payTypes,
              "- CRD SZX LTK APL YBDH GFAN 91 ALIPAY 25PP KAVO ZEPH WEXA JASKO NIMBO BRISCA HOLMC NIMBOTV UMPAYC - ");
    EXPECT_EQ(host.count("aysnBuy"), 0u);

    order("OTHER");
    EXPECT_EQ(server.last<REQXyranPayConn>(Command::kPay).token(), kRoleToken);
}

TEST_F(Payment, EachChannelGetsItsStatementInItsOwnForm) {
    const std::pair<const char*, Arguments> cases[] = {
        {"ALIPAY", {"<S>", "ALIPAY"}},
        {"UNKNOWN", {"<S>", "UNKNOWN"}},
        {"WEXA", {"<S>", "WEXA", "<code>", "a", "b", "c"}},
        {"HOLMC", {"<S,900,6.5>", "HOLMC", "<code>", "a", "b", "c"}},
        {"UMPAYC", {"<S,6,date,details>", "UMPAYC", "<code>", "a", "b", "c"}},
    };
    // One reply serves all the channels, so the differences come from the pay type alone. HOLMC
    // joins statement, coins and cost into "S,900,6.5" before the conversion; UMPAYC cuts the cost
    // of 6.5 to 6. The values a, b and c come from order().
    ACKXyranPayConn reply;
    reply.set_ackresult(0);
    reply.set_statement("S");
    reply.set_paycode("code");
    reply.set_coins(900);
    reply.set_cost(6.5f);
    reply.set_paydate("date");
    reply.set_productdetails("details");
    for (const auto& [payType, expected] : cases) {
        reply.set_paytype(payType);
        server.alwaysAnswer(Command::kPay, reply);
        order(payType);
        EXPECT_EQ(argumentsOf("setStatementByType"), expected) << payType;
    }
}

TEST_F(Payment, ARefusedOrderEndsTheWait) {
    const std::tuple<const char*, int, Texts> cases[] = {
        {"ALIPAY", 1, {"充值失败."}}, {"SZX", 1, {"您输入的卡号和密码错误，请重新输入."}}, {"LTK", 2, {}}};
    for (const auto& [payType, result, messages] : cases) {
        ACKXyranPayConn reply;
        reply.set_ackresult(result);
        reply.set_paytype(payType);
        server.alwaysAnswer(Command::kPay, reply);
        order(payType);
        EXPECT_EQ(boxes(), messages);
        EXPECT_EQ(dismissals(), 1u);
    }
}

TEST_F(Payment, The91StoreBuysWithThePlatformsStatement) {
    host.set(shell::settings::kStore91AppId, "100");
    host.answer("aysnBuy", 1);
    // Index 4 must place no order, or the purchase of index 1 would not be "order-1".
    proxy.productBuy(4);
    proxy.productBuy(1);
    settle();
    const auto sent = server.last<REQXyranPayConn>(Command::kPay);
    EXPECT_EQ(sent.payinfo1() + " " + sent.payinfo2() + " " + sent.payinfo3(), "10 91 100");
    EXPECT_EQ(argumentsOf("aysnBuy"), (Arguments{"order-1", "com_veloran_mahjong91_10", "650万金币", 10.0f, 10.0f}));
    EXPECT_THAT(boxes(), IsEmpty());

    natives::xyranPayTrack("order-1");
    host.remove("aysnBuy");
    proxy.productBuy(0);
    settle();
    EXPECT_EQ(argumentsOf("setOrderState"), (Arguments{"order-1", "guest", kCoins, 1}));
    EXPECT_THAT(boxes(), ElementsAre("发起购买请求失败，请重试。"));
}

TEST_F(Payment, AnOrderIsTrackedToItsEnd) {
    order("ALIPAY");
    const std::pair<OrderState, Texts> cases[] = {
        {OrderState::Pending, {}}, {OrderState::Paid, {"recharge 0"}}, {OrderState::Failed, {"recharge -1"}}};
    for (const auto& [state, expected] : cases) {
        // This sets the order's state at the platform, whereas the plain settle() below lets time
        // pass.
        server.settle("order-1", state);
        natives::xyranPayTrack("order-1");
        settle();
        EXPECT_EQ(reports(), expected);
        EXPECT_EQ(argumentsOf("setOrderStateByType"),
                  (Arguments{"order-1", "role", kCoins, static_cast<int>(state), "ALIPAY"}));
    }
    natives::xyranPayTrack("no such order");
    settle();
    EXPECT_THAT(reports(), ElementsAre("recharge -1"));
}

TEST_F(Payment, APollAnnouncesEachCreditWhateverTheLengthOfTheName) {
    order("ALIPAY");
    order("JASKO");
    server.settle("order-1", OrderState::Paid);
    server.settle("order-2", OrderState::Paid);
    // The percent signs would be misread if the name served as a format, and its 305 characters
    // would not fit a short fixed buffer. Each credit gets a box, but the stage hears one report
    // for the whole poll.
    const std::string name = "%s%1%" + std::string(300, 'n');
    proxy.xyranPayTrackForUser(name);
    settle();
    EXPECT_EQ(host.count("queryStatement"), 1u);
    EXPECT_THAT(reports(), ElementsAre("recharge 0"));
    EXPECT_THAT(boxes(), ElementsAre("充值成功，账号<" + name + ">充值金币1000。",
                                     "充值成功，账号<" + name + ">充值金豆1000。"));
}

TEST_F(Payment, PollsGrowRarerUntilThePlatformEndsThem) {
    server.nextPollTime = 10;
    poll();
    EXPECT_EQ(secondsToNextPoll(), -1) << "the poll that follows a login starts no series";

    // The second start replaces the waiting poll, which then comes 30 seconds later and not 10.
    // Each further delay is the platform's 10 seconds times the square of the step: 10, 40, 90,
    // 160. The 160 was already settled when nextPollTime became 0, so the series ends one poll
    // later.
    natives::startQueryCharge();
    stepFor(20);
    natives::startQueryCharge();
    for (const int seconds : {30, 10, 40, 90}) EXPECT_EQ(secondsToNextPoll(), seconds);
    server.nextPollTime = 0;
    for (const int seconds : {160, -1}) EXPECT_EQ(secondsToNextPoll(), seconds);

    // No poll is waiting at this start, so the step goes on to 5 and the delay is 10 x 25 = 250
    // seconds.
    server.nextPollTime = 10;
    natives::startQueryCharge();
    for (const int seconds : {30, 250}) EXPECT_EQ(secondsToNextPoll(), seconds) << "a new series keeps the step";
}

TEST_F(Payment, ARefusedPollAnnouncesNothingAndEndsTheSeries) {
    server.nextPollTime = 10;
    // Uses up the first poll after the login, which starts no series anyway; the -1 at the end
    // then speaks for the refusal.
    poll();
    ACKXyranPayTrack4User refusal;
    refusal.set_ackresult(1);
    refusal.add_xyranpayinfolist()->set_coins(kCoins);
    server.alwaysAnswer(Command::kPayTrackForUser, refusal);
    poll();
    EXPECT_THAT(reports(), ElementsAre("recharge -1"));
    EXPECT_THAT(boxes(), IsEmpty());
    EXPECT_EQ(secondsToNextPoll(), -1);
}

TEST_F(Payment, AHugeDelayDoesNotWrapIntoAnImmediatePoll) {
    server.nextPollTime = 1;
    poll();
    poll();
    // The square of the step multiplies this as well. At step 2 it gives 4 x 2^30 = 2^32, which is
    // zero in 32 bits and would mean a poll at once.
    server.nextPollTime = 1 << 30;
    EXPECT_NE(secondsToNextPoll(), -1);
    EXPECT_EQ(secondsToNextPoll(), -1);
}

TEST_F(Payment, OutsideServicesKeysComeFromTheSettings) {
    host.set("keys.thirdParty.baidu", "id;key;secret");
    EXPECT_EQ(natives::getThirdKey("baidu"), "id;key;secret");
    // A known service without a setting has an empty key, while an unknown name, such as "Baidu"
    // with its capital, gets a fixed word.
    EXPECT_EQ(natives::getThirdKey("alipay"), "");
    EXPECT_EQ(natives::getThirdKey("Baidu"), "ceshi");
}

}  // namespace
}  // namespace Mahjong
