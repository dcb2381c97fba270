/*
 * Drives framed connections against a loopback server and compares what the delegate hears and
 * what the peer receives with exact expectations. The fixture is itself the delegate: its
 * callbacks append to a list of events and then call an optional hook, through which a test can
 * pause delivery, send, or drop the connection from inside a callback. Network progress comes from
 * stepping the pump, so a test typically acts, settles and then compares. Refusals and resumed
 * delivery are the cases that report without a step.
 */
#include "kit/network/connection.h"

#include <list>

#include <sys/resource.h>
#include <sys/select.h>
#include <sys/socket.h>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "kit/network/network_fixture.h"
#include "kit/sockets/address.h"
#include "support/loopback/unanswering_port.h"

namespace Quillmere::Network {
namespace {

using namespace std::string_literals;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kTimeout = 20;

class FramedConnection : public NetworkTest, public ConnectionDelegate {
protected:
    // Replaces the current connection, waits for it to be established and takes the "connected"
    // event out of the list, so the tests that use it see just what follows. The newest peer is
    // the server's end of this connection.
    template <class Header = SMsgHeader>
    PeerPtr connect() {
        connection = connectionWithDelegate<Header>(this);
        EXPECT_TRUE(connection->connectToHost(kLoopbackHost, server.port(), kTimeout));
        settle();
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("connected"));
        return server.peers().back();
    }

    PeerPtr connect(Framing framing) { return framing == Framing::SMsg ? connect() : connect<ZArloHeader>(); }

    static void settle() { stepFor(4 * kStepSeconds); }

    void connectionDidConnectToHost(IConnection*, const std::string&, std::uint16_t) override { note("connected"); }
    void connectionDidDisconnected(IConnection*) override { note("disconnected"); }
    void connectionDidReadPacket(IConnection*, const PacketHeader* packet) override {
        note(std::to_string(packet->messageId));
        // The copy is taken after the hook has run, so the packet has to outlive a hook that
        // releases the connection.
        packets.push_back(*packet);
    }

    void note(const std::string& event) {
        events.push_back(event);
        // Runs after the event is recorded, so a hook that looks at the list already finds the
        // current event in it.
        if (onEvent) onEvent();
    }

    // Declared before the connection and therefore destroyed after it.
    LoopbackServer server;
    std::shared_ptr<IConnection> connection = connectionWithDelegate<SMsgHeader>(this);
    std::vector<std::string> events;
    std::vector<PacketHeader> packets;
    std::function<void()> onEvent;
};

TEST_F(FramedConnection, WritesBothHeadersByteForByte) {
    const auto discard = std::make_shared<VLReqMahJongDiscardTile>();
    discard->set_nseat(1);
    discard->set_ntileid(0x301);
    PeerPtr peer = connect<SMsgHeader>();
    connection->sendPacket(0x3066, 7, discard);
    settle();
    // The header is three little-endian 32-bit words: id 0x3066, body length 5, and the extra
    // value 7. In the body, 0x10 and 0x28 are the tags of fields 2 and 5, and 0x301 becomes the
    // varint 81 06, since 6 * 128 + 1 is 769.
    EXPECT_EQ(peer->input, "\x66\x30\0\0\x05\0\0\0\x07\0\0\0"s + "\x10\x01\x28\x81\x06");

    peer = connect<ZArloHeader>();
    connection->sendPacket(10023, 7, nullptr);
    connection->sendPacket(1, 0, discard);
    settle();
    // This header is big-endian and holds just id and length: 10023 is 0x2727, and the extra value
    // 7 is not written. A null message gives a length of zero and no body.
    EXPECT_EQ(peer->input, "\0\0\x27\x27\0\0\0\0"s + "\0\0\0\x01\0\0\0\x05"s + "\x10\x01\x28\x81\x06");
}

TEST_F(FramedConnection, CutsTheSamePacketsHoweverTheBytesArrive) {
    const std::vector<PacketHeader> sent = {{0x8003200, 9, "first"}, {2, 0, ""}, {3, 0, "third"}};
    for (const Framing framing : {Framing::SMsg, Framing::ZArlo}) {
        std::string stream;
        for (const PacketHeader& packet : sent) stream += framed(framing, packet);
        // Single bytes and sevens cut through headers as well as bodies, since 7 is less than
        // either header; the last size delivers all three packets at once.
        for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, stream.size()}) {
            events.clear();
            packets.clear();
            const PeerPtr peer = connect(framing);
            for (std::size_t at = 0; at < stream.size(); at += chunk) {
                peer->sendBytes(stream.substr(at, chunk));
                settle();
            }
            // Ids are noted in decimal, and 0x8003200 is 134230528.
            ASSERT_THAT(events, ElementsAre("134230528", "2", "3"));
            for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(packets[i].body, sent[i].body);
            EXPECT_EQ(packets[0].extra, framing == Framing::SMsg ? 9u : 0u);
        }
    }
}

