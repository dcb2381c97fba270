// Spins, double-ups and prizes, by touches.

#include <random>

#include "engine/clock.h"
#include "engine/particle_burst.h"
#include "machine_fixture.h"

namespace Mahjong {
namespace {

constexpr char kCoinFrame[] = "zarloCoinsGame/frames/coin";
constexpr char kPocketFrame[] = "zarloCoinsGame/frames/moneyPocket";
// Taps here reach the prize show, where they bring the coins down and then end it.
constexpr engine::Point kScreenMiddle{400, 240};

// Each test starts inside the mini-game. A test that must change the wallet before the player
// enters has to use `MachineTest` itself.
class Play : public MachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(player.enter()); }

    void collect() { ASSERT_TRUE(game.tap("collectMoneyButton") && player.waitForPanel(ZarloPanel::Prize)); }

    void expectNoWinOnShow() {
        // The size is asserted first because `front` needs at least one symbol. Two of a kind
        // still count as a loss.
        const std::vector<int> symbols = symbolsOnShow();
        ASSERT_EQ(symbols.size(), 3u);
        EXPECT_LT(std::ranges::count(symbols, symbols.front()), 3);
    }

    /// The server's next spin claims this award, whatever it has paid.
    void forgeAward(Coins money, int index) {
        // Changes the message and not the wallet, which keeps what the server itself has paid. The
        // rewriting stays in force for later spins until another hook takes its place.
        // `holdAnswer` uses the same hook, so the two cannot be combined.
        rewriteAnswers<zarlo::AckChipInResult>(kAckChipInResult, [=](zarlo::AckChipInResult& answer) {
            answer.set_awardmoney(money);
            answer.set_awardindex(index);
        });
    }
};

TEST_F(Play, ALostSpinCostsTheStakeAndStopEndsItAtOnce) {
    // The tap raises the stake by one step, from `kStake` to twice that, so the request shows that
    // the raised stake is sent.
    ASSERT_TRUE(game.tap("addButton") && player.startSpin(MiniGameServer::kNoWin));
    const auto stake = server.last<zarlo::ReqChipIn>(kReqChipIn);
    EXPECT_EQ(stake.ante(), 2 * kStake);
    EXPECT_EQ(stake.sessionid(), MiniGameServer::kSessionId);
    EXPECT_EQ(game.soundsLooping(), std::vector<std::string>{"machine_roll"});
    EXPECT_FALSE(game.button("addButton") || game.button("charge"));

    ASSERT_TRUE(game.tap("stopButton"));
    game.step();
    EXPECT_TRUE(game.button("goButton") && game.button("charge"));
    expectNoWinOnShow();
    expectRestWith(kCoins - 2 * kStake);
}

TEST_F(Play, HoldingAStakeButtonRepeatsUpToTheBracketsBound) {
    // Ends the touch by cancelling it, so that the release does not count as a tap and change the
    // stake once more. What is returned comes from the repeat alone.
    const auto hold = [this](const char* tag, int frames) {
        engine::input().touchBegan(game.button(tag)->worldBoundingBox().center());
        game.step(frames);
        engine::input().touchCancelled();
        game.step();
        return player.controls().chips();
    };
    // Fifteen frames are still too few for a repeat. Forty give seven steps, from 1 to 8 stakes,
    // which fits a first step in frame 16 and another every fourth frame. The longer holds run
    // into the bracket's bounds, at 10 stakes and at 1.
    EXPECT_EQ(hold("addButton", 15), kStake);
    EXPECT_EQ(hold("addButton", 40), 8 * kStake);
    EXPECT_EQ(hold("addButton", 80), 10 * kStake);
    EXPECT_EQ(hold("subButton", 80), kStake);
}

TEST_F(Play, LeavingSilencesTheStakeButtonsRepeat) {
    engine::input().touchBegan(game.button("addButton")->worldBoundingBox().center());
    // One frame more than the hold that changes nothing, so the button has repeated exactly once
    // and its sound is in use when the player leaves.
    game.step(16);
    engine::input().touchCancelled();
    ASSERT_EQ(player.controls().chips(), 2 * kStake);
    ASSERT_TRUE(game.tap("back"));
    expectBackHome();
    EXPECT_EQ(std::ranges::count(game.soundsStopped(), "button"), 1);
}

