#pragma once

#include <string>

/// Typed access to the user defaults.
namespace xyr::middleware {

/// Each query answers the stored value, or `fallback` if there is none.
class CXyrDBQueryCommand {
public:
    static std::string queryStringForKey(const std::string& key, const std::string& fallback = {});
    static int queryIntegerForKey(const std::string& key, int fallback = 0);
    static bool queryBoolForKey(const std::string& key, bool fallback = false);
    static float queryFloatForKey(const std::string& key, float fallback = 0);
    static double queryDoubleForKey(const std::string& key, double fallback = 0);
};

class CXyrDBSaveCommand {
public:
    static void saveStringForKey(const std::string& key, const std::string& value);
    static void saveIntegerForKey(const std::string& key, int value);
    static void saveBoolForKey(const std::string& key, bool value);
    static void saveFloatForKey(const std::string& key, float value);
    static void saveDoubleForKey(const std::string& key, double value);
};

}  // namespace xyr::middleware