TEST_F(FramedConnection, ReceivesTheLongestBodyAndClosesOnALongerOne) {
    const PeerPtr peer = connect();
    const std::string body = patternedBytes(kLongestBody);
    // The longest body is followed by a bare header whose length reads 0x00A00001. Its body is
    // never sent, so the connection must close on the header alone.
    peer->sendBytes(framed(Framing::SMsg, {1, 0, body}) + "\x02\0\0\0\x01\0\xA0\0\0\0\0\0"s);
    ASSERT_TRUE(stepWhileWaitingFor([&] { return !peer->isOpen(); }));
    ASSERT_THAT(events, ElementsAre("1", "disconnected"));
    // A plain truth check keeps a mismatch from printing both bodies.
    EXPECT_TRUE(packets[0].body == body);
}

TEST_F(FramedConnection, SendsInOrderWhatWasQueuedBeforeTheConnectAndMoreThanTheSocketTakes) {
    const auto large = std::make_shared<VLReqMahJongNotify>();
    // At 8 MiB this does not fit into the socket at once, so the remainder has to leave over later
    // steps, still ahead of packet 3.
    large->set_sztext(patternedBytes(8 << 20));
    // Sent before there is a socket. It must be kept and go out first.
    connection->sendPacket(1, 0, nullptr);
    connection->connectToHost(kLoopbackHost, server.port(), kTimeout);
    connection->sendPacket(2, 0, large);
    connection->sendPacket(3, 0, nullptr);

    const std::string expected =
        framed(Framing::SMsg, {1}) + framed(Framing::SMsg, makePacket(2, large.get())) + framed(Framing::SMsg, {3});
    settle();
    const PeerPtr peer = server.peers().at(0);
    ASSERT_TRUE(stepWhileWaitingFor([&] { return peer->input.size() >= expected.size(); }));
    EXPECT_TRUE(peer->input == expected);
}

TEST_F(FramedConnection, DeliversOnePacketEachTimeItIsMadeResponsable) {
    const PeerPtr peer = connect();
    // Turns delivery off from inside the delivery of packet 1, while 2 and 3 have already been
    // sent.
    onEvent = [&] { connection->setResponsable(false); };
    peer->sendBytes(framed(Framing::SMsg, {1}) + framed(Framing::SMsg, {2}) + framed(Framing::SMsg, {3}));
    settle();
    EXPECT_THAT(events, ElementsAre("1"));
    // Delivers the next packet before returning, hence no settle before the check. The hook
    // switches delivery off again, which leaves packet 3 waiting.
    connection->setResponsable(true);
    EXPECT_THAT(events, ElementsAre("1", "2"));

    // This hook leaves delivery on and sends from within the callback instead; packet 4 must reach
    // the peer exactly once.
    onEvent = [&] { connection->sendPacket(4, 0, nullptr); };
    connection->setResponsable(true);
    settle();
    EXPECT_THAT(events, ElementsAre("1", "2", "3"));
    EXPECT_EQ(peer->input, framed(Framing::SMsg, {4}));
}

