#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/http/http_request.h"

namespace engine {

/// A request on its way through the worker.
struct HttpJob {
    std::shared_ptr<const HttpRequest> request;
    /// The worker's until `finished` is set. Null when no thread could be had for the transfer, or the response could
    /// not be made or could not digest the body.
    std::unique_ptr<HttpResponse> response;
    std::atomic<bool> finished = false;
    std::atomic<bool> cancelled = false;
};

/// Keeps the transfer library, and the TLS library below it, set up. It must outlive every worker.
struct HttpLibrary {
    HttpLibrary();
    HttpLibrary(const HttpLibrary&) = delete;
    ~HttpLibrary();
};

/// The thread that makes the transfers, one after another. Destroying it breaks off the one in flight. While no thread
/// can be started, a job that is added is finished at once, without a response.
class HttpWorker {
public:
    HttpWorker();

    void add(std::shared_ptr<HttpJob> job);

private:
    /// Whether the thread runs, after starting it if need be.
    bool start();
    void run(const std::stop_token& stop);
    /// Null when the worker is to stop.
    std::shared_ptr<HttpJob> awaitJob(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<std::shared_ptr<HttpJob>> jobs_;
    std::jthread thread_;
};

}  // namespace engine
