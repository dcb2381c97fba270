/*
 * Tests the event loop's bookkeeping of handlers, then a real connection registered with it, and
 * last the check on server addresses. Handlers are registered with update, queued with schedule
 * and run by hurry; the connection relies on the same queue to send gathered writes and to close
 * itself after a failure.
 */
#include "kit/sockets/event_loop.h"

#include <array>
#include <set>

#include <sys/socket.h>

#include "kit/network/network_fixture.h"
#include "kit/sockets/connection.h"

namespace xyr::net {
namespace {

struct CountingHandler : Handler {
    void handleEvents() override { ++runs; }
    int runs = 0;
};

TEST(EventLoop, AStaleIdNeverFindsALaterHandler) {
    EventLoop loop(32, 10);
    std::set<std::uint32_t> staleIds;
    for (int i = 0; i < 100; ++i) {
        const auto handler = std::make_shared<CountingHandler>();
        ASSERT_TRUE(loop.update(*handler));
        EXPECT_EQ(loop.find(handler->id()), handler.get());
        // Looks up every retired id while a newer handler is registered, so an id that came back
        // into use would be caught.
        for (const std::uint32_t id : staleIds) EXPECT_EQ(loop.find(id), nullptr);
        EXPECT_EQ(loop.remove(handler->id()), handler);
        // The handler still knows its id after removal.
        staleIds.insert(handler->id());
    }
}

TEST(EventLoop, GrowsUntilItsSlotsRunOut) {
    EventLoop loop(32, 7);
    int registered = 0;
    while (loop.update(*std::make_shared<CountingHandler>())) ++registered;
    // The second constructor argument counts slots in bits, so 7 gives 128. The handlers are
    // temporaries, which means the loop's own reference keeps them alive.
    EXPECT_EQ(registered, 1 << 7);
}

TEST(EventLoop, AHandlerScheduledTwiceRunsOnceAndARemovedOneNotAtAll) {
    EventLoop loop(32, 10);
    const auto kept = std::make_shared<CountingHandler>();
    const auto removed = std::make_shared<CountingHandler>();
    // The kept handler is registered and scheduled a second time with the other one in between, so
    // its two requests are not adjacent.
    for (const auto& handler : {kept, removed, kept}) {
        loop.update(*handler);
        loop.schedule(*handler);
    }
    loop.remove(removed->id());
    loop.hurry();
    EXPECT_EQ(kept->runs, 1);
    EXPECT_EQ(removed->runs, 0);
}

class SocketPair : public testing::Test {
protected:
    SocketPair() {
        std::array<int, 2> ends{};
        ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data());
        // The connection owns one end and far the other. A local socket pair has no internet
        // address, hence the empty one.
        connection = std::make_shared<Connection>(ends[0], SockAddrInet());
        far.emplace(ends[1]);
        loop.update(*connection);
        loop.loop(0);
    }

    void write(std::size_t length) {
        connection->sendChain().append(support::patternedBytes(length).data(), length);
        connection->flush();
    }

    EventLoop loop{32, 10};
    std::shared_ptr<Connection> connection;
    std::optional<Socket> far;
};

TEST_F(SocketPair, SmallWritesAreGatheredAndLargeOnesLeaveAtOnce) {
    write(Connection::kLargestGatheredWrite);
    EXPECT_EQ(connection->sendChain().readable(), Connection::kLargestGatheredWrite);
    // A write of exactly the limit waits in the chain until this pass; one byte more is sent by
    // flush itself.
    loop.hurry();
    EXPECT_EQ(connection->sendChain().readable(), 0u);

    write(Connection::kLargestGatheredWrite + 1);
    EXPECT_EQ(connection->sendChain().readable(), 0u);
}

TEST_F(SocketPair, WritingToAPeerThatHasGoneRaisesNoSignalAndClosesInTheNextPass) {
    far.reset();
    // Writing to a closed peer raises SIGPIPE by default, which would end the test process.
    write(Connection::kLargestGatheredWrite + 1);
    // The failed write leaves the connection standing, so the code that called it never sees it
    // close underneath; the next pass closes and unregisters it.
    EXPECT_TRUE(connection->connected());
    loop.hurry();
    EXPECT_TRUE(connection->isInvalidSocket());
    EXPECT_EQ(loop.handlerCount(), 0u);
}

TEST(Address, OnlyDottedNumbersAndARealPortNameAServer) {
    EXPECT_TRUE(isServerAddress("10.0.0.1", 65535));
    for (const char* host : {"", "localhost", "10.1", "10.0.0.256", "10.0.0.1 x", "::1"}) {
        EXPECT_FALSE(isServerAddress(host, 80)) << host;
    }
    // Cut to 16 bits, -1 would become 65535 and 65536 would become 0, so the range has to be
    // checked on the full int.
    for (const int port : {-1, 0, 65536}) EXPECT_FALSE(isServerAddress("10.0.0.1", port)) << port;
}

}  // namespace
}  // namespace xyr::net