TEST_F(Play, AWonSpinShowsItsSymbolAndPaysWhatThePayTableSays) {
    const Quillmere::ConfigTree& payTable = player.scene().getStartLayer()->constants();
    // The names stand in the order of the award indices, since `keys[award]` looks them up. Client
    // and server each hold the multiples, and a difference would show the player a prize other
    // than the one paid.
    const char* const keys[] = {"bibcock", "flower_joker", "grey_joker", "b_girl",    "treasureChests",
                                "jewel",   "pearl",        "gold",       "silverCoin"};
    for (int award = MiniGameServer::kBestLine; award <= MiniGameServer::kLeastLine; ++award) {
        EXPECT_EQ(payTable.get(std::string(keys[award]) + "Multiple", 0), MiniGameServer::multipleOf(award));
    }

    ASSERT_TRUE(player.startSpin(MiniGameServer::kBestLine) && game.waitForNode("gamble1UpLight"));
    // Round brackets make this three nines. The braces used for the double-up's symbol make a list
    // of one.
    EXPECT_EQ(symbolsOnShow(), std::vector(3, 9));
    EXPECT_FALSE(game.button("goButton"));
    ASSERT_TRUE(player.waitForPanel(ZarloPanel::DoubleUp));
    // The stake is gone but the win is not yet added, because it can still be doubled. Collecting
    // pays 100 stakes, which leaves 99 more than before the spin.
    EXPECT_EQ(player.controls().coins(), kCoins - kStake);
    collect();
    expectRestWith(kCoins + 99 * kStake);
    EXPECT_EQ(server.count(kReqCharge), 1u);
}

TEST_F(Play, AnAwardWithoutASymbolStopsAsALoss) {
    Coins coins = kCoins;
    // None of these indices has a symbol to show. The answer claims a win of `kWin` all the same,
    // and the spin must still end as a loss, without a double-up. `coins` carries the total on,
    // one stake less each time.
    for (const int index : {9, 11, -1}) {
        forgeAward(kWin, index);
        ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin));
        expectRestWith(coins -= kStake);
        expectNoWinOnShow();
    }
}

TEST_F(Play, NothingMoreIsStakedOrChangedUntilTheServerAnswers) {
    holdAnswer(kAckChipInResult);
    server.nextSpins = {MiniGameServer::kNoWin};
    // The buttons can still be tapped while the answer is held back, but the second "go" must not
    // send another stake, and "add" must not alter the one already sent.
    ASSERT_TRUE(game.tap("goButton") && game.tap("goButton") && game.tap("addButton"));
    game.step(5);
    EXPECT_EQ(server.count(kReqChipIn), 1u);
    EXPECT_EQ(player.controls().chips(), kStake);
    EXPECT_TRUE(game.button("charge")) << "purchases stay open until the reels turn";
    sendHeldAnswer();
    ASSERT_TRUE(game.waitForNode("stopButton"));
    EXPECT_FALSE(game.button("charge"));
    EXPECT_EQ(player.controls().coins(), kCoins - kStake) << "the stake that the server took";
    EXPECT_EQ(player.controls().chips(), kStake);
    expectRestWith(kCoins - kStake);
}

TEST_F(Play, AStakeThatIsAnsweredByANoticeCanBeTriedAgain) {
    // Empties the wallet on the server after the player has entered, so the stake is sent and then
    // refused. Were it still taken for outstanding afterwards, the next spin could not start.
    player.servers.wallet.setCoins(0);
    ASSERT_TRUE(game.tap("goButton"));
    game.run(4);
    player.servers.wallet.setCoins(kCoins);
    ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin));
    expectRestWith(kCoins - kStake);
}

TEST_F(Play, AutoPlaySpinsOnThroughAWinUntilItIsSwitchedOff) {
    server.nextSpins = {MiniGameServer::kNoWin, MiniGameServer::kLeastLine, MiniGameServer::kNoWin};
    ASSERT_TRUE(game.tap("autoFuncReverseButton"));
    EXPECT_FALSE(game.button("charge"));
    // The queue is empty once the server has taken the third spin, and auto play is switched off
    // while that one is still running. A fourth request would show that it had gone on. The win in
    // the middle is collected without a tap, so three stakes are lost and `kWin` is gained.
    ASSERT_TRUE(game.runUntil([this] { return server.nextSpins.empty(); }) && game.tap("autoFuncButton"));
    game.run(3);
    EXPECT_EQ(server.count(kReqChipIn), 3u);
    EXPECT_TRUE(game.button("charge"));
    expectRestWith(kCoins - 3 * kStake + kWin);
}

