#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

/// The account and payment side of the shell. A method that the shell lacks is skipped.
class XyrShellCalls {
public:
    /// The dialog answers through the natives.
    static void showLoginDailog(ELoginType kind);
    /// Hands the registration form its verify picture.
    static void updateVerify(const std::string& picture, int verifyId);
    /// Reports a usage event.
    static void showUmeng(int event);
    /// An entry of the application's manifest: the shell's bytes whole, an empty answer included. "xyran" only when
    /// the shell does not answer.
    static std::string getMetaData(const std::string& name);
    /// 0 when the shell has accepted the file, -1 when it has no such service.
    static int baiduUpLoadFile(const std::string& path);

    // The store platform.
    static void specialAutoLogin();
    static void enterSpecialPlatForm();
    static void ND91Login();
    static bool ND91IsLogin();
    /// Whether the store's purchase has started.
    static bool ND91AsynBuyImpl(const std::string& statement, const std::string& productId,
                                const std::string& productName, float price);

    // Purchases that the shell carries on with. A store purchase without a product, or an empty statement, is dropped.
    static void chooseProductByType(const std::string& productId, const std::string& payType, float price);
    static void onChooseProductForKV(const std::string& productId, const std::string& payCode, int count);
    static void onChooseProductConnByType(const std::string& productId, const std::string& payCode, int count,
                                          std::int64_t coins, float cost, const std::string& sendCode,
                                          const std::string& payType);
    static void setStatement(const std::string& statement);
    static void setStatementByType(const std::string& statement, const std::string& payType);
    static void setStatementByType(const std::string& statement, const std::string& payType, const std::string& payCode,
                                   const PayInfo& info);

    // What has become of an order.
    static void queryStatement();
    static void setOrderState(const std::string& statement, const std::string& roleName, std::int64_t coins, int state);
    static void setOrderStateByType(const std::string& statement, const std::string& roleName, std::int64_t coins,
                                    int state, const std::string& payType);

    /// The event that reports a renren login.
    static constexpr int kRenrenLoginEvent = 3;
};
