/*
 * Sends single requests to a loopback server and checks which delegate callbacks follow. The
 * fixture is the delegate itself: each callback adds a string to `events`, and `outcome` steps
 * beyond the time-out, checks that request and connection are gone, then hands the list over and
 * leaves it empty. A test can therefore send several times in a row and judge each send by itself.
 */
#include "kit/network/probuf_request.h"

#include "XKit/XyranProtocol/protocol/XyranPay.pb.h"
#include "kit/network/network_fixture.h"
#include "support/recording_shell/recording_shell.h"

namespace Quillmere::Network {
namespace {

using namespace support;
using testing::ElementsAre;

constexpr std::uint32_t kQuestion = 0x2002;
constexpr float kTimeout = 35;

class OneShotRequest : public NetworkTest, public NetworkProbufRequestDelegate {
protected:
    OneShotRequest() { host.answer("is3GEnabled", 1); }

    // Keeps no more than a weak pointer to the request. The local shared pointer dies on return,
    // so while it is under way the request must be kept alive elsewhere, and `outcome` can tell
    // when it has been let go.
    bool send(const std::string& address = kLoopbackHost) {
        const auto question = std::make_shared<REQXyranPayTrack>();
        question->set_statement("order");
        const auto made = NetworkProbufRequest::RequestFromProbufMessage(kQuestion, question);
        request = made;
        return made->send(address, server.port(), *this, kTimeout);
    }

    /// Everything that is heard until well past the time-out, by when nothing may be left.
    std::vector<std::string> outcome() {
        stepFor(2 * kTimeout);
        EXPECT_TRUE(request.expired());
        EXPECT_TRUE(server.peers().empty());
        return std::exchange(events, {});
    }

    void onRequestBegin(const NetworkProbufRequest&) override { events.push_back("begin"); }
    void onRequestSuccess(const NetworkProbufRequest&, const PacketHeader* answer) override {
        events.push_back(answer->body);
    }
    void onReequestError(NetErrorCode error, const NetworkProbufRequest&) override {
        events.push_back("error " + std::to_string(error));
    }

    RecordingShell host;
    PacketServer server;
    std::weak_ptr<NetworkProbufRequest> request;
    std::vector<std::string> events;
};

TEST_F(OneShotRequest, OnlyTheFirstPacketIsTheAnswer) {
    server.onPacket(kQuestion, [](const PeerPtr& peer, const Packet&) {
        // Both packets go out in one write, so the second may already be there when the first is
        // handled. It must not cause another callback.
        peer->sendBytes(framed(Framing::SMsg, {77, 0, "first"}) + framed(Framing::SMsg, {78, 0, "second"}));
    });
    ASSERT_TRUE(send());
    // A request that is already under way refuses a second send and reports nothing about it, so
    // `outcome` still shows one "begin".
    EXPECT_FALSE(request.lock()->send(kLoopbackHost, server.port(), *this, kTimeout));
    EXPECT_THAT(outcome(), ElementsAre("begin", "first"));
    EXPECT_EQ(server.count(kQuestion), 1u);
    EXPECT_EQ(server.last<REQXyranPayTrack>(kQuestion).statement(), "order");
}

TEST_F(OneShotRequest, WithoutANetworkNothingBegins) {
    host.answer("is3GEnabled", 0);
    EXPECT_FALSE(send());
    EXPECT_THAT(outcome(), ElementsAre("error 0"));
}

TEST_F(OneShotRequest, EveryFailedConnectionIsOneError) {
    // An address that cannot be used fails the call at once, yet the delegate still hears "begin"
    // before the error. Without a network, error 0 comes with no "begin".
    EXPECT_FALSE(send("not a number"));
    EXPECT_THAT(outcome(), ElementsAre("begin", "error 1"));

    server.onPacket(kQuestion, [](const PeerPtr& peer, const Packet&) { peer->close(); });
    send();
    EXPECT_THAT(outcome(), ElementsAre("begin", "error 1"));

    server.stopListening();
    send();
    EXPECT_THAT(outcome(), ElementsAre("begin", "error 1"));
}

TEST_F(OneShotRequest, AnAnswerCountsUntilTheTimeOut) {
    // With a time-out of 35 seconds the answers leave after 34 and 36. The second falls within the
    // 70 seconds that `outcome` steps through, so it would show if it were still reported after
    // "error 2".
    for (const auto& [delay, expected] : {std::pair{kTimeout - 1, "late"}, {kTimeout + 1, "error 2"}}) {
        server.onPacket(kQuestion, [&, delay = delay](const PeerPtr& peer, const Packet&) {
            server.after(delay, [this, peer] { server.send(peer, {1, 0, "late"}); });
        });
        send();
        EXPECT_THAT(outcome(), ElementsAre("begin", expected));
    }
}

TEST_F(OneShotRequest, ACancelledOneSaysNoMore) {
    send();
    NetworkProbufRequest::cancelByDelegate(this);
    EXPECT_THAT(outcome(), ElementsAre("begin"));

    send();
    // No request has this id, so the one under way goes on. The server has no handler for the
    // question, and the time-out ends it.
    NetworkProbufRequest::cancelByRequestID(kQuestion + 1);
    EXPECT_THAT(outcome(), ElementsAre("begin", "error 2"));
}

}  // namespace
}  // namespace Quillmere::Network
