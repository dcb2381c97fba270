#include "platform/account/secrets.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/algorithm/hex.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/files.h"
#include "engine/handle.h"

namespace secrets {
namespace {

// A protected value is the marker and then, in hexadecimal, the nonce, the authentication tag and the cipher text.
constexpr std::string_view kMarker = "$aes-256-gcm$";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr const char* kKeyFile = "logins.key";

enum Direction { kDecrypt = 0, kEncrypt = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    return RAND_bytes(bytesOf(bytes), static_cast<int>(count)) == 1 ? std::optional(bytes) : std::nullopt;
}

std::string keyPath() {
    return engine::files::writableFolder() + kKeyFile;
}

struct KeyFile {
    std::optional<std::string> key;
    /// Whether a new key may be written: there is no file, or a damaged one has been kept aside.
    bool replaceable = false;
};

/// A key of the wrong length opens none of the secrets. The file is kept aside before a new key may replace it, and the
/// log says why the remembered passwords are gone: once for each damaged key, although every secret that is read meets
/// it again until a new key has been written.
bool keptAside(const std::string& damaged) {
    const std::optional<std::string> aside = engine::files::keepAside(keyPath(), damaged);
    static std::string told;
    if (std::string damage = aside.value_or(keyPath()); damage != told) {
        told = std::move(damage);
        const std::string kept =
            aside ? "has been kept as " + *aside : "cannot be kept aside, so no new key replaces it";
        std::fprintf(stderr,
                     "mahjong: the key file %s is damaged (%zu bytes instead of %zu) and %s; the passwords and "
                     "sessions that it protected cannot be read, and those logins must be entered again\n",
                     keyPath().c_str(), damaged.size(), kKeySize, kept.c_str());
    }
    return aside.has_value();
}

KeyFile readKeyFile() {
    // Without a data folder the user defaults last only as long as the process, and so may their key.
    if (engine::files::writableFolder().empty()) {
        static const std::optional<std::string> transient = randomBytes(kKeySize);
        return {transient};
    }
    if (!engine::files::exists(keyPath())) return {std::nullopt, true};
    const std::optional<std::string> bytes = engine::files::read(keyPath());
    // A file that cannot be read is left alone.
    if (!bytes) return {};
    if (bytes->size() == kKeySize) return {bytes};
    return {std::nullopt, keptAside(*bytes)};
}

std::optional<std::string> existingOrNewKey() {
    const KeyFile file = readKeyFile();
    if (file.key || !file.replaceable) return file.key;
    const std::optional<std::string> key = randomBytes(kKeySize);
    return key && engine::files::writeAtomically(keyPath(), *key) ? key : std::nullopt;
}

/// Turns `text` in place. Encrypting fills `tag` in; decrypting fails unless it matches.
bool crypt(Direction direction, std::string key, std::string nonce, std::string& text, std::string& tag) {
    const engine::Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> cipher{EVP_CIPHER_CTX_new()};
    EVP_CIPHER_CTX* context = cipher.get();
    const auto moveTag = [&](int operation) {
        return EVP_CIPHER_CTX_ctrl(context, operation, kTagSize, tag.data()) == 1;
    };
    int length = 0;
    return context &&
           EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction) == 1 &&
           EVP_CipherUpdate(context, bytesOf(text), &length, bytesOf(text), static_cast<int>(text.size())) == 1 &&
           (direction == kEncrypt || moveTag(EVP_CTRL_GCM_SET_TAG)) &&
           EVP_CipherFinal_ex(context, bytesOf(text) + length, &length) == 1 &&
           (direction == kDecrypt || moveTag(EVP_CTRL_GCM_GET_TAG));
}

/// Empty when the text is not hexadecimal.
std::string fromHex(const std::string& digits) {
    const bool valid = digits.size() % 2 == 0 && digits.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    return valid ? boost::algorithm::unhex(digits) : std::string();
}

}  // namespace

std::string protect(const std::string& secret) {
    if (secret.empty()) return {};
    const std::optional<std::string> key = existingOrNewKey();
    const std::optional<std::string> nonce = randomBytes(kNonceSize);
    std::string text = secret;
    std::string tag(kTagSize, '\0');
    if (!key || !nonce || !crypt(kEncrypt, *key, *nonce, text, tag)) return {};
    return std::string(kMarker) + boost::algorithm::hex(*nonce + tag + text);
}

std::string reveal(const std::string& stored) {
    if (!isProtected(stored)) return stored;
    const std::string sealed = fromHex(stored.substr(kMarker.size()));
    const std::optional<std::string> key = readKeyFile().key;
    if (!key || sealed.size() < kNonceSize + kTagSize) return {};
    std::string tag = sealed.substr(kNonceSize, kTagSize);
    std::string text = sealed.substr(kNonceSize + kTagSize);
    return crypt(kDecrypt, *key, sealed.substr(0, kNonceSize), text, tag) ? text : std::string();
}

bool isProtected(const std::string& stored) {
    return stored.starts_with(kMarker);
}

}  // namespace secrets
