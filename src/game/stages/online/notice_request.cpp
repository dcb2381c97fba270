/*
 * Builds the POST request for a player's unread notice count and supplies the response object that
 * reads the number at the start of the answer's body.
 */
#include "game/stages/online/notice_request.h"

#include "framework/config/text_parsing.h"
#include "kit/common/encoding.h"

void HttpGetNewNoticeResponse::processResponse() {
    count = Quillmere::parseLeadingNumber<int>(body);
}

std::shared_ptr<HttpGetNewNoticeRequest> HttpGetNewNoticeRequest::createRequestWithRoleName(
    const std::string& url, const std::string& roleName, const std::string& tag,
    engine::HttpResponseListener* listener) {
    auto request = std::make_shared<HttpGetNewNoticeRequest>();
    // Encoded because characters such as & would break up the query; the body carries the same
    // name unencoded.
    request->url = url + "?type=1&roleName=" + xyr::common::urlEncode(roleName);
    request->method = engine::HttpMethod::Post;
    request->body = roleName;
    request->tag = tag;
    request->listener = listener;
    return request;
}

std::unique_ptr<engine::HttpResponse> HttpGetNewNoticeRequest::getResponse() const {
    return std::make_unique<HttpGetNewNoticeResponse>();
}