// While delivery waits, the connection keeps what the bound allows and ends on the first packet beyond it; what it
// kept is still delivered when it resumes.
TEST_F(FramedConnection, KeepsPacketsUpToItsBoundWhileDeliveryWaitsAndEndsBeyondIt) {
    // Eight bodies of this size fill the byte bound exactly, so a ninth packet with a single byte
    // is already too much.
    const std::string eighth = patternedBytes(kMostWaitingBytes / 8);
    const std::tuple<const char*, std::size_t, const std::string*, bool> cases[] = {
        {"as many packets as the bound", kMostWaitingPackets, nullptr, false},
        {"one packet more", kMostWaitingPackets + 1, nullptr, true},
        {"as many bytes as the bound", 8, &eighth, false},
        {"one byte more", 9, &eighth, true},
    };
    for (const auto& [what, waiting, body, beyond] : cases) {
        events.clear();
        packets.clear();
        const PeerPtr peer = connect();
        onEvent = [&] { connection->setResponsable(false); };
        std::string stream = framed(Framing::SMsg, {1});
        for (std::size_t i = 0; i < waiting; ++i) {
            // True just for the ninth packet of the last row, which gets one byte. The rows
            // without a body send empty packets and so test the packet count alone.
            const bool last = body && i + 1 == waiting && beyond;
            stream += framed(Framing::SMsg, {2, 0, body && !last ? *body : std::string(last ? 1 : 0, 'x')});
        }
        // Packet 1 is delivered and its hook stops delivery, so exactly the remaining packets are
        // left waiting.
        peer->sendBytes(stream);
        peer->close();
        ASSERT_TRUE(stepWhileWaitingFor([&] { return !events.empty() && events.back() == "disconnected"; })) << what;
        // The two events are packet 1 and the disconnect, which is reported even though delivery
        // is off.
        EXPECT_EQ(events.size(), 2u) << what;

        onEvent = nullptr;
        connection->setResponsable(true);
        // Packet 1 plus those kept: with nine waiting and one beyond the bound, 1 + 9 - 1 makes 9.
        // With no hook to pause it, a single call delivers them all.
        EXPECT_EQ(packets.size(), 1 + waiting - (beyond ? 1 : 0)) << what;
        if (body) {
            EXPECT_TRUE(packets.back().body == *body) << what;
        }
    }
}

TEST_F(FramedConnection, APeerThatClosesOrResetsAtAnyByteIsOneDisconnect) {
    const std::string stream = framed(Framing::SMsg, {1, 0, "body"});
    for (const auto hangUp : {&LoopbackPeer::close, &LoopbackPeer::reset}) {
        // Includes both ends: nothing sent at all, and the complete 16 bytes of a 12-byte header
        // and a 4-byte body.
        for (std::size_t length = 0; length <= stream.size(); ++length) {
            const PeerPtr peer = connect();
            peer->sendBytes(stream.substr(0, length));
            settle();
            std::invoke(hangUp, peer);
            // One packet is sent before the loss has been pumped and another after it; neither may
            // cause a second report.
            connection->sendPacket(2, 0, nullptr);
            settle();
            connection->sendPacket(3, 0, nullptr);
            std::vector<std::string> expected{"disconnected"};
            // A packet counts once its last byte is in; any shorter prefix is dropped without an
            // event.
            if (length == stream.size()) expected.insert(expected.begin(), "1");
            EXPECT_EQ(std::exchange(events, {}), expected) << length;
        }
    }
}

TEST_F(FramedConnection, ARequestedCloseIsReportedByThePumpAndOnlyOnce) {
    const PeerPtr peer = connect();
    connection->disconnect();
    // The request itself must not call the delegate, so a caller is not re-entered from its own
    // disconnect.
    EXPECT_THAT(events, IsEmpty());
    settle();
    connection->disconnect();
    stepFor(2 * kTimeout);
    EXPECT_THAT(events, ElementsAre("disconnected"));
    EXPECT_FALSE(peer->isOpen());
}

TEST_F(FramedConnection, ARefusedConnectIsNeverReportedAsConnected) {
    server.stopListening();
    connection->connectToHost(kLoopbackHost, server.port(), kTimeout);
    stepFor(2 * kTimeout);
    EXPECT_THAT(events, ElementsAre("disconnected"));
}

