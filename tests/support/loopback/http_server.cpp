/*
 * Answers HTTP requests with handlers chosen by path. The base class calls serve for each peer in
 * every frame, after reading, so a request may arrive in pieces over several frames. takeRequest
 * leaves the input alone until the request is complete and then empties it, which keeps a request
 * from being served twice while its client waits.
 */
#include "support/loopback/http_server.h"

#include <cstdlib>
#include <sstream>

#include "framework/config/text_parsing.h"
#include "framework/runtime/format_text.h"

namespace support {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kContentLength = "Content-Length:";
constexpr int kNotFound = 404;

std::optional<HttpServer::Request> takeRequest(std::string& input) {
    const std::size_t headSize = input.find(kEndOfHead);
    if (headSize == std::string::npos) return std::nullopt;
    const std::string head = input.substr(0, headSize);
    const std::size_t field = head.find(kContentLength);
    const std::size_t length =
        field == std::string::npos
            ? 0
            : Quillmere::parseLeadingNumber<std::size_t>(head.substr(field + kContentLength.size()));

    HttpServer::Request request{.body = input.substr(headSize + kEndOfHead.size())};
    // With a length of 10 and only 4 bytes of body so far, the next frame tries again. A request
    // without the field counts as having length 0.
    if (request.body.size() < length) return std::nullopt;
    // Reads the first two words of the request line; the protocol version is left unread.
    std::istringstream(head) >> request.method >> request.target;
    input.clear();
    return request;
}

std::string bytesOf(const HttpServer::Reply& reply) {
    const std::string location = reply.location.empty() ? "" : "Location: " + reply.location + "\r\n";
    // The reason phrase is left empty, but the space before it belongs to the status line. The
    // body is appended outside the format call.
    return Quillmere::formatText("HTTP/1.1 %1% \r\n%2%Content-Length: %3%\r\nConnection: close\r\n\r\n", reply.status,
                                 location, reply.body.size()) +
           reply.body;
}

}  // namespace

HttpServer::HttpServer() {
    // A proxy named in the environment cannot reach this machine's loopback.
    ::setenv("no_proxy", kLoopbackHost.c_str(), /*replace=*/1);
}

void HttpServer::answer(const std::string& path, const Reply& reply) {
    on(path, [reply](const Request&) { return reply; });
}

std::string HttpServer::url(const std::string& path) const {
    return Quillmere::formatText("http://%1%:%2%%3%", kLoopbackHost, port(), path);
}

void HttpServer::serve(const PeerPtr& peer) {
    const std::optional<Request> request = takeRequest(peer->input);
    if (!request) return;
    // Noted before the handler runs, so received() also lists requests that get no reply.
    received_.push_back(*request);
    // The query is cut off for the lookup. An unknown path yields an empty handler, hence the 404.
    // The copy lets a handler replace itself through on() while it runs.
    const Handler handler = handlers_[request->target.substr(0, request->target.find('?'))];
    if (const std::optional<Reply> reply = handler ? handler(*request) : Reply{.status = kNotFound}) {
        peer->sendBytes(bytesOf(*reply));
        // The peer closes only once all its output has been written.
        peer->close();
    }
}

}  // namespace support
