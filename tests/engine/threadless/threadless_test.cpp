// The game where no thread can be started, as when the process or its user has reached a limit: it plays on, only
// slower, with every picture decoded and cut on the engine's thread, no sound, and no request made; and once threads
// can be started again, it has its workers again.

#include <chrono>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <utility>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/audio.h"
#include "engine/http/http_client.h"
#include "engine/missing.h"
#include "engine/render/cutting.h"
#include "engine/render/picture_store.h"
#include "support/harness/temporary_folder.h"
#include "support/loopback/stepping.h"
#include "support/online_player/online_player.h"
#include "support/thread_starts/thread_starts.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr int kTwice = 2;

// Keeps one entry per answer: the body if it succeeded, otherwise the status, which is 0 when no
// server was reached.
struct Listener : HttpResponseListener {
    void onResponseReceive(const HttpRequest&, const HttpResponse& response) override {
        heard.push_back(response.succeeded ? response.body : "failed " + std::to_string(response.status));
    }

    std::vector<std::string> heard;
};

/// Refuses from before the game is made until after it has gone.
struct Refusal {
    Refusal() { support::refuseThreadStarts(true); }
    // Lifted in the destructor because a failed `ASSERT` leaves a test early, and later tests need
    // their threads.
    ~Refusal() { support::refuseThreadStarts(false); }
};

struct WithoutThreads : testing::Test {
    // Runs before the members are destroyed, so the game is still there when the check is made.
    ~WithoutThreads() override { EXPECT_TRUE(missingResources().empty()); }

    // Answers are delivered in frames, so this steps the game while it waits; false means that the
    // client was still busy when the wait ended.
    static bool requestsEnd() {
        return support::stepWhileWaitingFor([] { return HttpClient::shared().idle(); });
    }

    // The order of these three matters: the refusal must be in force before the game is made, and
    // members are destroyed in reverse, so it is lifted last.
    Refusal refusal;
    support::Game game;
    support::OnlinePlayer player{game};
};

TEST_F(WithoutThreads, TheGameGoesFromSceneToSceneAndDrawsThemWithoutSoundOrRequests) {
    std::set<pid_t> makers;
    // Inserts without a lock, which holds only because no other thread may make a band here;
    // `makersOfACut` needs one.
    inBands(400, 4, [&](int, int, int) { makers.insert(gettid()); });
    EXPECT_THAT(makers, ElementsAre(gettid())) << "every band is made here";
    EXPECT_FALSE(audio::open()) << "SDL's audio thread cannot be started";

    ASSERT_TRUE(player.logIn());
    game.picture(kTwice);
    // Waits for the requests made since the login to fail, so that the checks below see their
    // outcome and not a request still on its way.
    ASSERT_TRUE(requestsEnd());
    EXPECT_FALSE(game.find("newNotice")) << "the count of new notices could not be asked for, and so is none";
    EXPECT_THAT(player.servers.web.received(), testing::IsEmpty());

    ASSERT_TRUE(player.enterLobby());
    const std::span<const std::uint32_t> lobby = game.picture(kTwice).pixels();
    // Counts distinct colours: a blank screen or one of a few flat areas would stay far below a
    // thousand.
    EXPECT_GT(std::set(lobby.begin(), lobby.end()).size(), 1000u) << "the lobby is drawn";
    EXPECT_FALSE(PictureFile::isDecodingAhead());
    EXPECT_EQ(support::threadsStarted(), 0);
    // Shows that threads were asked for and refused; without it, the zero above would also hold
    // for a game that never tried.
    EXPECT_GT(support::threadStartsRefused(), 0);
}

TEST_F(WithoutThreads, ARequestEndsAsFailedAndOneMadeOnceAThreadCanBeStartedGoesThrough) {
    ASSERT_TRUE(game.launch());
    support::WebServer& web = player.servers.web;
    // The request holds it by plain pointer, so it must live until the answer has come.
    const auto listener = std::make_unique<Listener>();
    const auto request = std::make_shared<HttpRequest>();
    request->url = web.url(support::WebServer::kActivityPath);
    request->listener = listener.get();

    HttpClient::shared().send(request);
    EXPECT_TRUE(listener->heard.empty()) << "it is answered in a later frame, as every request is";
    ASSERT_TRUE(requestsEnd());
    EXPECT_THAT(listener->heard, ElementsAre("failed 0"));

    // Lifted while the game and its client go on, so it is the existing client that has to
    // recover.
    support::refuseThreadStarts(false);
    // The same request object again; the listener keeps its first entry, and the second answer is
    // added to it.
    HttpClient::shared().send(request);
    ASSERT_TRUE(requestsEnd());
    EXPECT_THAT(listener->heard, ElementsAre("failed 0", testing::HasSubstr("每天登录")));
    // One, not two: the failed request was neither sent nor repeated once a thread could be had.
    EXPECT_EQ(web.received().size(), 1u);
}

