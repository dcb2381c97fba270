#include "engine/http/http_worker.h"

#include <exception>
#include <new>

#include <curl/curl.h>

#include "engine/handle.h"

namespace engine {
namespace {

constexpr std::size_t kLongestBody = 1 << 20;
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTransferTimeoutSeconds = 30;
constexpr long kMostRedirects = 5;
/// How long a transfer may go on after it has been called off.
constexpr int kPollMilliseconds = 20;
constexpr const char* kProtocols = "http,https";

using Easy = Handle<CURL, curl_easy_cleanup>;
using Multi = Handle<CURLM, curl_multi_cleanup>;

bool isSuccess(long status) {
    constexpr long kFirstSuccess = 200;
    constexpr long kFirstRedirect = 300;
    return status >= kFirstSuccess && status < kFirstRedirect;
}

/// Taking fewer bytes than were offered fails the transfer. It is called from the transfer library's C frames, through
/// which nothing may be thrown.
std::size_t collect(char* bytes, std::size_t /*one*/, std::size_t length, void* destination) noexcept {
    std::string& body = *static_cast<std::string*>(destination);
    if (length > kLongestBody - body.size()) return 0;
    try {
        body.append(bytes, length);
    } catch (const std::bad_alloc&) {
        // A body that memory cannot hold fails as one that is too long.
        return 0;
    }
    return length;
}

/// False when the transfer cannot be confined to the web, and so must not be made.
bool configure(CURL* easy, const HttpRequest& request, HttpResponse& response) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise breaking off waits for a name look-up that may be stuck.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    return curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) == CURLE_OK;
}

/// Whether the transfer has run to a good end. The multi interface is what lets it be broken off promptly.
bool perform(CURL* easy, const HttpJob& job, const std::stop_token& stop) {
    const Multi multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return false;
    int running = 0;
    while (!job.cancelled && !stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
           running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
    const bool good = outcome && outcome->msg == CURLMSG_DONE && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), easy);
    return good;
}

std::unique_ptr<HttpResponse> transfer(const HttpJob& job, const std::stop_token& stop) {
    std::unique_ptr<HttpResponse> response = job.request->getResponse();
    const Easy easy(curl_easy_init());
    if (!easy || !configure(easy.get(), *job.request, *response)) return response;

    const bool complete = perform(easy.get(), job, stop);
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response->status);
    response->succeeded = complete && isSuccess(response->status);
    if (response->succeeded) response->processResponse();
    if (!complete) response->body.clear();
    return response;
}

}  // namespace

HttpLibrary::HttpLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpLibrary::~HttpLibrary() {
    curl_global_cleanup();
}

HttpWorker::HttpWorker() {
    start();
}

void HttpWorker::add(std::shared_ptr<HttpJob> job) {
    if (!start()) {
        // Without its thread a request cannot be made, and it is answered as one that found no network. The client
        // makes its response in a later frame, as for a job whose response the worker could not make, where running
        // out of memory leaves it to be made in the next.
        job->finished = true;
        return;
    }
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    jobAdded_.notify_one();
}

bool HttpWorker::start() {
    if (thread_.joinable()) return true;
    try {
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    } catch (const std::exception&) {
        // The process or its user has reached a limit of threads, or there is no memory for the thread's state; the
        // next request tries again.
        return false;
    }
    return true;
}

void HttpWorker::run(const std::stop_token& stop) {
    while (const std::shared_ptr<HttpJob> job = awaitJob(stop)) {
        try {
            job->response = transfer(*job, stop);
        } catch (const std::exception&) {
            // Making the response or digesting its body failed, as when memory runs out. Thrown on, it would end the
            // program; the job ends without a response, and the client answers it as one that failed.
        }
        job->finished = true;
    }
}

std::shared_ptr<HttpJob> HttpWorker::awaitJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); });
    if (stop.stop_requested()) return nullptr;
    std::shared_ptr<HttpJob> job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace engine
