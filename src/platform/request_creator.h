#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/types.h"

namespace Quillmere::Network {
class NetworkProbufRequest;
}

/// Builds the platform's requests from their arguments, the platform client's settings and the device's facts.
class XyrRequestCreator {
public:
    using RequestPtr = std::shared_ptr<Quillmere::Network::NetworkProbufRequest>;

    enum class EXyrLoginType { Guest = 1, OwnAccount = 2 };
    /// The shell may pass other numbers, which go to the platform as they are.
    enum class EXyrOpenIDType { Sina = 1, Renren = 2, Store = 3, Baidu = 4 };

    /// Null when there is a password and the shell cannot encrypt it.
    static RequestPtr loginRequest(const std::string& userName, const std::string& password, EXyrLoginType kind);
    static RequestPtr openIDRequest(const SUserInfo& user, const std::string& appId, EXyrOpenIDType kind);
    /// The platform takes this password in the clear.
    static RequestPtr registerRequest(const std::string& userName, const std::string& password, int verifyId,
                                      const std::string& verifyText);
    static RequestPtr getNewVerifyRequest();

    /// For the logged-in account. A number that is no channel's leaves the pay type out.
    static RequestPtr xyranPayRequest(int payType, const PayInfo& info);
    static RequestPtr xyranPayRequestAll(const std::string& userName, const std::string& roleName,
                                         const std::string& payType, const PayInfo& info);
    static RequestPtr xyranPayTrackRequest(const std::string& statement);
    static RequestPtr xyranPayTrack4UserRequest(const std::string& roleName);

    static RequestPtr xyranProductListRequest();
    static RequestPtr xyranProductConnRequest(const std::string& productId, const std::string& payType);
    static RequestPtr xyranProductForKVRequest(const std::string& productId);
    static RequestPtr xyranProductForKVCoinsRequest(const std::string& productId, const std::string& payType,
                                                    std::int64_t coins);
    static RequestPtr xyranProductForEpaycRequest(const std::string& productId, const std::string& payType,
                                                  const std::string& mobile, const std::string& imsi);
};
