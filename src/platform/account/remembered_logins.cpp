#include "platform/account/remembered_logins.h"

#include "framework/runtime/format_text.h"
#include "kit/common/stored_settings.h"
#include "platform/account/secrets.h"

namespace {

using Query = xyr::middleware::CXyrDBQueryCommand;
using Save = xyr::middleware::CXyrDBSaveCommand;

constexpr const char* kLastLoginTypeKey = "default_login_type";
constexpr std::string_view kName = "username";
constexpr std::string_view kPassword = "userpass";
constexpr std::string_view kSessionKey = "usersession";

std::string_view prefixOf(ELoginType kind) {
    switch (kind) {
    case ELoginType::Veloran: return "veloran";
    case ELoginType::Sina: return "sina";
    case ELoginType::Renren: return "renren";
    case ELoginType::Baidu: return "baidu";
    default: return {};
    }
}

/// An earlier version stored plain text, which is protected when its slot is next written.
std::string upgraded(const std::string& stored) {
    return secrets::isProtected(stored) ? stored : secrets::protect(stored);
}

}  // namespace

RememberedLogins::RememberedLogins(ELoginType kind) : prefix_(prefixOf(kind)) {}

SUserInfo RememberedLogins::getUserInfo(int slot) const {
    const SUserInfo stored = readSlot(slot);
    return {stored.userName, secrets::reveal(stored.password), secrets::reveal(stored.sessionKey)};
}

void RememberedLogins::saveLastUserInfo(const SUserInfo& user) const {
    // A slot without a name counts as unused: saved first, it would hide the remembered accounts from the next
    // automatic login and push the oldest of them out.
    if (prefix_.empty() || user.userName.empty()) return;
    std::vector<SUserInfo> slots = readSlots();
    std::erase_if(slots, [&](const SUserInfo& slot) { return slot.userName == user.userName; });
    slots.insert(slots.begin(), {user.userName, secrets::protect(user.password), secrets::protect(user.sessionKey)});
    writeSlots(std::move(slots));
}

void RememberedLogins::deleteUserInfo(int slot) const {
    if (prefix_.empty() || slot < 0 || slot >= kSlots) return;
    std::vector<SUserInfo> slots = readSlots();
    slots.erase(slots.begin() + slot);
    writeSlots(std::move(slots));
}

ELoginType RememberedLogins::getLastLoginType() {
    return static_cast<ELoginType>(Query::queryIntegerForKey(kLastLoginTypeKey, static_cast<int>(ELoginType::Guest)));
}

void RememberedLogins::saveLastLoginType(ELoginType kind) {
    Save::saveIntegerForKey(kLastLoginTypeKey, static_cast<int>(kind));
}

SUserInfo RememberedLogins::readSlot(int slot) const {
    const auto read = [&](std::string_view field) { return Query::queryStringForKey(keyOf(field, slot)); };
    if (prefix_.empty() || read(kName).empty()) return {};
    return {read(kName), read(kPassword), read(kSessionKey)};
}

std::vector<SUserInfo> RememberedLogins::readSlots() const {
    std::vector<SUserInfo> slots;
    for (int slot = 0; slot < kSlots; ++slot) slots.push_back(readSlot(slot));
    return slots;
}

void RememberedLogins::writeSlots(std::vector<SUserInfo> slots) const {
    slots.resize(kSlots);
    for (int slot = 0; slot < kSlots; ++slot) {
        Save::saveStringForKey(keyOf(kName, slot), slots[slot].userName);
        Save::saveStringForKey(keyOf(kPassword, slot), upgraded(slots[slot].password));
        Save::saveStringForKey(keyOf(kSessionKey, slot), upgraded(slots[slot].sessionKey));
    }
}

std::string RememberedLogins::keyOf(std::string_view field, int slot) const {
    return Quillmere::formatText("%1%_%2%_key%3%", prefix_, field, slot);
}
