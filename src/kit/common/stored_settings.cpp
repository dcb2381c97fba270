/*
 * Forwards typed queries and saves to the engine's user defaults, holding no state of its own.
 * Nothing here ties a key to a type, so callers must query a key with the type they saved it as.
 */
#include "kit/common/stored_settings.h"

#include "engine/user_defaults.h"

namespace xyr::middleware {

using engine::userDefaults;

// The fallback is passed down to the store, so a caller cannot tell a missing key from one that
// holds the same value as the fallback.
std::string CXyrDBQueryCommand::queryStringForKey(const std::string& key, const std::string& fallback) {
    return userDefaults().getString(key, fallback);
}

int CXyrDBQueryCommand::queryIntegerForKey(const std::string& key, int fallback) {
    return userDefaults().getInt(key, fallback);
}

bool CXyrDBQueryCommand::queryBoolForKey(const std::string& key, bool fallback) {
    return userDefaults().getBool(key, fallback);
}

float CXyrDBQueryCommand::queryFloatForKey(const std::string& key, float fallback) {
    return userDefaults().getFloat(key, fallback);
}

double CXyrDBQueryCommand::queryDoubleForKey(const std::string& key, double fallback) {
    return userDefaults().getDouble(key, fallback);
}

// The saves call the setter and nothing more; none of them asks for a flush or reports a result.
void CXyrDBSaveCommand::saveStringForKey(const std::string& key, const std::string& value) {
    userDefaults().setString(key, value);
}

void CXyrDBSaveCommand::saveIntegerForKey(const std::string& key, int value) {
    userDefaults().setInt(key, value);
}

void CXyrDBSaveCommand::saveBoolForKey(const std::string& key, bool value) {
    userDefaults().setBool(key, value);
}

void CXyrDBSaveCommand::saveFloatForKey(const std::string& key, float value) {
    userDefaults().setFloat(key, value);
}

void CXyrDBSaveCommand::saveDoubleForKey(const std::string& key, double value) {
    userDefaults().setDouble(key, value);
}

}  // namespace xyr::middleware
