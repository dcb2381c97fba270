/*
 * Keeps a non-owning pointer to the installed account and answers with a do-nothing one while that
 * is null, so callers need no null check.
 */
#include "game/account.h"

namespace Mahjong {
namespace {

class NoAccount final : public IAccount {
public:
    AccountLogin lastLogin() const override { return {}; }
    void setPlayerLastCoin(std::int64_t) override {}
    void reportUsage(UsageEvent) override {}
};

IAccount* installedAccount = nullptr;

}  // namespace

IAccount& sharedAccount() {
    static NoAccount noAccount;
    return installedAccount ? *installedAccount : noAccount;
}

void setSharedAccount(IAccount* account) {
    installedAccount = account;
}

}  // namespace Mahjong
