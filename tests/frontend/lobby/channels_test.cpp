// The lobby's pages and panels, and the ways in and out of it.

#include "framework/widgets/number_label.h"
#include "frontend/lobby/lobby_selection_page.h"
#include "lobby_test.h"

namespace Mahjong {
namespace {

using Quillmere::NumberLabel;
using ChannelList = VLMJAckMobileCanEnterChannel;

class Channels : public LobbyTest {
protected:
    // Counts just the pages on show, so it is empty under a dialog. Ask again after each new list
    // instead of keeping the pointers.
    std::vector<LobbySelectionPage*> pages() { return game.visible<LobbySelectionPage>(); }

    /// The frame of a page's coin note, and the amount if it is on show.
    std::pair<std::string, std::optional<Coins>> noteOn(int slot) {
        const LobbySelectionPage& page = *pages().at(slot);
        const auto* note = page.objectByName<engine::Sprite>("descRoom");
        const auto* amount = page.objectByName<NumberLabel>("descMoney");
        // A hidden amount gives nullopt and not 0, because 0 is a real amount that a card can
        // show.
        return {note->isVisible() ? note->frame()->name() : "",
                amount->isVisible() ? std::optional<Coins>(amount->number()) : std::nullopt};
    }

    [[nodiscard]] bool refresh() {
        lobby.sayCoins();
        return waitForWords("GetRoom") && player.waitForLobby();
    }

