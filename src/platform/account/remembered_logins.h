#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

/// The last accounts that have logged in by one kind of login, newest first, in the user defaults.
/// Guest and store logins have none.
class RememberedLogins {
public:
    static constexpr int kSlots = 3;

    explicit RememberedLogins(ELoginType kind);

    /// Empty for a slot that is not in use.
    SUserInfo getUserInfo(int slot) const;
    /// Puts the account first. It is held only once, and the oldest drops out.
    void saveLastUserInfo(const SUserInfo& user) const;
    /// The older accounts move up.
    void deleteUserInfo(int slot) const;

    static ELoginType getLastLoginType();
    static void saveLastLoginType(ELoginType kind);

private:
    // These deal in the stored form, with its secrets protected.
    SUserInfo readSlot(int slot) const;
    std::vector<SUserInfo> readSlots() const;
    void writeSlots(std::vector<SUserInfo> slots) const;

    std::string keyOf(std::string_view field, int slot) const;

    /// Empty for a kind that remembers nothing.
    std::string_view prefix_;
};
