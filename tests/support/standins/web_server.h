#pragma once

#include "support/loopback/http_server.h"

namespace support {

/// A stand-in for the platform's HTTP services: the count of new notices, and the notice and activity pages.
class WebServer : public HttpServer {
public:
    static constexpr const char* kNoticePath = "/notices";
    static constexpr const char* kActivityPath = "/activity";

    WebServer();

    int newNoticeCount = 2;

private:
    Reply notices(const Request& request) const;
};

}  // namespace support
