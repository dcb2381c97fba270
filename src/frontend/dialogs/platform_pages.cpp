/*
 * Builds the addresses of the platform's web pages, and the two halves of the exchange that finds
 * a partner channel's announcements. The request asks a parameter service for one key, and the
 * reply is read with that same key, so both must be given the same channel. Which service is asked
 * depends on the platform server in use.
 */
#include "frontend/dialogs/platform_pages.h"

#include "framework/config/config_tree.h"
#include "framework/runtime/format_text.h"
#include "kit/common/encoding.h"
#include "platform/login_steps.h"
#include "platform/xyran_server.h"
#include "shell/settings.h"

namespace Mahjong {
namespace {

using Quillmere::formatText;

// Channel "abc" gives "mahjong_abc_bulletin_url".
std::string bulletinKey(const std::string& channel) {
    return formatText("mahjong_%1%_bulletin_url", channel);
}

/// Empty when there is none.
std::string parameterServiceAddress(const std::string& platformAddress) {
    using namespace shell::settings;
    // The check for an empty address matters when a setting is empty too: the two would otherwise
    // count as equal.
    const auto isPlatform = [&](std::string_view key) {
        return !platformAddress.empty() && platformAddress == shell::setting(key);
    };
    if (isPlatform(kFirstKnownPlatform)) return formatText("http://%1%:80/xyran_serv/httpparam", platformAddress);
    if (isPlatform(kSecondKnownPlatform)) {
        return formatText("http://%1%:8081/xyran_serv_tcp/httpparam", platformAddress);
    }
    // Any other platform server falls back to the configured host; without one, the empty result
    // makes bulletinAddressRequest() return null.
    const std::string host = shell::setting(kParameterServiceHost);
    return host.empty() ? host : formatText("http://%1%:8080/xyran_serv/httpparam", host);
}

}  // namespace

std::string personalMessagesAddress() {
    // A role name may hold characters such as & or a space, which would break the query if they
    // were not encoded.
    return formatText("%1%?type=2&roleName=%2%", XyranServer::getMe().messageUrl(),
                      xyr::common::urlEncode(platformRoleName()));
}

std::string announcementsAddress() {
    return formatText("%1%?type=0&gameId=%2%", XyranServer::getMe().messageUrl(), kGameId);
}

std::string activityAddress(engine::Size view) {
    return formatText("%1%?gameId=%2%&w=%3%&h=%4%", XyranServer::getMe().activityUrl(), kGameId, view.width,
                      view.height);
}

std::shared_ptr<engine::HttpRequest> bulletinAddressRequest(const std::string& platformAddress,
                                                            const std::string& channel) {
    auto request = std::make_shared<engine::HttpRequest>();
    request->url = parameterServiceAddress(platformAddress);
    request->method = engine::HttpMethod::Post;
    // The service wants "keys" without its quotes.
    request->body = formatText(R"({"gameId":"%1%",keys:[{"key":"%2%"}]})", kGameId, bulletinKey(channel));
    return request->url.empty() ? nullptr : request;
}

std::optional<std::string> bulletinAddressIn(const engine::HttpResponse& response, const std::string& channel) {
    const auto reply = response.succeeded ? Quillmere::ConfigTree::fromJson(response.body) : std::nullopt;
    // Only a failed request or a body that does not parse gives nothing. A reply without the key
    // still gives a value, namely what text() returns for it.
    return reply ? std::optional(reply->text(bulletinKey(channel))) : std::nullopt;
}

}  // namespace Mahjong
