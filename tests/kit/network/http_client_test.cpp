/*
 * Sends requests through the HTTP client to a local server and checks what the listener hears: the
 * body of a success, or "failed" with the status. The client works on a thread of its own, but
 * answers arrive on the engine's thread while the tests step it until the client is idle. One list
 * of answers therefore shows order, failures and silence together.
 */
#include "engine/http/http_client.h"

#include <atomic>
#include <new>
#include <thread>

#include "kit/network/network_fixture.h"
#include "support/loopback/http_server.h"

namespace engine {
namespace {

using namespace std::string_literals;
using support::HttpServer;
using support::stepWhileWaitingFor;
using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : HttpResponseListener {
    void onResponseReceive(const HttpRequest&, const HttpResponse& response) override {
        // Checked for each answer, since a listener must not be called from the worker.
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        heard.push_back(response.succeeded ? response.body : "failed " + std::to_string(response.status));
    }

    std::thread::id engineThread = std::this_thread::get_id();
    std::vector<std::string> heard;
};

class Http : public testing::Test {
protected:
    Http() {
        server.on("/echo", [](const HttpServer::Request& request) {
            return HttpServer::Reply{.body = request.method + " " + request.target + " " + request.body};
        });
        // Returning no reply leaves the request hanging, which gives other tests a transfer that
        // is reliably still in flight.
        server.on("/never", [](const HttpServer::Request&) { return std::nullopt; });
        server.answer("/ok", {.body = "ok"});
    }

    template <class Request = HttpRequest>
    std::shared_ptr<Request> requestFor(const std::string& address, const std::string& tag = {}) {
        const auto request = std::make_shared<Request>();
        // Paths go to the test server; anything else, the empty address included, is passed on
        // unchanged.
        request->url = address.starts_with('/') ? server.url(address) : address;
        request->tag = tag;
        // A plain pointer that does not keep the listener alive; a later test destroys the
        // listener while a request still points to it.
        request->listener = listener.get();
        return request;
    }

    void finish() {
        ASSERT_TRUE(stepWhileWaitingFor([&] { return client->idle(); }));
    }
    // Once the server has seen a request, the worker is known to be busy with it, so what follows
    // meets a transfer in flight.
    void awaitArrival() {
        ASSERT_TRUE(stepWhileWaitingFor([&] { return !server.received().empty(); }));
    }

    HttpServer server;
    std::unique_ptr<Listener> listener = std::make_unique<Listener>();
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
};

TEST_F(Http, GetsAndPostsInOrder) {
    const auto post = requestFor("/echo");
    post->method = HttpMethod::Post;
    // The suffix makes a std::string of all three characters; a plain literal would end at the
    // zero byte.
    post->body = "a\0b"s;
    client->send(requestFor("/echo?x=1"));
    client->send(post);
    finish();
    EXPECT_THAT(listener->heard, ElementsAre("GET /echo?x=1 ", "POST /echo a\0b"s));
}

TEST_F(Http, OnlyASuccessfulAnswerIsDigested) {
    // Static because a local class cannot use its function's automatic variables, and therefore
    // reset below in case the test is repeated in one process.
    static std::atomic<int> digested;
    struct Response : HttpResponse {
        void processResponse() override { ++digested; }
    };
    struct Request : HttpRequest {
        std::unique_ptr<HttpResponse> getResponse() const override { return std::make_unique<Response>(); }
    };
    digested = 0;
    client->send(requestFor<Request>("/missing"));
    client->send(requestFor<Request>("/ok"));
    finish();
    EXPECT_THAT(listener->heard, ElementsAre("failed 404", "ok"));
    EXPECT_EQ(digested, 1);
}

TEST_F(Http, ARequestWhoseResponseCannotBeMadeOrDigestedIsAnsweredAsFailedAndHoldsNoLaterOneUp) {
    struct Response : HttpResponse {
        void processResponse() override {
            if (fails) throw std::bad_alloc();
        }
        bool fails = false;
    };
    /// Runs out of memory as its first responses are made, or as its response digests the body.
    struct Request : HttpRequest {
        std::unique_ptr<HttpResponse> getResponse() const override {
            // Fails the first makingsToFail calls and then succeeds. With 2, both the worker's
            // attempt and the later one on the engine's thread run out of memory.
            if (makingsToFail > 0) {
                --makingsToFail;
                throw std::bad_alloc();
            }
            auto response = std::make_unique<Response>();
            response->fails = digestFails;
            return response;
        }
        mutable std::atomic<int> makingsToFail = 0;
        bool digestFails = false;
    };
    struct Case {
        const char* failing;
        int makingsToFail;
        bool digestFails;
    };
    constexpr Case kCases[] = {
        {"making it on the worker", 1, false},
        {"making it on the worker and again on the engine's thread", 2, false},
        {"digesting it", 0, true},
    };
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.failing);
        listener->heard.clear();
        const auto request = requestFor<Request>("/ok");
        request->makingsToFail = row.makingsToFail;
        request->digestFails = row.digestFails;
        client->send(request);
        client->send(requestFor("/ok"));
        EXPECT_NO_THROW(finish()) << "a frame ended by what the client could not make";
        // The failure carries status 0, and the ordinary request sent after it is still answered.
        EXPECT_THAT(listener->heard, ElementsAre("failed 0", "ok"));
        // Zero shows that each planned failure really happened.
        EXPECT_EQ(request->makingsToFail, 0);
    }
}

