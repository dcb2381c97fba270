#include "platform/shell_calls.h"

#include "shell/shell.h"

namespace {

constexpr std::string_view kStoreClass = "com/veloran/mahjong/common/pub/VLThirdPartyHelper";
constexpr int kYes = 1;
constexpr int kNoSuchService = -1;
/// The shell's own number for `kRenrenLoginEvent`.
constexpr int kShellRenrenLoginEvent = 6;

}  // namespace

void XyrShellCalls::showLoginDailog(ELoginType kind) {
    const bool known = kind >= ELoginType::Guest && kind <= ELoginType::Baidu;
    shell::call("showLoginDailog", static_cast<int>(known ? kind : ELoginType::Veloran));
}

void XyrShellCalls::updateVerify(const std::string& picture, int verifyId) {
    shell::call("updateVerify", shell::Bytes{picture}, verifyId);
}

void XyrShellCalls::showUmeng(int event) {
    shell::call("showUMeng", event == kRenrenLoginEvent ? kShellRenrenLoginEvent : event);
}

std::string XyrShellCalls::getMetaData(const std::string& name) {
    const std::optional<shell::Bytes> value = shell::call<shell::Bytes>("getMetaData", name);
    return value ? value->data : "xyran";
}

int XyrShellCalls::baiduUpLoadFile(const std::string& path) {
    return shell::call<int>("baiduUpLoadFile", path).value_or(kNoSuchService);
}

void XyrShellCalls::specialAutoLogin() {
    shell::call("specialAutoLogin");
}

void XyrShellCalls::enterSpecialPlatForm() {
    shell::callOn(kStoreClass, "enterPlatform");
}

void XyrShellCalls::ND91Login() {
    shell::callOn(kStoreClass, "login");
}

bool XyrShellCalls::ND91IsLogin() {
    return shell::callOn<int>(kStoreClass, "isLogin") == kYes;
}

bool XyrShellCalls::ND91AsynBuyImpl(const std::string& statement, const std::string& productId,
                                    const std::string& productName, float price) {
    const float listPrice = price;
    return shell::callOn<int>(kStoreClass, "aysnBuy", statement, productId, productName, price, listPrice) == kYes;
}

void XyrShellCalls::chooseProductByType(const std::string& productId, const std::string& payType, float price) {
    if (!productId.empty()) shell::call("chooseProductByType", productId, payType, price);
}

void XyrShellCalls::onChooseProductForKV(const std::string& productId, const std::string& payCode, int count) {
    shell::call("onChooseProductForKV", productId, payCode, count);
}

void XyrShellCalls::onChooseProductConnByType(const std::string& productId, const std::string& payCode, int count,
                                              std::int64_t coins, float cost, const std::string& sendCode,
                                              const std::string& payType) {
    shell::call("onChooseProductConnByType", productId, payCode, count, coins, cost, sendCode, payType);
}

void XyrShellCalls::setStatement(const std::string& statement) {
    if (!statement.empty()) shell::call("setStatement", statement);
}

void XyrShellCalls::setStatementByType(const std::string& statement, const std::string& payType) {
    if (!statement.empty()) shell::call("setStatementByType", statement, payType);
}

void XyrShellCalls::setStatementByType(const std::string& statement, const std::string& payType,
                                       const std::string& payCode, const PayInfo& info) {
    if (!statement.empty()) shell::call("setStatementByType", statement, payType, payCode, info[0], info[1], info[2]);
}

void XyrShellCalls::queryStatement() {
    shell::call("queryStatement");
}

void XyrShellCalls::setOrderState(const std::string& statement, const std::string& roleName, std::int64_t coins,
                                  int state) {
    shell::callOn(kStoreClass, "setOrderState", statement, roleName, coins, state);
}

void XyrShellCalls::setOrderStateByType(const std::string& statement, const std::string& roleName, std::int64_t coins,
                                        int state, const std::string& payType) {
    shell::call("setOrderStateByType", statement, roleName, coins, state, payType);
}