    // The handler takes the place of the usual answer and keeps its own copy of the code. A
    // further call replaces the refusal before it.
    void refuseRoomsWith(int code) {
        lobby.onPacket(LobbyCommand::kEnterRoom, [this, code](const auto&, const auto&) {
            VLAckEnterRoom refusal;
            refusal.set_result(code);
            lobby.say(LobbyCommand::kEnterRoomAck, refusal);
        });
    }
};

TEST_F(Channels, PagesFollowEachNewList) {
    using Note = std::pair<std::string, std::optional<Coins>>;
    lobby.channels[1] = {799, "周末场", 50, 5'000};
    lobby.channels.push_back({705, "第五场", 1, 1});
    alterAnswers<ChannelList>(LobbyCommand::kChannelListAck, [](ChannelList& list) {
        list.mutable_mobilechannellist(0)->set_canjoin(false);
        list.mutable_mobilechannellist(0)->set_ncannotjoinreason(2);
        list.mutable_mobilechannellist(2)->set_carrycoin(40'000);
    });
    ASSERT_TRUE(player.enterLobby());
    game.run(1);
    ASSERT_EQ(pages().size(), 4u);
    EXPECT_TRUE(game.showsText("周末场"));
    EXPECT_EQ(noteOn(0), Note("lobby/too_many_coins", std::nullopt));
    EXPECT_EQ(noteOn(2), Note("lobby/carry_coins", 40'000));
    EXPECT_EQ(noteOn(kClosedSlot), Note("lobby/least_coins", 200'000));
    // Slot 0 cannot be joined, so quick game passes over it and takes channel 799 in slot 1.
    ASSERT_TRUE(game.tap("quickgame") && waitForTable());
    EXPECT_EQ(channelAskedFor(), 799) << "the first that is open";

    ASSERT_TRUE(game.tap("backToLobby") && player.waitForLobby());
    lobby.beforeSending = nullptr;
    lobby.channels.resize(2);
    ASSERT_TRUE(refresh());
    ASSERT_EQ(pages().size(), 2u);
    // The same slot said "too many coins" before. Its picture and amount must both follow the new
    // list.
    EXPECT_EQ(noteOn(0), Note("lobby/least_coins", 0));
    EXPECT_EQ(noteOn(1), Note("", 5'000)) << "the reused card of a channel without a pictured name";
}

TEST_F(Channels, ThePageUnderTheLiftedFingerIsEntered) {
    ASSERT_TRUE(player.enterLobby());
    // Touches no card. The tap on channel 0 that follows comes too soon after this miss and must
    // be ignored.
    game.tap(engine::Point{400, 450});
    game.run(1);
    game.tap(player.placeOfChannel(0));
    game.run(1);
    game.drag(player.placeOfChannel(0), player.placeOfChannel(kClosedSlot));
    game.run(2);
    EXPECT_EQ(lobby.count(LobbyCommand::kEnterRoom), 0u) << "too soon after a miss, and lifted over a closed page";
    EXPECT_EQ(pages().front()->objectByName("bk")->color(), engine::kWhite);

    // The place where the finger lifts decides, not where it went down: pressed on slot 0, this
    // enters the channel of slot 2.
    game.drag(player.placeOfChannel(0), player.placeOfChannel(2));
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(channelAskedFor(), kFirstChannel + 2);
}

TEST_F(Channels, WhereTwoCardsMeetTheLaterIsPressedAndNoneStaysDark) {
    ASSERT_TRUE(player.enterLobby());
    game.run(2);
    // Looks the page up at each call, so it reads the colour of the card now in that slot.
    const auto colourOf = [this](int slot) { return pages().at(slot)->objectByName("bk")->color(); };
    // Within reach of both cards, whose edges are closer than their margins.
    const engine::Point seam{pages().at(0)->objectByName("bk")->worldBoundingBox().maxX() + 4,
                             player.placeOfChannel(0).y};

    // The press starts on a third card, so the move has to clear slot 2 as well as choose between
    // the two at the seam.
    engine::input().touchBegan(player.placeOfChannel(2));
    game.step();
    engine::input().touchMoved(seam);
    game.step();
    EXPECT_EQ(colourOf(0), engine::kWhite);
    EXPECT_EQ(colourOf(1), Quillmere::kDarkened);
    EXPECT_EQ(colourOf(2), engine::kWhite);
    // Both cards must be white one frame after the lift, while the table is still being waited
    // for.
    engine::input().touchEnded(seam);
    game.step();
    EXPECT_EQ(colourOf(0), engine::kWhite);
    EXPECT_EQ(colourOf(1), engine::kWhite);
    EXPECT_TRUE(waitForTable());
}

TEST_F(Channels, AfterARefusalThePlayerCanTryAgain) {
    ASSERT_TRUE(player.enterLobby());
    // The logins are those made while handling the row. Code 2 logs in again at once, giving 1;
    // code 1 logs the player out, so the repeated code 3 needs a login before its room request,
    // and has 1 where the first had 0.
    const struct {
        int code;
        const char* text;
        std::size_t logins;
    } refusals[] = {
        {3, "NoExistRoom", 0},   {4, "NoConformRoom", 0}, {7, "InGameWait", 0}, {2, "IDExpiredAgainLogin", 1},
        {1, "EnterRoomFail", 0}, {3, "NoExistRoom", 1},  // The refusal before it has logged the player out.
    };
    for (const auto& [code, text, logins] : refusals) {
        SCOPED_TRACE(code);
        // Clears the counts, so that each row is judged by its own requests alone.
        lobby.forgetReceived();
        refuseRoomsWith(code);
        player.touchChannel(1);
        ASSERT_TRUE(waitForWords(text) && player.waitForLobby());
        EXPECT_EQ(lobby.count(LobbyCommand::kEnterRoom), 1u);
        EXPECT_EQ(lobby.count(LobbyCommand::kLogin), logins);
    }
    // Shows the same text as code 1 but leads to the home page instead of staying in the lobby.
    refuseRoomsWith(5);
    player.touchChannel(1);
    ASSERT_TRUE(waitForWords("EnterRoomFail") && game.waitForScene(sceneName::kHomePage));
    EXPECT_TRUE(player.enterLobby());
}

TEST_F(Channels, FailuresLeadHomeAndTheLobbyCanBeEnteredAgain) {
    // Kept because one of the causes empties the list, which is put back before the next entry.
    const auto channels = lobby.channels;
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"LoginFailAgainLogin", [&] { lobby.loginReply.set_result(3); }},
        {"LoginFail", [&] { lobby.loginReply.set_result(9); }},
        {"NoRoomNoReason", [&] { lobby.channels.clear(); }},
    };
    ASSERT_TRUE(player.logIn());
    for (const auto& [text, cause] : failures) {
        SCOPED_TRACE(text);
        // Waits for the scene alone and not for a ready lobby, so that the cause is in place
        // before the lobby is answered.
        ASSERT_TRUE(game.tap("enterLobby") && game.runUntil([&] { return game.sceneName() == sceneName::kLobby; }));
        cause();
        ASSERT_TRUE(waitForWords(text));
        // The servers are mended while the game is still on its way home, so that the next entry
        // meets the next cause only.
        lobby.loginReply.clear_result();
        lobby.channels = channels;
        ASSERT_TRUE(game.waitForScene(sceneName::kHomePage));
        // The home page's indicator must be gone before the next turn of the loop taps a button
        // there.
        ASSERT_TRUE(game.runUntil([&] { return !game.find("waitingIndicator"); }));
    }
    ASSERT_TRUE(player.enterLobby());
    lobby.cutConnection();
    ASSERT_TRUE(waitForWords("ReturnHomePageLostLink") && game.waitForScene(sceneName::kHomePage));
    game.run(2);
    EXPECT_TRUE(player.enterLobby());
}

TEST_F(Channels, OnlyTheFirstReasonToLeaveCounts) {
    ASSERT_TRUE(player.enterLobby() && game.tap("back"));
    // In an open lobby this notice starts a new login, as in refresh(). After "back" it must
    // neither stop the departure nor bring the player back.
    lobby.sayCoins();
    ASSERT_TRUE(game.waitForScene(sceneName::kHomePage));
    game.run(3);
    EXPECT_EQ(game.sceneName(), sceneName::kHomePage);
    EXPECT_EQ(lobby.count(LobbyCommand::kEnterRoom), 0u);

    ASSERT_TRUE(player.enterLobby());
    game.pressBack();
    lobby.cutConnection();
    ASSERT_TRUE(game.waitForScene(sceneName::kHomePage));
    // Both the key and the lost connection lead home. A second scene change after the arrival
    // would mean that both had been obeyed.
    EXPECT_FALSE(game.runUntil([] { return engine::director().isChangingScene(); }, 3));
}

TEST_F(Channels, StillInAGameThePlayerWaitsForItsResult) {
    lobby.loginReply.set_result(errorCode::kLoginStillInGame);
    ASSERT_TRUE(player.enterLobby());
    player.touchChannel(0);
    ASSERT_TRUE(waitForWords("InGameWait") && player.waitForLobby());
    // The wait is told without a room being asked for.
    EXPECT_EQ(lobby.count(LobbyCommand::kEnterRoom), 0u);

    lobby.loginReply.clear_result();
    // Above the 200,000 coins that the closed channel asks for, so after the refresh that channel
    // can be entered.
    servers.wallet.setCoins(300'000);
    ASSERT_TRUE(refresh());
    EXPECT_EQ(game.find<NumberLabel>("scorelabel")->number(), 300'000);
    player.touchChannel(kClosedSlot);
    EXPECT_TRUE(waitForTable());
}

TEST_F(Channels, AResumableGameOutlivesTheLobbysLaterLogins) {
    // This first login is the one that tells of a round to resume; the logins after it do not
    // repeat it.
    lobby.loginReply.set_result(errorCode::kLoginCanResume);
    ASSERT_TRUE(player.enterLobby());
    // A login that finds the player still in a round waits for it, and resumes nothing.
    lobby.loginReply.set_result(errorCode::kLoginStillInGame);
    player.touchChannel(0);
    ASSERT_TRUE(waitForWords("InGameWait") && player.waitForLobby());
    EXPECT_EQ(lobby.count(LobbyCommand::kBreakPlay), 0u);

    lobby.loginReply.clear_result();
    // The latest login said nothing of a round, yet quick game still tries to resume, because the
    // first login's word is kept. When that fails the player stays in the lobby, with no room
    // asked for.
    ASSERT_TRUE(refresh() && game.tap("quickgame") && waitForWords("GameResumeFail") && player.waitForLobby());
    EXPECT_EQ(lobby.count(LobbyCommand::kBreakPlay), 1u);
    EXPECT_EQ(lobby.count(LobbyCommand::kEnterRoom), 0u);

    // A room can still be chosen by hand.
    player.touchChannel(0);
    ASSERT_TRUE(waitForTable());
    // Still the one attempt from before: after a failed resume, a channel chosen by hand goes
    // straight to a room.
    EXPECT_EQ(lobby.count(LobbyCommand::kBreakPlay), 1u);
}

TEST_F(Channels, DialogsTakeThePanelsPlaceUntilTheBackKeyClosesThem) {
    ASSERT_TRUE(player.enterLobby());
    // The first entry spells out std::pair so that the list's type can be deduced; the others are
    // converted to it.
    for (const auto& [button, dialog] : {std::pair{"avatar", "playerinfo"},
                                         {"help", "helpDialog"},
                                         {"shopping", "chargeCenter"},
                                         {"getmoney", "chargeCenter"}}) {
        ASSERT_TRUE(game.tap(button) && game.waitForDialog(dialog)) << button;
        game.run(1);
        // The pages and the panels' buttons must be out of reach under the dialog, and back after
        // the key has closed it.
        EXPECT_TRUE(pages().empty() && !game.button("quickgame") && !game.button("baoXiang"));
        game.pressBack();
        game.run(1);
        EXPECT_TRUE(!pages().empty() && game.button("quickgame") && game.button("zarlo") && game.button("baoXiang"));
    }
    EXPECT_FALSE(game.button("adv")) << "the platform has no activity";
}

}  // namespace
}  // namespace Mahjong