TEST_F(FramedConnection, RefusesAtOnceWithoutANumericHostOrWhileItHasASocket) {
    EXPECT_FALSE(connection->connectToHost("", server.port(), kTimeout));
    EXPECT_FALSE(connection->connectToHost("localhost", server.port(), kTimeout));
    EXPECT_TRUE(connection->connectToHost(kLoopbackHost, server.port(), kTimeout));
    EXPECT_FALSE(connection->connectToHost(kLoopbackHost, server.port(), kTimeout));
    stepFor(2 * kTimeout);
    // Each refused call reports a disconnect besides returning false. The fourth call is refused
    // while the third is still connecting and must not disturb it, so "connected" comes last.
    EXPECT_THAT(events, ElementsAre("disconnected", "disconnected", "disconnected", "connected"));
}

TEST_F(FramedConnection, ADescriptorBeyondSelectsSetFailsTheConnect) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // Raises the soft limit to the hard one, so that the sockets below can push the next
    // descriptor to FD_SETSIZE or above, where an fd_set has no place for it.
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    std::list<xyr::net::Socket> crowd(FD_SETSIZE);
    for (xyr::net::Socket& socket : crowd) socket.openSocket();

    EXPECT_FALSE(connection->connectToHost(kLoopbackHost, server.port(), kTimeout));
    EXPECT_THAT(events, ElementsAre("disconnected"));
}

TEST_F(FramedConnection, TimesOutOnceEvenIfTheOwnerLetsGoInTheReport) {
    const UnansweringPort silent;
    ASSERT_TRUE(silent.ready());
    // Taken before the connect, so an equal count at the end shows that the abandoned attempt has
    // given its socket back.
    const long descriptors = openDescriptors();
    // Destroys the connection while it is still making its timeout report, so it must survive that
    // call and say nothing more.
    onEvent = [&] { connection.reset(); };
    ASSERT_TRUE(connection->connectToHost(kLoopbackHost, silent.port(), kTimeout));
    stepFor(kTimeout - 1);
    EXPECT_THAT(events, IsEmpty());
    stepFor(2 * kTimeout);
    EXPECT_THAT(events, ElementsAre("disconnected"));
    EXPECT_EQ(openDescriptors(), descriptors);
}

TEST_F(FramedConnection, ClosesAndFallsSilentWheneverTheOwnerLetsGo) {
    // Greets each client with two packets, so a connection has three events to hear: the connect,
    // 1 and 2.
    server.onConnect = [](const PeerPtr& peer) {
        peer->sendBytes(framed(Framing::SMsg, {1}) + framed(Framing::SMsg, {2}));
    };
    const long descriptors = openDescriptors();
    for (const std::size_t eventsHeard : {0, 1, 2, 3}) {
        events.clear();
        onEvent = [&] {
            if (events.size() == eventsHeard) connection.reset();
        };
        connection = connectionWithDelegate<SMsgHeader>(this);
        connection->connectToHost(kLoopbackHost, server.port(), kTimeout);
        // Called by hand for the case of zero events, which lets go while the connect is still
        // pending. In the other cases the count does not match yet and nothing happens.
        onEvent();
        stepFor(2 * kTimeout);
        EXPECT_EQ(events.size(), eventsHeard);
        EXPECT_EQ(openDescriptors(), descriptors);
    }
}

TEST(ReadingAPacket, KeepsWhatParsesAndTellsDamageFromAMissingRequiredField) {
    std::shared_ptr<VLMahJongPlayerSmilie> smilie;
    bool wellFormed = false;
    // Sets field 1 to 1 and nothing else. The missing required field does not count as damage.
    PacketHeader packet{.body = "\x08\x01"};
    EXPECT_TRUE(readMessageFromNetworkPacket(smilie, &packet, &wellFormed));
    EXPECT_TRUE(wellFormed);

    // Opens field 2 with a varint whose continuation bit promises another byte that never comes.
    // The read still succeeds and keeps the seat, but the message is no longer well formed.
    packet.body += "\x10\x80";
    EXPECT_TRUE(readMessageFromNetworkPacket(smilie, &packet, &wellFormed));
    EXPECT_FALSE(wellFormed);
    EXPECT_EQ(smilie->nseat(), 1);
}

}  // namespace
}  // namespace Quillmere::Network
