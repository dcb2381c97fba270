#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class StoreProblem {
    /// The file was not whole. It has been kept aside and what could be read of it is in use.
    Damaged,
    /// The file is there but cannot be read. It is left alone, and nothing is saved over it.
    Unreadable,
    /// The folder is read-only or full. The values stay in memory and saving is tried again.
    CannotSave,
};

/// The key/value store. Any thread may use it; what a frame changed is saved at the end of that frame.
class UserDefaults {
public:
    /// A missing key, or a value that is not of the kind asked for, gives the fallback.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    bool contains(std::string_view key) const;

    /// The value may hold any bytes.
    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value) { setInt64(key, value); }
    void setInt64(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    void setFloat(std::string_view key, float value) { setDouble(key, value); }
    void setDouble(std::string_view key, double value);
    void remove(std::string_view key);

    /// Forgets every value and reads the store in `folder`. With an empty folder it lives in memory only.
    void open(const std::string& folder);
    /// Saves now if anything has changed. False when changes remain unsaved.
    bool flush();
    /// The director's call at the end of a frame: like `flush`, but it waits a while after a failure.
    void flushIfDue();

    /// A problem that the player has not been told of yet. Each is given once.
    std::optional<StoreProblem> takeProblem();

private:
    std::optional<std::string> find(std::string_view key) const;
    void load();

    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
    std::string path_;
    bool changed_ = false;
    bool mayOverwrite_ = true;
    std::optional<double> failedAt_;
    std::optional<StoreProblem> problem_;
};

UserDefaults& userDefaults();

}  // namespace engine