TEST_F(WithoutThreads, ARequestWhoseFailedAnswerRunsOutOfMemoryAsItIsMadeHoldsNoLaterOneUp) {
    ASSERT_TRUE(game.launch());
    // Throws at the first call of `getResponse` and answers normally from then on. The flag is
    // mutable because that method is const.
    struct Request : HttpRequest {
        std::unique_ptr<HttpResponse> getResponse() const override {
            // Clears the flag before throwing, so the next attempt succeeds, and a cleared flag
            // proves that the throw took place.
            if (std::exchange(runsOutOfMemory, false)) throw std::bad_alloc();
            return HttpRequest::getResponse();
        }
        mutable bool runsOutOfMemory = true;
    };
    const auto listener = std::make_unique<Listener>();
    const auto first = std::make_shared<Request>();
    const auto later = std::make_shared<Request>();
    // Its answer is made without trouble, so it shows whether the one before it blocks the queue.
    later->runsOutOfMemory = false;
    for (const auto& request : {first, later}) {
        request->url = player.servers.web.url(support::WebServer::kActivityPath);
        request->listener = listener.get();
    }

    EXPECT_NO_THROW(HttpClient::shared().send(first));
    HttpClient::shared().send(later);
    bool ended = false;
    // The exception must stay inside the client: if it escaped, it would end the frame, and with
    // it whatever else that frame had to do.
    EXPECT_NO_THROW(ended = requestsEnd()) << "a frame ended by the answer that could not be made";
    EXPECT_TRUE(ended);
    EXPECT_FALSE(first->runsOutOfMemory) << "the answer that runs out of memory was never made";
    // Two entries, so the first request is answered after all, by a later attempt, and the second
    // as well.
    EXPECT_THAT(listener->heard, ElementsAre("failed 0", "failed 0"));
}

/// The threads that made the bands of a cut of many rows, each of which takes a moment.
std::set<pid_t> makersOfACut() {
    // Bands may be made on several threads at once, and a set does not bear insertions at the same
    // time.
    std::mutex mutex;
    std::set<pid_t> makers;
    inBands(400, 4, [&](int, int, int) {
        // Sleeps before it takes the lock, so that bands overlap and other threads have time to
        // take some; sleeping under the lock would make them wait for one another.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::scoped_lock lock(mutex);
        makers.insert(gettid());
    });
    return makers;
}

TEST(ThreadsForAMoment, BandsThatWorkersCouldNotMakeAtFirstAreMadeByThemOnceThreadsCanBeStarted) {
    support::refuseThreadStarts(true);
    EXPECT_THAT(makersOfACut(), ElementsAre(gettid())) << "every band is made here";
    support::refuseThreadStarts(false);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::set<pid_t> makers = makersOfACut();
    // A single cut may come before any worker is ready, so the cut is repeated, with 50
    // milliseconds between, until a second thread appears in it or the deadline passes.
    while (makers.size() == 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        makers = makersOfACut();
    }
    EXPECT_GT(makers.size(), 1u) << "no worker made a band within five seconds";
}

TEST(ThreadsForAMoment, PicturesAreDecodedAheadOnceThreadsCanBeStartedThoughNoRendererIsMadeAgain) {
    support::refuseThreadStarts(true);
    // Made while threads are refused and kept for the whole test, so what starts the decoding
    // later cannot be a new renderer.
    support::Harness harness;
    const support::TemporaryFolder folder;
    const std::string path = folder.path() + "red.png";
    harness.show(make<ColorLayer>(withOpacity(Color{255, 0, 0}, kOpaque)));
    // The harness's own picture of the red layer serves as the file to decode.
    ASSERT_TRUE(harness.savePng(path));
    EXPECT_FALSE(PictureFile::isDecodingAhead());
    support::refuseThreadStarts(false);

    // As the game asks for pictures ahead, which it does in every scene.
    const PictureFile red(path, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!PictureFile::isDecodingAhead() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Asked again in each round, since it is the asking that gives the workers another chance
        // to start.
        red.decodeSoon();
    }
    ASSERT_TRUE(PictureFile::isDecodingAhead()) << "no worker decodes within five seconds";
    // Shares the deadline of the loop above: five seconds cover both the start of a worker and the
    // decoding.
    while (!red.isDecoded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(red.isDecoded()) << "a worker decodes what is asked for";
}

}  // namespace
}  // namespace engine
