#pragma once

#include "engine/http/http_request.h"

struct HttpGetNewNoticeResponse final : engine::HttpResponse {
    void processResponse() override;

    /// Stays 0 when the transfer fails.
    int count = 0;
};

/// Asks the platform's notice service how many notices a player has not read.
struct HttpGetNewNoticeRequest final : engine::HttpRequest {
    /// `roleName` is UTF-8.
    static std::shared_ptr<HttpGetNewNoticeRequest> createRequestWithRoleName(const std::string& url,
                                                                              const std::string& roleName,
                                                                              const std::string& tag,
                                                                              engine::HttpResponseListener* listener);

    std::unique_ptr<engine::HttpResponse> getResponse() const override;
};
