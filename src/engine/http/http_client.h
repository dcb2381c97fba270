#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/http/http_request.h"
#include "engine/scheduler.h"

namespace engine {

struct HttpJob;
class HttpWorker;

/// Makes http and https requests on one worker thread, bounded in size and time, and hands the answers to their
/// listeners in a later frame. Used only from the engine's thread.
class HttpClient {
public:
    static HttpClient& shared();

    HttpClient();
    ~HttpClient();

    void send(std::shared_ptr<const HttpRequest> request);

    /// Calls off every outstanding request with this tag; none of them is answered.
    void cancel(std::string_view tag);

    /// Drops every request and ends the worker; the next request starts a new one.
    void stop();

    /// While this is set, answers are dropped as they come.
    void setDiscardResponses(bool discard) { discardResponses_ = discard; }

    /// Whether nothing is outstanding.
    bool idle() const { return outstanding_.empty(); }

private:
    struct Outstanding {
        std::shared_ptr<HttpJob> job;
        std::weak_ptr<HttpResponseListener*> listener;
    };

    void deliverResponses();

    /// In the order of sending, which is the order of finishing.
    std::deque<Outstanding> outstanding_;
    bool discardResponses_ = false;
    Timer delivery_;
    /// Started by the first request.
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
