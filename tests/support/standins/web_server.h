#pragma once

#include "support/loopback/http_server.h"

namespace support {

/// A stand-in for the platform's HTTP services: the count of new notices, the notice and activity pages, and the
/// parameter service that names a partner's bulletin page.
class WebServer : public HttpServer {
public:
    static constexpr const char* kNoticePath = "/notices";
    static constexpr const char* kActivityPath = "/activity";
    static constexpr const char* kBulletinPath = "/bulletin";
    static constexpr const char* kParameterPath = "/xyran_serv/httpparam";

    WebServer();

    int newNoticeCount = 2;

private:
    Reply notices(const Request& request) const;
    Reply parameters(const Request& request) const;
};

}  // namespace support
