#pragma once

#include <memory>
#include <string>

namespace engine {

struct HttpRequest;

/// The answer to a request; one that could not be made is answered too.
struct HttpResponse {
    virtual ~HttpResponse() = default;

    /// Digests the body of a successful answer. It runs on the client's worker, so it touches only this object. If it
    /// throws, the request is answered with a new response, as one that failed.
    virtual void processResponse() {}

    /// The whole body has arrived, under a 2xx status.
    bool succeeded = false;
    /// 0 when no server has answered.
    long status = 0;
    std::string body;
};

/// Receives answers on the engine's thread. It may be destroyed while it waits: its answers are then dropped.
class HttpResponseListener {
public:
    HttpResponseListener() = default;
    HttpResponseListener(const HttpResponseListener&) = delete;
    HttpResponseListener& operator=(const HttpResponseListener&) = delete;
    virtual ~HttpResponseListener() = default;

    virtual void onResponseReceive(const HttpRequest& request, const HttpResponse& response) = 0;

private:
    friend class HttpClient;

    std::shared_ptr<HttpResponseListener*> self_ = std::make_shared<HttpResponseListener*>(this);
};

enum class HttpMethod { Get, Post };

/// Not to be changed once it has been sent.
struct HttpRequest {
    virtual ~HttpRequest() = default;

    /// Makes the object that receives the answer, on the client's worker; or on the engine's thread, when the request
    /// cannot be made or the worker could not make or digest the response. It may throw, as when memory runs out; on
    /// the engine's thread it is then asked again in the next frame, and the answers after it wait for it.
    virtual std::unique_ptr<HttpResponse> getResponse() const { return std::make_unique<HttpResponse>(); }

    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    std::string tag;
    HttpResponseListener* listener = nullptr;
};

}  // namespace engine
