/*
 * Measures the network pump when its connections are quiet and when packets arrive from a loopback
 * server in the same process. A client connects and then waits by running the scheduled calls in a
 * loop, so the pump has to be started before a client is made.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/scheduler.h"
#include "kit/network/connection.h"
#include "kit/sockets/connection_manager.h"
#include "support/loopback/packet_server.h"

namespace {

using namespace Quillmere::Network;

/// A connection to a loopback server that counts what it hears.
class Client : private ConnectionDelegate {
public:
    explicit Client(const support::LoopbackServer& server) {
        connection_->connectToHost(support::kLoopbackHost, server.port(), 0);
        while (!connected_) engine::runScheduledCalls(0);
    }

    void awaitPackets(std::int64_t count) {
        // The count restarts for each batch, and the loop ends once at least that many packets
        // were heard.
        for (packets_ = 0; packets_ < count;) engine::runScheduledCalls(0);
    }

private:
    void connectionDidConnectToHost(IConnection*, const std::string&, std::uint16_t) override { connected_ = true; }
    void connectionDidReadPacket(IConnection*, const PacketHeader*) override { ++packets_; }
    // Without a connection the waiting loops above would never end, so the program stops here.
    void connectionDidDisconnected(IConnection*) override { std::abort(); }

    std::shared_ptr<IConnection> connection_ = connectionWithDelegate<SMsgHeader>(this);
    bool connected_ = false;
    std::int64_t packets_ = 0;
};

/// One frame of the pump with so many quiet connections.
void IdlePump(benchmark::State& state) {
    XyrConnectionManager& pump = XyrConnectionManager::getXyrConnectionManager();
    pump.start();
    support::LoopbackServer server;
    // Declared after the server, so the clients are destroyed first and do not see it close under
    // them.
    std::vector<std::unique_ptr<Client>> clients;
    while (std::ssize(clients) < state.range(0)) clients.push_back(std::make_unique<Client>(server));
    for (auto _ : state) pump.update();
}
// The row with 0 connections gives the cost of the pump itself, to compare with 3.
BENCHMARK(IdlePump)->Arg(0)->Arg(3);

/// From the server's write to the delegate's call, the server's own work included.
void receive(benchmark::State& state, std::int64_t packets, std::size_t bodyLength) {
    XyrConnectionManager::getXyrConnectionManager().start();
    support::LoopbackServer server;
    Client client(server);
    const std::string packet = support::framed(support::Framing::SMsg, {.body = std::string(bodyLength, 'x')});
    std::string stream;
    // The packets go out in one write, so the reader has to split them again.
    for (std::int64_t i = 0; i < packets; ++i) stream += packet;
    for (auto _ : state) {
        server.peers().front()->sendBytes(stream);
        client.awaitPackets(packets);
    }
    // Counts the framed bytes, headers included.
    state.SetBytesProcessed(state.iterations() * std::ssize(stream));
    state.SetItemsProcessed(state.iterations() * packets);
}

void ReceiveBody(benchmark::State& state) {
    receive(state, 1, state.range(0));
}
BENCHMARK(ReceiveBody)->RangeMultiplier(2)->Range(kLongestBody / 64, kLongestBody)->Unit(benchmark::kMicrosecond);

void ReceiveSmallPackets(benchmark::State& state) {
    constexpr std::size_t kTypicalBody = 20;
    receive(state, state.range(0), kTypicalBody);
}
BENCHMARK(ReceiveSmallPackets)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
