#include "engine/http/http_client.h"

#include "engine/http/http_worker.h"

namespace engine {

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    // The TLS library tears itself down at exit. Set up before this client, it does so after the worker has stopped.
    static const HttpLibrary library;
}

HttpClient::~HttpClient() = default;

void HttpClient::send(std::shared_ptr<const HttpRequest> request) {
    if (!worker_) worker_ = std::make_unique<HttpWorker>();
    const auto job = std::make_shared<HttpJob>();
    job->request = std::move(request);
    const HttpResponseListener* listener = job->request->listener;
    outstanding_.push_back({job, listener ? listener->self_ : nullptr});
    worker_->add(job);
    if (!delivery_.isActive()) delivery_.everyFrame([this](float) { deliverResponses(); });
}

void HttpClient::cancel(std::string_view tag) {
    for (const Outstanding& entry : outstanding_) {
        if (entry.job->request->tag == tag) entry.job->cancelled = true;
    }
    std::erase_if(outstanding_, [](const Outstanding& entry) { return entry.job->cancelled.load(); });
}

void HttpClient::stop() {
    outstanding_.clear();
    worker_.reset();
}

void HttpClient::deliverResponses() {
    // One at a time, because a listener may send, cancel or set the switch.
    while (!outstanding_.empty() && outstanding_.front().job->finished) {
        const Outstanding entry = std::move(outstanding_.front());
        outstanding_.pop_front();
        const auto listener = entry.listener.lock();
        if (listener && !discardResponses_) (*listener)->onResponseReceive(*entry.job->request, *entry.job->response);
    }
    if (outstanding_.empty()) delivery_.stop();
}

}  // namespace engine