TEST_F(Play, AutoPlaySwitchedOffLeavesTheRechargeButtonOffUntilTheReelsHaveStopped) {
    // A refused stake leaves auto play at rest, its shot spent.
    player.servers.wallet.setCoins(0);
    ASSERT_TRUE(game.tap("autoFuncReverseButton"));
    ASSERT_TRUE(game.runUntil([this] { return server.count(kReqChipIn) == 1; }, 1));
    ASSERT_TRUE(player.waitForRest());
    player.servers.wallet.setCoins(kCoins);
    // Switching off does not bring the recharge button back by itself. It returns when the reels
    // next stop, which takes the spin started by hand below.
    ASSERT_TRUE(game.tap("autoFuncButton"));
    game.run(1);
    EXPECT_FALSE(game.button("charge"));
    ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin));
    expectRestWith(kCoins - kStake);
    EXPECT_TRUE(game.button("charge"));
}

TEST_F(Play, AutoPlaysPauseRunsFromItsShotWhileGoIsUpAndTheReelsRest) {
    constexpr float kAnswerTime = 0.15f;
    constexpr float kPause = 0.3f;
    server.nextSpins = {MiniGameServer::kNoWin, MiniGameServer::kNoWin};
    holdAnswer(kAckChipInResult);
    ASSERT_TRUE(game.tap("autoFuncReverseButton"));
    ASSERT_TRUE(game.runUntil([this] { return player.controls().isStakeOutstanding(); }, 1));
    game.run(kAnswerTime);
    sendHeldAnswer();
    ASSERT_TRUE(game.waitForNode("stopButton") && player.waitForRest());
    const double rest = engine::Clock::monotonic();
    ASSERT_TRUE(game.runUntil([this] { return player.controls().isStakeOutstanding(); }, 1));
    const double pause = engine::Clock::monotonic() - rest;
    EXPECT_GT(pause, 0) << "the spin does not count";
    EXPECT_LT(pause, kPause - kAnswerTime) << "the answer's time counts";
}

TEST_F(Play, AJackpotInAutoPlayKeepsItsMarkOnShow) {
    ASSERT_TRUE(game.tap("autoFuncReverseButton") && game.find("select"));
    server.nextSpins = {MiniGameServer::kJackpot};
    ASSERT_TRUE(player.waitForPanel(ZarloPanel::Prize));
    // The mark of auto play stays on show although its button and "go" have given way to the
    // prize.
    EXPECT_TRUE(game.find("select"));
    EXPECT_FALSE(game.find("autoFuncButton") || game.find("goButton"));
}

TEST_F(Play, AWonDoubleUnderAMultipleCostsTheExtraStakeAndEarnsFireworks) {
    // Choosing the multiple and clearing it again must cost nothing.
    ASSERT_TRUE(player.winSpin() && game.tap("twoButton") && game.tap("twoButtonReverse"));
    EXPECT_EQ(player.controls().coins(), kCoins - kStake);
    // The second choice replaces the first. Five times the win costs four wins on top of the one
    // already won, not those four plus the one paid for doubling.
    ASSERT_TRUE(game.tap("twoButton") && game.tap("fiveButton"));
    EXPECT_FALSE(game.find("twoButtonReverse"));
    EXPECT_EQ(player.controls().coins(), kCoins - kStake - 4 * kWin);

    ASSERT_TRUE(player.pick(true, support::MachinePlayer::kStoneLion));
    EXPECT_EQ(server.last<zarlo::ReqBet>(kReqBet).bettype(), 5);
    EXPECT_EQ(symbolsOnShow(), std::vector{layoutNumberOf(gambleKind::GrayZarlo)});
    EXPECT_TRUE(game.find("goldStar1") && !game.find("goldStar2") && !game.find("fiveButtonReverse"));

    collect();
    game.step(2);
    EXPECT_TRUE(game.find<engine::ParticleBurst>());
    // The raised win of 5 is doubled to 10. Four wins were paid for the raise, so six remain as
    // gain, less the stake of the spin.
    expectRestWith(kCoins - kStake - 4 * kWin + 10 * kWin);
    game.run(3);
    EXPECT_FALSE(game.find<engine::ParticleBurst>());

    // Until a double-up begins or a double is lost, they come back with every prize.
    ASSERT_TRUE(player.startSpin(MiniGameServer::kJackpot) && player.waitForPanel(ZarloPanel::Prize));
    game.step(2);
    EXPECT_TRUE(game.find<engine::ParticleBurst>());
}

