/*
 * Polls network connections from a frame timer: start() makes the loop, update() runs it with a
 * zero wait, and close() drops it. Connections can join only between start() and close().
 */
#include "kit/sockets/connection_manager.h"

#include "kit/sockets/connection.h"
#include "kit/sockets/event_loop.h"

namespace {

constexpr int kIdBits = 32;
constexpr int kSlotBits = 10;

}  // namespace

XyrConnectionManager& XyrConnectionManager::getXyrConnectionManager() {
    static XyrConnectionManager manager;
    return manager;
}

XyrConnectionManager::XyrConnectionManager() = default;
XyrConnectionManager::~XyrConnectionManager() = default;

void XyrConnectionManager::start() {
    loop_ = std::make_unique<xyr::net::EventLoop>(kIdBits, kSlotBits);
    everyFrame_.everyFrame([this](float) { update(); });
}

void XyrConnectionManager::close() {
    everyFrame_.stop();
    loop_.reset();
}

void XyrConnectionManager::update() {
    if (loop_) loop_->loop(0);
}

// A connection that is already registered is accepted again, which passes on its current interest.
bool XyrConnectionManager::addConnection(xyr::net::Connection& connection) {
    return loop_ && loop_->update(connection);
}