TEST_F(Http, StaysOnTheWebAndWithinItsBounds) {
    // A live server behind the ftp address: its count of zero connections shows that the client
    // refused before connecting, not that the connect failed.
    support::LoopbackServer other;
    const std::string ftp = "ftp://127.0.0.1:" + std::to_string(other.port());
    server.answer("/moved", {.status = 302, .location = server.url("/ok")});
    server.answer("/to-ftp", {.status = 302, .location = ftp});
    server.answer("/loop", {.status = 302, .location = server.url("/loop")});
    // 2 MiB is more than the client accepts, so this fails although its status is 200.
    server.answer("/huge", {.body = std::string(2 << 20, 'x')});
    for (const std::string& address : {"/moved"s, "/to-ftp"s, "/loop"s, "/huge"s, ftp, "file:///etc/passwd"s, ""s}) {
        client->send(requestFor(address));
    }
    finish();
    // A refused redirect keeps the 302 it came with, both for the ftp target and for the endless
    // loop. Addresses that were never fetched have status 0.
    EXPECT_THAT(listener->heard,
                ElementsAre("ok", "failed 302", "failed 302", "failed 200", "failed 0", "failed 0", "failed 0"));
    EXPECT_EQ(other.connectionsAccepted(), 0u);
}

TEST_F(Http, CancellingATagBreaksItsTransfersOffAndLeavesTheOthers) {
    client->send(requestFor("/never", "stale"));
    client->send(requestFor("/echo", "stale"));
    client->send(requestFor("/ok", "kept"));
    awaitArrival();
    // Covers one request in flight and one still queued. The request sent next under the same tag
    // is new and must go through.
    client->cancel("stale");
    client->send(requestFor("/ok", "stale"));
    finish();
    EXPECT_THAT(listener->heard, ElementsAre("ok", "ok"));
    // The hanging request and the two for /ok; the queued /echo never left the client.
    EXPECT_EQ(server.received().size(), 3u);
}

TEST_F(Http, AnswersAreDroppedUnderTheSwitchOrWithoutTheirListener) {
    client->send(requestFor("/ok"));
    // Set after sending, so it must also hold for a request already under way.
    client->setDiscardResponses(true);
    finish();
    EXPECT_THAT(listener->heard, IsEmpty());

    client->setDiscardResponses(false);
    client->send(requestFor("/echo"));
    // The new listener is created before the old one is destroyed, so the two cannot share an
    // address, and the answer to /echo must not reach the new one.
    listener = std::make_unique<Listener>();
    client->send(requestFor("/ok"));
    finish();
    EXPECT_THAT(listener->heard, ElementsAre("ok"));
}

TEST_F(Http, EndsWithRequestsInFlight) {
    client->send(requestFor("/never"));
    client->send(requestFor("/ok"));
    awaitArrival();
    // Destroys the client with one transfer hanging and one request queued. The hanging connection
    // must close, and the server must never see the second request.
    client.reset();
    ASSERT_TRUE(stepWhileWaitingFor([&] { return server.peers().empty(); }));
    EXPECT_THAT(listener->heard, IsEmpty());
    EXPECT_EQ(server.received().size(), 1u);
}

}  // namespace
}  // namespace engine