TEST_F(Play, ALostDoubleIsStakedAgainFromTheCoinsUnderTheSameMultiple) {
    ASSERT_TRUE(player.winSpin() && game.tap("threeButton") && player.pick(false));
    EXPECT_EQ(symbolsOnShow(), std::vector{layoutNumberOf(gambleKind::GrayZarlo)});
    ASSERT_TRUE(game.runUntil([this] { return game.button("threeButtonReverse"); }));
    // The lost double took the win and the two wins added to it. The new one has no win to build
    // on, so all three come out of the coins: five wins in all, besides the spin's stake.
    EXPECT_EQ(player.controls().coins(), kCoins - kStake - 2 * kWin - 3 * kWin);

    // Collecting takes the new stake back, and the coins on show follow at the end of the show.
    collect();
    EXPECT_EQ(player.controls().coins(), kCoins - kStake - 2 * kWin - 3 * kWin);
    game.run(2);
    EXPECT_EQ(player.controls().coins(), kCoins - kStake - 2 * kWin - 3 * kWin);
    // The three wins staked again have come back, and the two lost with the first double stay
    // lost.
    expectRestWith(kCoins - kStake - 2 * kWin);

    ASSERT_TRUE(player.winSpin() && player.pick(true));
    EXPECT_EQ(server.last<zarlo::ReqBet>(kReqBet).bettype(), 1) << "the last double-up's multiple is forgotten";
}

TEST_F(Play, ALostDoubleThatTheCoinsDoNotCoverEndsTheDoubleUp) {
    const Coins win = 50 * kStake;
    // This line wins 50 stakes. Three times that costs another 100, which the player has, and five
    // times costs 200, which he has not. After the double under "two" is lost, staking again would
    // take 100 stakes, and with 50 more gone the coins no longer cover it.
    ASSERT_TRUE(player.winSpin(MiniGameServer::kBestLine + 1));
    EXPECT_TRUE(game.button("threeButton"));
    EXPECT_FALSE(game.button("fiveButton")) << "cannot be paid for";
    ASSERT_TRUE(game.tap("twoButton") && player.pick(false));
    expectRestWith(kCoins - kStake - win);
    // Nothing is left to collect, so no request for payment may go out.
    EXPECT_EQ(server.count(kReqCharge), 0u);

    ASSERT_TRUE(player.winSpin() && player.pick(true));
    EXPECT_EQ(server.last<zarlo::ReqBet>(kReqBet).bettype(), 1) << "the lost double-up's multiple is forgotten";
}

TEST_F(Play, EachMultipleIsChosenByOneButtonAndClearedByTheOther) {
    const struct {
        const char* plain;
        const char* chosen;
        int multiple;
    } folds[] = {{"twoButton", "twoButtonReverse", 2},
                 {"threeButton", "threeButtonReverse", 3},
                 {"fiveButton", "fiveButtonReverse", 5}};
    ASSERT_TRUE(player.winSpin());
    const Coins coins = player.controls().coins();
    for (const auto& [plain, chosen, multiple] : folds) {
        ASSERT_TRUE(game.tap(plain));
        EXPECT_EQ(multipleOf(player.controls().fold()), multiple);
        // The win itself covers one part of the multiple, so the extra stake is 1, 2 or 4 wins.
        // Clearing the choice has to give back exactly that amount.
        EXPECT_EQ(player.controls().coins(), coins - (multiple - 1) * kWin) << plain;
        ASSERT_TRUE(game.tap(chosen));
        EXPECT_EQ(player.controls().fold(), foldKind::None);
        EXPECT_EQ(player.controls().coins(), coins) << chosen;
    }
    ASSERT_TRUE(game.tap("fiveButton") && player.pick(true));
    EXPECT_EQ(server.last<zarlo::ReqBet>(kReqBet).bettype(), 5);
}

TEST_F(Play, TenSecondsWithoutAPickCollect) {
    ASSERT_TRUE(player.winSpin());
    // Stops just short of ten seconds and then steps just past them, to 10.2, so the limit is
    // caught from both sides.
    game.run(9.8f);
    EXPECT_EQ(server.count(kReqCharge), 0u);
    game.run(0.4f);
    EXPECT_EQ(server.count(kReqCharge), 1u);
    expectRestWith(kCoins - kStake + kWin);
}

