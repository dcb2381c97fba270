#include "engine/http/http_client.h"

#include <exception>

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
    // Filed before the worker has it, so that a job that the worker has is always answered.
    outstanding_.push_back({job, listener ? listener->self_ : nullptr});
    try {
        worker_->add(job);
    } catch (const std::exception&) {
        // The worker could not take it, as when memory runs out. Unfinished, it would hold up every later answer, and
        // thrown on, it would end the frame; it is answered as a request that found no network.
        job->finished = true;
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
        // A job that ended without a response is answered as one that failed. Making that response may run out of
        // memory too, which leaves the job first, for a later frame to answer: thrown on, it would end the frame.
        if (heard && !job.response) {
            try {
                job.response = job.request->getResponse();
            } catch (const std::exception&) {
                break;
            }
        }
        const Outstanding entry = std::move(outstanding_.front());
        outstanding_.pop_front();
        if (heard) (*listener)->onResponseReceive(*entry.job->request, *entry.job->response);
    }
    if (outstanding_.empty()) delivery_.stop();
}

}  // namespace engine
