#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/http/http_request.h"

// The addresses of the web pages that the account platform serves to this player.
namespace Mahjong {

std::string personalMessagesAddress();
std::string announcementsAddress();
/// The page of the current activity, laid out for a view of that size.
std::string activityAddress(engine::Size view);

/// Asks the parameter service that goes with a platform server where a partner channel has its announcements. Null
/// when the settings name no such service.
std::shared_ptr<engine::HttpRequest> bulletinAddressRequest(const std::string& platformAddress,
                                                            const std::string& channel);
/// Nothing unless the request succeeded with a JSON body.
std::optional<std::string> bulletinAddressIn(const engine::HttpResponse& response, const std::string& channel);

}  // namespace Mahjong