TEST_F(Play, OnlyTheAnswerToAPickReveals) {
    ASSERT_TRUE(player.winSpin());
    // An answer to a bet that was not placed. It must not end the double-up as a loss.
    server.say(kAckBet, zarlo::AckBet());
    EXPECT_FALSE(game.waitForNode("lose", 1));

    holdAnswer(kAckBet);
    server.nextDoubles = {true};
    ASSERT_TRUE(game.tap(support::MachinePlayer::kFestiveLion));
    // Longer than the ten seconds after which an idle double-up collects. Once a lion is picked
    // that limit no longer applies, or the win would be collected while its double is still
    // undecided.
    game.run(15);
    EXPECT_EQ(symbolsOnShow(), std::vector<int>());
    EXPECT_EQ(server.count(kReqCharge), 0u);
    sendHeldAnswer();
    EXPECT_TRUE(game.waitForNode("win", 1));
}

TEST_F(Play, EightStarsCollectWithABonusAndLeaveNoTraceOnAJackpot) {
    ASSERT_TRUE(player.winSpin());
    for (int star = 0; star < 8; ++star) ASSERT_TRUE(player.pick(true));
    // When the star has landed, the lions go, and the next frame collects.
    ASSERT_TRUE(game.runUntil([this] { return !game.find(support::MachinePlayer::kFestiveLion); }, 2));
    // The panel is still the double-up in the frame in which the lions go, and the next frame
    // collects. Stepping a single frame pins that order down.
    EXPECT_EQ(player.controls().currentPanel(), ZarloPanel::DoubleUp);
    game.step();
    EXPECT_EQ(player.controls().currentPanel(), ZarloPanel::Prize);
    ASSERT_TRUE(game.runUntil([this] { return server.count(kReqCharge) == 1; }, 2));
    EXPECT_TRUE(game.showsFrame("zarloCoinsGame/frames/extra_rewards_words_5"));
    EXPECT_EQ(std::ranges::count(game.soundsPlayed(), "lion_win5"), 4);
    // Eight doubles make 2 to the power of 8, or 256 wins, and the bonus adds half as much again,
    // 384 in all. Multiplying before dividing keeps the whole numbers exact.
    const Coins coins = kCoins - kStake + 256 * kWin * 3 / 2;
    expectRestWith(coins);

    // The prize has lifted the player into a higher bracket, which raises the stake, so the
    // jackpot must be reckoned with this stake and not with `kStake`.
    const Coins stake = player.controls().chips();
    EXPECT_GT(stake, kStake) << "a higher bracket";
    ASSERT_TRUE(player.startSpin(MiniGameServer::kJackpot) && player.waitForPanel(ZarloPanel::Prize));
    EXPECT_FALSE(game.find("goldStar1") || game.find("win") || game.find("gambleFrame1_8"));
    // The jackpot pays 500 stakes, less the one that was staked.
    expectRestWith(coins + 499 * stake);
    EXPECT_EQ(server.count(kReqCharge), 1u) << "a jackpot is paid unasked";
}

TEST_F(Play, TheShowFollowsThePrizeAndThreeTapsEndIt) {
    // The amounts lie on both sides of the two limits: 9,999,999 belongs to the small show,
    // 10,000,000 and 99,999,999 to the middle one, and 100,000,000 to the large one.
    const struct {
        Coins prize;
        int coins;
        int pockets;
    } tiers[] = {{9'999'999, 45, 0}, {10'000'000, 75, 2}, {99'999'999, 75, 2}, {100'000'000, 135, 4}};
    for (const auto& [prize, coins, pockets] : tiers) {
        forgeAward(prize, MiniGameServer::kJackpot);
        ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin) && player.waitForPanel(ZarloPanel::Prize));
        // Counts coins outside the window too, since many have yet to fall into view. After the
        // first tap the count of visible frames must reach the same number.
        EXPECT_EQ(countSprites(kCoinFrame), coins);
        EXPECT_EQ(countSprites(kPocketFrame), pockets);

        game.tap(kScreenMiddle);
        EXPECT_EQ(std::ranges::count(game.frames(), kCoinFrame), coins) << "all have landed";
        game.tap(kScreenMiddle);
        game.tap(kScreenMiddle);
        EXPECT_EQ(countSprites(kCoinFrame) + countSprites(kPocketFrame), 0);
        ASSERT_TRUE(player.waitForRest());
    }
}

