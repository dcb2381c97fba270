/*
 * Encrypts a password with OpenSSL and returns it as printable text. Every failure, from a key of
 * the wrong length to an error in the library, gives an empty string.
 */
#include "desktop/services/password_cipher.h"

#include <vector>

#include <openssl/evp.h>

#include "engine/handle.h"

namespace desktop {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string base64(const std::vector<unsigned char>& bytes) {
    // The macro leaves room for a terminator, which the returned length does not count: 16 bytes
    // become 24 characters.
    std::vector<unsigned char> text(EVP_ENCODE_LENGTH(bytes.size()));
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

}  // namespace

std::string encryptPassword(std::string_view password, std::string_view key, std::string_view initialVector) {
    if (key.size() != kCipherBlockSize || initialVector.size() != kCipherBlockSize) return {};
    // Single DES needs OpenSSL's legacy provider; triple DES under three equal keys is the same cipher.
    const std::string tripleKey = std::string(key).append(key).append(key);
    const engine::Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context{EVP_CIPHER_CTX_new()};
    // Padding adds 1 to 8 bytes, so one extra block is enough: 5 characters give 8 bytes, and 8
    // characters give 16.
    std::vector<unsigned char> cipherText(password.size() + kCipherBlockSize);
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails.
    const bool encrypted =
        context &&
        EVP_EncryptInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, bytesOf(tripleKey), bytesOf(initialVector)) &&
        EVP_EncryptUpdate(context.get(), cipherText.data(), &body, bytesOf(password),
                          static_cast<int>(password.size())) &&
        EVP_EncryptFinal_ex(context.get(), cipherText.data() + body, &tail);
    if (!encrypted) return {};
    // For 10 characters the update writes 8 bytes and the final step the last 8.
    cipherText.resize(body + tail);
    return base64(cipherText);
}

}  // namespace desktop
