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
    // First, so that a job is never filed without a delivery to answer it.
    if (!delivery_.isActive()) delivery_.everyFrame([this](float) { deliverResponses(); });
    const auto job = std::make_shared<HttpJob>();
    job->request = std::move(request);
    const HttpResponseListener* listener = job->request->listener;
    // Filed before the worker has it, so that a job that the worker has is always answered; a job that the worker
    // could not take, as when memory runs out, is taken out again, for unfinished it would hold up every later answer.
    outstanding_.push_back({job, listener ? listener->self_ : nullptr});
    try {
        worker_->add(job);
    } catch (...) {
        outstanding_.pop_back();
        throw;
    }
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
        const auto listener = outstanding_.front().listener.lock();
        const bool heard = listener && !discardResponses_;
        HttpJob& job = *outstanding_.front().job;
        // A job that the worker ended without a response is answered as one that failed. Making that response may run
        // out of memory too, which reaches the frame and leaves the job first, for the next frame to answer.
        if (heard && !job.response) job.response = job.request->getResponse();
        const Outstanding entry = std::move(outstanding_.front());
        outstanding_.pop_front();
        if (heard) (*listener)->onResponseReceive(*entry.job->request, *entry.job->response);
    }
    if (outstanding_.empty()) delivery_.stop();
}

}  // namespace engine
