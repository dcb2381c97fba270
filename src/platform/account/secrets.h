#pragma once

#include <string>

/// Keeps passwords out of the user defaults' plain text: AES-256-GCM under a random key that is made once for each
/// installation and lies beside them, readable only by the user.
namespace secrets {

/// The form to store. Empty for the empty secret, and when no key can be had.
std::string protect(const std::string& secret);

/// The secret of a stored value. One that is not protected is plain text from an earlier version and stays as it is;
/// one that fails to decrypt is empty.
std::string reveal(const std::string& stored);

bool isProtected(const std::string& stored);

}  // namespace secrets
