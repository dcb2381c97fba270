// The client where memory runs out for a moment: the request that meets it is lost or answered as failed, and every
// later one is answered.

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/failing_allocations.h"
#include "engine/http/http_client.h"
#include "support/loopback/http_server.h"
#include "support/loopback/stepping.h"

namespace engine {
namespace {

using support::HttpServer;
using testing::ElementsAre;

/// Of a body that arrives in one piece. An empty string that takes it allocates one more byte, for its terminating
/// null, and nothing else here makes an allocation of that size.
constexpr std::size_t kLargeBody = 4321;

struct Listener : HttpResponseListener {
    void onResponseReceive(const HttpRequest&, const HttpResponse& response) override {
        heard.push_back(response.succeeded ? std::to_string(response.body.size()) + " bytes"
                                           : "failed " + std::to_string(response.status));
    }

    std::vector<std::string> heard;
};

class HttpWithoutMemory : public testing::Test {
protected:
    HttpWithoutMemory() {
        server.answer("/ok", {.body = "ok"});
        server.on("/large", [](const HttpServer::Request&) {
            HttpServer::Reply reply;
            // Held with room to spare, so that the server makes no allocation of the client's size.
            reply.body.reserve(kLargeBody + 1);
            reply.body.assign(kLargeBody, 'x');
            return std::optional(std::move(reply));
        });
    }
    ~HttpWithoutMemory() override { failNoMoreAllocations(); }

    std::shared_ptr<HttpRequest> requestFor(const std::string& path) {
        const auto request = std::make_shared<HttpRequest>();
        request->url = server.url(path);
        request->listener = &listener;
        return request;
    }

    void finish() {
        ASSERT_TRUE(support::stepWhileWaitingFor([&] { return client->idle(); }));
    }

    HttpServer server;
    Listener listener;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
};

TEST_F(HttpWithoutMemory, ABodyThatCannotBeHeldFailsItsTransferAsOneTooLongDoes) {
    const auto first = requestFor("/large");
    const auto second = requestFor("/large");
    failAllocations(kLargeBody + 1, 1);
    client->send(first);
    client->send(second);
    finish();
    EXPECT_EQ(allocationsLeftToFail(), 0) << "the body did not arrive in one piece";
    EXPECT_THAT(listener.heard, ElementsAre("failed 200", "4321 bytes"));
}

TEST_F(HttpWithoutMemory, ARequestThatCannotBeFiledOrQueuedIsNotMadeAndHoldsNoLaterOneUp) {
    // The client's list of outstanding requests and the worker's queue are deques, whose blocks of 512 bytes hold 16
    // and 32 of their entries: a new client's 32nd request takes a new block of each, first of the list.
    constexpr std::size_t kBlock = 512;
    constexpr int kRequestsInTheBlocks = 31;
    struct Case {
        const char* failing;
        int spared;
        /// A request that cannot be filed is not the client's, and its sender hears of it at once; one that the
        /// worker cannot queue is answered in a later frame, as one that found no network.
        bool sendThrows;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"the list cannot grow", 0, true, {"2 bytes"}},
        {"the queue cannot grow", 1, false, {"failed 0", "2 bytes"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.failing);
        client = std::make_unique<HttpClient>();
        for (int i = 0; i < kRequestsInTheBlocks; ++i) client->send(requestFor("/ok"));
        finish();
        listener.heard.clear();

        const auto unsent = requestFor("/unsent");
        const auto later = requestFor("/ok");
        failAllocations(kBlock, 1, row.spared);
        bool threw = false;
        try {
            client->send(unsent);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        EXPECT_EQ(threw, row.sendThrows);
        ASSERT_EQ(allocationsLeftToFail(), 0);
        client->send(later);
        finish();
        EXPECT_EQ(listener.heard, row.heard);
        EXPECT_EQ(std::ranges::count(server.received(), "/unsent", &HttpServer::Request::target), 0);
    }
}

}  // namespace
}  // namespace engine
