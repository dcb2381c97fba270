// Free coins, the notice that coins are short, and buying coins.

#include "engine/clock.h"
#include "framework/widgets/number_label.h"
#include "frontend/common/purchases.h"
#include "lobby_test.h"
#include "platform/xyran_server.h"
#include "support/recording_shell/recording_shell.h"

namespace Mahjong {
namespace {

constexpr char kNotice[] = "freeGetNotice";

class CoinsInLobby : public LobbyTest {
protected:
    // A missing label and a label without text both give an empty string, so comparing with ""
    // cannot tell the two apart.
    std::string countDown() {
        const auto* label = game.find<engine::Label>("countDown");
        return label ? label->text() : "";
    }

    /// The notice's words and its offers, once it has settled.
    std::string notice() {
        game.run(1);
        std::string shown;
        // The result follows the order of this list, not the order on screen, so expectations have
        // to name the words before the offers. A node that is not listed here goes unnoticed, and
        // an empty result means that none of these is up.
        for (const char* name : {"words1", "words2", "words3", "words4", "get_free", "more", "charge", "chargekavo1"}) {
            if (game.find(name)) shown += std::string(shown.empty() ? "" : " ") + name;
        }
        return shown;
    }

    /// The product and pay type of the order that a button sends to the platform.
    std::string orderPlacedBy(const char* button) {
        // Without this, the order of an earlier tap could be taken for the one that this button
        // places.
        servers.platform.forgetReceived();
        // The order goes out only once the question in the message box is answered with yes.
        // Whichever step fails, the result is "none" and no order is read.
        if (!game.tap(button) || !game.waitForNode("messageBox") || !game.tap("shellYes")) return "none";
        const auto order = servers.platform.last<REQProductConn>(PlatformCommand::kProductOrder);
        return order.productid() + " " + order.paytype();
    }
};

TEST_F(CoinsInLobby, TheBoxPaysAndCountsDownAlsoWhileThePlayerIsAway) {
    ASSERT_TRUE(player.enterLobby());
    EXPECT_TRUE(game.showsFrame("lobby/button/leftFreeCount/leftFreeCount3"));
    ASSERT_TRUE(game.tap("baoXiang") && game.waitForText("5分"));
    EXPECT_EQ(countDown(), "5分");
    ASSERT_TRUE(player.waitForLobby());
    EXPECT_EQ(game.find<Quillmere::NumberLabel>("scorelabel")->number(), 52'000);
    EXPECT_TRUE(game.showsFrame("lobby/button/leftFreeCount/leftFreeCount2"));
    // The box cannot be tapped while the count runs; it becomes a button again only at the end of
    // this test.
    EXPECT_FALSE(game.button("baoXiang"));

    lobby.onPacket(LobbyCommand::kFreeChargeInfo, nullptr);
    ASSERT_TRUE(game.waitForText("4分50秒") && game.tap("back") && game.waitForScene(sceneName::kHomePage));
    // 4分50秒 are 290 seconds. With 255 of them spent away, 35 are left, so the label has to reach
    // 30秒 within the 5 seconds allowed below.
    engine::Clock::advance(255);
    ASSERT_TRUE(player.enterLobby());
    EXPECT_TRUE(game.waitForText("30秒", 5)) << countDown();
    EXPECT_EQ(countDown(), "30秒");
    // 28 of the 30 seconds pass, which leaves the box closed with 2 to go; the 4 seconds after
    // that carry the count past zero.
    game.run(28);
    EXPECT_FALSE(game.button("baoXiang"));
    game.run(4);
    EXPECT_TRUE(game.button("baoXiang"));
    EXPECT_EQ(countDown(), "");
}

TEST_F(CoinsInLobby, TheTimeAwayIsTakenOffTheCountDownOnlyOnce) {
    ASSERT_TRUE(player.enterLobby() && game.tap("baoXiang") && game.waitForText("5分") && player.waitForLobby());
    lobby.onPacket(LobbyCommand::kFreeChargeInfo, nullptr);
    ASSERT_TRUE(game.tap("back") && game.waitForScene(sceneName::kHomePage));
    engine::Clock::advance(60);
    // The few seconds played and the 60 away bring five minutes down to a little under four, which
    // reads as 3分 and some seconds.
    ASSERT_TRUE(player.enterLobby() && game.waitForText("3分", 5)) << countDown();
    game.run(60);

    // The result of a round abandoned elsewhere logs the player in again.
    lobby.sayCoins();
    ASSERT_TRUE(waitForWords("GetRoom"));
    game.run(2);
    // Another minute of play leaves a little under three minutes. If the new login took off the 60
    // seconds away once more, the label would begin with 1分.
    EXPECT_TRUE(countDown().starts_with("2分")) << countDown();
    EXPECT_FALSE(game.button("baoXiang"));
}

TEST_F(CoinsInLobby, APennilessPlayerIsOfferedFreeCoinsAndThenGetsToATable) {
    servers.wallet.setCoins(0);
    ASSERT_TRUE(player.enterLobby());
    // Entering the lobby, the quick game and a touched channel all bring up this same notice. It
    // is closed after each look, so the next one is known to come from the next tap.
    EXPECT_EQ(notice(), "words4 get_free charge");
    ASSERT_TRUE(game.tap("delayclose") && game.tap("quickgame"));
    EXPECT_EQ(notice(), "words4 get_free charge");
    ASSERT_TRUE(game.tap("delayclose"));
    player.touchChannel(0);
    EXPECT_EQ(notice(), "words4 get_free charge");

    // The claim below uses up the last box, which is why the notice that follows no longer has
    // get_free.
    lobby.boxesLeft = 1;
    ASSERT_TRUE(game.tap("get_free") && player.waitForLobby());
    EXPECT_EQ(notice(), "words4 charge") << "2000 coins are still few, and no claim is left";
    // The one offer that remains stands centred at x = 400.
    EXPECT_FLOAT_EQ(game.button("charge")->worldBoundingBox().midX(), 400);
    // Few coins bring up the notice but do not bar the way: once it is closed, 2000 are enough for
    // the quick game.
    ASSERT_TRUE(game.tap("delayclose") && game.tap("quickgame"));
    EXPECT_TRUE(waitForTable());
}

TEST_F(CoinsInLobby, TheNoticeComesUnaskedUpToTenThousandCoins) {
    // The limit itself still counts as short: 10,001 coins bring no notice, 10,000 do.
    servers.wallet.setCoins(10'001);
    ASSERT_TRUE(player.enterLobby());
    EXPECT_EQ(notice(), "");
    servers.wallet.setCoins(10'000);
    lobby.sayCoins();
    EXPECT_EQ(notice(), "words4 get_free charge");

    // The pay type decides the offers under the same words: kKavo has a charge button of its own
    // in place of both usual ones, and kFenn has none at all.
    for (const auto& [edition, offers] :
         {std::pair{payType::kKavo, "words4 chargekavo1"}, {payType::kFenn, "words4"}}) {
        appPayType = edition;
        lobby.sayCoins();
        EXPECT_EQ(notice(), offers);
    }
}

TEST_F(CoinsInLobby, APartnerChannelHasItsOwnLimitAndItsPagesRiseIntoPlace) {
    servers.wallet.setCoins(101);
    ASSERT_TRUE(player.enterLobby());
    // Measured before the edition changes, as the yardstick for the partner's layout. With 101
    // coins the usual edition shows its notice, so that has to be closed on the way out.
    const engine::Point usualPlace = player.placeOfChannel(kClosedSlot);
    ASSERT_TRUE(game.tap("delayclose") && game.tap("back") && game.waitForScene(sceneName::kHomePage));

    // An edition is told by a text of its string table.
    const_cast<std::string&>(xyr::localized("ChannelID")) = partnerChannel::kDremlin;
    ASSERT_TRUE(player.enterLobby());
    EXPECT_EQ(notice(), "");
    // notice() has just run the game for a second, which gives the rising pages time to come to
    // rest before they are measured.
    EXPECT_NEAR((player.placeOfChannel(kClosedSlot) - usualPlace).length(), 0, 0.01f);
    ASSERT_TRUE(game.tap("help") && game.tap("delayclose"));
    game.run(1);
    EXPECT_FALSE(game.find("zarlo")) << "this edition has no mini-game";
    // The partner's limit includes its own value as well: 101 coins were enough above, 100 are
    // not.
    servers.wallet.setCoins(100);
    lobby.sayCoins();
    EXPECT_EQ(notice(), "words4 get_free charge");
}

TEST_F(CoinsInLobby, ARefusedClaimSaysWhy) {
    ASSERT_TRUE(player.enterLobby());
    // The code is captured by value because the alteration runs later, when the server answers.
    // Each call replaces the alteration of the call before.
    const auto refuseWith = [this](int code) {
        lobby.boxesLeft = 0;
        alterAnswers<VLAckHelpBox>(LobbyCommand::kHelpBoxAck, [code](auto& answer) { answer.set_nresult(code); });
    };
    for (const auto& [code, shown] :
         {std::pair{1, "words4 charge"}, {2, "words2 charge"}, {4, "words2 charge"}, {3, "words3 charge"}}) {
        refuseWith(code);
        // A refusal starts no count down, so the box can be tapped again for the next code.
        ASSERT_TRUE(game.tap("baoXiang"));
        EXPECT_EQ(notice(), shown) << code;
        ASSERT_TRUE(game.tap("delayclose"));
    }
    // This code has no words in the notice; it is told in a message box instead, and the lobby has
    // to stay usable behind it.
    refuseWith(5);
    ASSERT_TRUE(game.tap("baoXiang") && waitForWords("GetFreeCoinsFail") && game.tap("shellYes"));
    EXPECT_TRUE(game.tap("quickgame") && waitForTable());
}

TEST_F(CoinsInLobby, CoinsThatVanishDuringTheLoginLeaveNoIndicatorUp) {
    // Only the first login gets this reply. The result is cleared straight afterwards, so later
    // logins get the field's default.
    lobby.loginReply.set_result(errorCode::kLoginStillInGame);
    ASSERT_TRUE(player.enterLobby());
    lobby.loginReply.clear_result();
    servers.wallet.setCoins(-1);
    player.touchChannel(1);
    ASSERT_TRUE(waitForWords("NoGoldNoRoom") && game.tap("shellYes") && player.waitForLobby());

    ASSERT_TRUE(game.tap("delayclose") && game.tap("quickgame") && waitForWords("NoGoldNoRoom"));
    EXPECT_TRUE(game.tap("shellYes") && game.waitForDialog("chargeCenter"));
    // Both attempts ended at the coins, before a room was asked for.
    EXPECT_EQ(lobby.count(LobbyCommand::kEnterRoom), 0u);
}

TEST_F(CoinsInLobby, APurchaseOpensTheChannelThatWasTooHigh) {
    ASSERT_TRUE(player.enterLobby());
    support::RecordingShell phone(game.shell());
    player.touchChannel(kClosedSlot);
    EXPECT_EQ(notice(), "words1 charge");
    ASSERT_TRUE(game.tap("charge") && game.waitForDialog("chargeCenter") && game.waitForText("100元"));
    // No carrier's products are on offer as long as the shell has not reported a card.
    EXPECT_FALSE(game.find("kq_2") || game.find("vb_2") || game.find("zr_2"));
    ASSERT_TRUE(game.tap("3-buy") && game.tap("shellYes"));
    // Argument 0 of this call is the product and argument 1 the pay type.
    EXPECT_EQ(phone.last("chooseProductByType").text(0), "com.veloran.tamsel.100");

    XyranServer::getMe().handleRechargeResult(false);
    ASSERT_TRUE(waitForWords("ChargeFail"));
    // The wallet changes before success is reported, because the report makes the game log in
    // again and fetch the balance.
    servers.wallet.setCoins(250'000);
    XyranServer::getMe().handleRechargeResult(true);
    ASSERT_TRUE(waitForWords("GetRoom") && player.waitForLobby());
    // The login happens behind the open dialog and must not close it.
    EXPECT_EQ(game.dialogName(), "chargeCenter");
    EXPECT_EQ(game.find<Quillmere::NumberLabel>("scorelabel")->number(), 250'000);
    ASSERT_TRUE(game.tap("delayclose"));
    player.touchChannel(kClosedSlot);
    EXPECT_TRUE(waitForTable());
}

TEST_F(CoinsInLobby, TheSimCardChoosesTheCarriersProducts) {
    // For a balance below 800,000 the missing sum lies between 4,200,001 and 5,000,000, where the
    // table at the end of this file gives ZR index 3.
    lobby.channels.back().minCoins = 5'000'000;
    ASSERT_TRUE(player.enterLobby());
    support::RecordingShell phone(game.shell());
    phone.answer("isZRCard", 1);
    player.touchChannel(kClosedSlot);
    ASSERT_TRUE(game.waitForDialog(kNotice));
    EXPECT_EQ(orderPlacedBy("charge"), "com.veloran.tamsel.15 EPAYC");

    phone.answer("isVBCard", 1);
    ASSERT_TRUE(game.tap("shopping"));
    EXPECT_EQ(orderPlacedBy("vb_10"), "com.veloran.tamsel.10 EPAYC");
    // isZRCard is not set back by this test, so the absence of zr_2 shows that VB goes before ZR.
    EXPECT_FALSE(game.find("zr_2"));
    // Changed while the dialog is open: the pay type is read when the order is placed, not when
    // the dialog is built.
    appPayType = payType::kTorrel;
    EXPECT_EQ(orderPlacedBy("5-buy"), "com.veloran.mahjong.torrel.30 TORREL");

    phone.answer("isKQCard", 1);
    // kq_15 reaches the shell straight from the tap, whereas the other products here are first
    // confirmed with shellYes.
    ASSERT_TRUE(game.tap("delayclose") && game.tap("shopping") && game.tap("kq_15"));
    EXPECT_EQ(phone.last("chooseProductByType").text(0), "com.veloran.tamsel.15");
    EXPECT_EQ(phone.last("chooseProductByType").text(1), "UMPAYC");
}

TEST(QuickCharge, TheProductGrowsWithTheMissingCoins) {
    // Each row holds the missing coins and the indexes for KQ, VB and ZR, in that order. The rows
    // sit on both sides of a step: 1,200,000 still gives 0 everywhere, one coin more gives 1, 2
    // and 1. A negative sum, meaning that nothing is missing, gives 0 too.
    const std::pair<Coins, std::array<int, 3>> cases[] = {
        {-5, {0, 0, 0}},        {1'200'000, {0, 0, 0}},  {1'200'001, {1, 2, 1}},  {3'500'001, {1, 2, 3}},
        {4'200'001, {2, 2, 3}}, {13'000'000, {2, 2, 3}}, {13'000'001, {3, 2, 4}},
    };
    for (const auto& [missing, products] : cases) {
        const std::array found{quickChargeIndex(Carrier::KQ, missing), quickChargeIndex(Carrier::VB, missing),
                               quickChargeIndex(Carrier::ZR, missing)};
        EXPECT_EQ(found, products) << missing;
    }
}

}  // namespace
}  // namespace Mahjong
