#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/loopback/loopback_server.h"

namespace support {

/// A loopback server that speaks just enough HTTP for the game's client: one exchange on each connection.
class HttpServer : public LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        /// Where a redirect leads.
        std::string location;
    };

    /// Answering nothing leaves the client waiting.
    using Handler = std::function<std::optional<Reply>(const Request&)>;

    HttpServer();

    /// A path without a handler is answered with 404.
    void on(const std::string& path, Handler handler) { handlers_[path] = std::move(handler); }
    void answer(const std::string& path, const Reply& reply);

    std::string url(const std::string& path) const;
    const std::vector<Request>& received() const { return received_; }

private:
    void serve(const PeerPtr& peer) override;

    std::map<std::string, Handler> handlers_;
    std::vector<Request> received_;
};

}  // namespace support