TEST_F(Play, TheMachinesButtonsAndItsDialogsLeaveTheRainFalling) {
    constexpr int kBigPrizeCoins = 135;
    const auto landed = [this] { return std::ranges::count(game.frames(), kCoinFrame); };
    forgeAward(100'000'000, MiniGameServer::kJackpot);
    ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin) && player.waitForPanel(ZarloPanel::Prize));
    for (const char* dialog : {"help", "record"}) {
        ASSERT_TRUE(game.tap(dialog) && game.waitForDialog(dialog));
        // Taps the middle while a dialog is open. That tap must not reach the show behind it, or
        // the coins would all be down when they are counted below.
        game.tap(kScreenMiddle);
        ASSERT_TRUE(game.tap("delayclose") && game.runUntil([this] { return game.dialogName().empty(); }));
    }
    EXPECT_LT(landed(), kBigPrizeCoins);
    game.tap(kScreenMiddle);
    EXPECT_EQ(landed(), kBigPrizeCoins);
}

TEST_F(Play, TapsAfterTheShowsEndDoNotEndItAgain) {
    ASSERT_TRUE(player.winSpin());
    // Taken before the show begins, so that a node left over, or one removed twice, changes the
    // count at the end.
    const std::size_t children = player.scene().getResultLayer()->children().size();
    collect();
    ASSERT_TRUE(game.runUntil([this] { return countSprites(kCoinFrame) == 0; }));
    game.run(1);
    // As many taps as it takes to end a running show, made after this one has ended by itself.
    for (int tap = 0; tap < 3; ++tap) game.tap(kScreenMiddle);
    ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin));
    EXPECT_FALSE(game.waitForNode("goButton", 0.9f)) << "a second ending would put the buttons back in mid-spin";
    EXPECT_EQ(player.scene().getResultLayer()->children().size(), children);
}

TEST_F(Play, APrizeThatIsPaidLateStillReachesTheScreen) {
    ASSERT_TRUE(player.winSpin());
    // Has to be in place before the prize is collected, or the answer might already have gone out.
    // The reels come to rest without it, and the coins must still be corrected when it arrives.
    holdAnswer(kAckCharge);
    collect();
    ASSERT_TRUE(player.waitForRest());
    sendHeldAnswer();
    game.step(5);
    expectRestWith(kCoins - kStake + kWin);
}

TEST_F(Play, AnAwardTooLargeToMultiplyCannotBeRaised) {
    // Any multiple of the greatest amount would overflow, so none of the three may be offered,
    // however many coins the player has.
    forgeAward(std::numeric_limits<Coins>::max(), MiniGameServer::kLeastLine);
    ASSERT_TRUE(player.winSpin());
    EXPECT_FALSE(game.button("twoButton") || game.button("threeButton") || game.button("fiveButton"));
}

TEST_F(MachineTest, RandomPlayShowsTheServersCoinsWheneverTheReelsRest) {
    player.servers.wallet.setCoins(200'000'000);
    ASSERT_TRUE(player.enter());
    // A fixed seed gives the same run of numbers each time, so a failure can be repeated.
    std::mt19937 random(1);
    for (int spin = 0; spin < 40; ++spin) {
        const int award = static_cast<int>(random() % 14);
        // Some of the 14 numbers stand for no paying award. They are queued as lost spins, so
        // losses and wins are mixed.
        server.nextSpins.push_back(MiniGameServer::multipleOf(award) > 0 ? std::optional(award) : std::nullopt);
    }

    int rests = 0;
    for (int touch = 0; touch < 400; ++touch) {
        const std::vector<engine::MenuItem*> buttons = game.buttons();
        // Guards the remainder against a division by zero while no button can be tapped.
        const engine::Node* button = buttons.empty() ? nullptr : buttons[random() % buttons.size()];
        // These two would take the player out of the machine. A tap in the middle takes their
        // place, which also moves a running prize show on.
        const bool stays = button && button->name() != "back" && button->name() != "charge";
        game.tap(stays ? button->worldBoundingBox().center() : kScreenMiddle);
        game.step(static_cast<int>(random() % 30));
        ASSERT_EQ(game.sceneName(), support::MachinePlayer::kScene);
        // During a spin, a double-up or a show, the coins on screen may rightly differ from the
        // server's.
        if (!player.controls().areReelsAtRest()) continue;
        ++rests;
        ASSERT_EQ(player.controls().coins(), player.servers.wallet.coins()) << "touch " << touch;
    }
    // Without these two checks the test could pass by hardly playing at all.
    EXPECT_GT(rests, 20);
    EXPECT_GT(server.count(kReqBet), 5u);
}

}  // namespace
}  // namespace Mahjong
