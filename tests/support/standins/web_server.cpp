#include "support/standins/web_server.h"

namespace support {
namespace {

HttpServer::Reply page(const std::string& title, const std::string& text) {
    HttpServer::Reply reply;
    reply.body = "<!DOCTYPE html><meta charset=\"utf-8\"><h1>" + title + "</h1><p>" + text + "</p>";
    return reply;
}

bool asks(const HttpServer::Request& request, const std::string& query) {
    return request.target.find("?" + query + "&") != std::string::npos;
}

}  // namespace

WebServer::WebServer() {
    on(kNoticePath, [this](const Request& request) { return notices(request); });
    answer(kActivityPath, page("活动", "每天登录可开三次宝箱。"));
}

HttpServer::Reply WebServer::notices(const Request& request) const {
    if (asks(request, "type=0")) return page("公告", "欢迎来到二人麻将。");
    if (asks(request, "type=2")) return page("个人消息", "您的新手礼包已经到账。");
    Reply reply;
    reply.body = std::to_string(newNoticeCount);
    return reply;
}

}  // namespace support
