#pragma once

#include <memory>

#include "engine/scheduler.h"

namespace xyr::net {
class Connection;
class EventLoop;
}  // namespace xyr::net

/// The network pump: owns the process's one event loop and gives it one pass a frame, without waiting.
class XyrConnectionManager {
public:
    static XyrConnectionManager& getXyrConnectionManager();

    /// Makes a new loop and joins the engine's per-frame targets.
    void start();
    /// Ends the loop; its connections are told nothing.
    void close();

    void update();

    /// False when the pump has not been started or has no slot left.
    bool addConnection(xyr::net::Connection& connection);

private:
    XyrConnectionManager();
    ~XyrConnectionManager();

    std::unique_ptr<xyr::net::EventLoop> loop_;
    engine::Timer everyFrame_;
};
