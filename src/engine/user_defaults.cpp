/*
 * Keeps string values by key behind one mutex and saves them to a text file. Numbers and flags are
 * stored as text through setString and parsed again after find. open loads the file, flush writes
 * it whole when changed_ is set, and flushIfDue spaces out the attempts after a failure. load
 * relies on its caller to hold the mutex, which one thread cannot lock twice.
 */
#include "engine/user_defaults.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/clock.h"
#include "engine/files.h"

// The file is a header line, one key=value line an entry, and a last line by which a cut-off file is told from a
// whole one. '%', '=' and control characters are written as %XX.
namespace engine {
namespace {

constexpr std::string_view kFileName = "user-defaults.txt";
constexpr std::string_view kHeader = "mahjong user defaults 1\n";
constexpr std::string_view kFooter = "end\n";
constexpr double kSecondsBetweenAttempts = 5;
constexpr int kHexadecimal = 16;

using Values = std::map<std::string, std::string, std::less<>>;

bool isControl(unsigned char byte) {
    return byte < ' ';
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const unsigned char byte : text) {
        // The rest of the array is zero, so a plain byte is a string of one character. A NUL byte
        // has to become "%00", or += would drop it.
        char code[sizeof "%XX"] = {static_cast<char>(byte)};
        if (isControl(byte) || byte == '%' || byte == '=') std::snprintf(code, sizeof code, "%%%02X", byte);
        result += code;
    }
    return result;
}

template <class Number, class... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The whole text must be the number: "12a" fails, as does a value out of Number's range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Number>
Number numberOr(const std::optional<std::string>& text, Number fallback) {
    return text ? parseWhole<Number>(*text).value_or(fallback) : fallback;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isControl(text[i])) return std::nullopt;
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        const auto byte = parseWhole<unsigned char>(digits, kHexadecimal);
        // from_chars is content with a single digit, so a text that ends in "%4" is caught by the
        // length.
        if (!byte || digits.size() != 2) return std::nullopt;
        result += static_cast<char>(*byte);
        i += digits.size();
    }
    return result;
}

bool parseEntry(std::string_view line, Values& values) {
    // The first '=' is the separator, since escaped writes one inside a key as %3D.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const auto key = unescaped(line.substr(0, equals));
    const auto value = unescaped(line.substr(equals + 1));
    if (key && value) values[*key] = *value;
    return key && value;
}

/// Reads every sound line, and answers whether the file was whole.
bool parseStore(std::string_view text, Values& values) {
    bool whole = text.starts_with(kHeader);
    if (whole) text.remove_prefix(kHeader.size());
    while (text != kFooter) {
        const std::size_t end = text.find('\n');
        // A rest without a newline was cut off. It is not read, as half a value could pass for a
        // whole one.
        if (end == std::string_view::npos) return false;
        // &= does not short-circuit, so the lines after a bad one are read too.
        whole &= parseEntry(text.substr(0, end), values);
        text.remove_prefix(end + 1);
    }
    return whole;
}

std::string formatStore(const Values& values) {
    std::string text(kHeader);
    for (const auto& [key, value] : values) text += escaped(key) + '=' + escaped(value) + '\n';
    return text.append(kFooter);
}

}  // namespace

std::optional<std::string> UserDefaults::find(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    const auto entry = values_.find(key);
    return entry == values_.end() ? std::nullopt : std::optional(entry->second);
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(std::string(fallback));
}

int UserDefaults::getInt(std::string_view key, int fallback) const {
    return numberOr(find(key), fallback);
}

std::int64_t UserDefaults::getInt64(std::string_view key, std::int64_t fallback) const {
    return numberOr(find(key), fallback);
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    // A whole number other than 0 is true; a text such as "true" gives the fallback.
    return getInt(key, fallback) != 0;
}

float UserDefaults::getFloat(std::string_view key, float fallback) const {
    return numberOr(find(key), fallback);
}

double UserDefaults::getDouble(std::string_view key, double fallback) const {
    return numberOr(find(key), fallback);
}

bool UserDefaults::contains(std::string_view key) const {
    return find(key).has_value();
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    const std::lock_guard lock(mutex_);
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // `added` matters for a new key with an empty value, which equals the fresh entry.
    changed_ |= added || entry->second != value;
    entry->second = value;
}

void UserDefaults::setInt64(std::string_view key, std::int64_t value) {
    setString(key, std::to_string(value));
}

void UserDefaults::setDouble(std::string_view key, double value) {
    // Room for the 24 characters of the longest shortest-form double. to_chars writes no
    // terminator, so the view ends at the pointer it returns.
    char text[sizeof "-1.2345678901234567e-308"];
    setString(key, std::string_view(text, std::to_chars(std::begin(text), std::end(text), value).ptr));
}

void UserDefaults::remove(std::string_view key) {
    const std::lock_guard lock(mutex_);
    changed_ |= values_.erase(std::string(key)) > 0;
}

void UserDefaults::open(const std::string& folder) {
    const std::lock_guard lock(mutex_);
    // Changes not yet flushed go with the old values.
    values_.clear();
    changed_ = false;
    mayOverwrite_ = true;
    failedAt_.reset();
    problem_.reset();
    // Made absolute, so that a later change of the working directory does not move the file.
    path_ = folder.empty() ? std::string() : (std::filesystem::absolute(folder) / kFileName).string();
    if (!path_.empty()) load();
}

void UserDefaults::load() {
    std::error_code ignored;
    // Only a file known to be absent counts as a new store. If its status cannot be told, the read
    // is tried, and a failure there bars overwriting.
    if (std::filesystem::status(path_, ignored).type() == std::filesystem::file_type::not_found) return;
    const std::optional<std::string> contents = files::read(path_);
    if (contents && parseStore(*contents, values_)) return;
    mayOverwrite_ = contents && files::keepAside(path_, *contents).has_value();
    // Marks the salvaged values as changed, so that the next flush replaces the damaged file even
    // if nothing is set.
    changed_ = mayOverwrite_;
    problem_ = mayOverwrite_ ? StoreProblem::Damaged : StoreProblem::Unreadable;
}

bool UserDefaults::flush() {
    const std::lock_guard lock(mutex_);
    if (!changed_ || path_.empty()) return true;
    if (!mayOverwrite_) return false;
    // Written under the lock, so that no change slips in between the writing and the clearing of
    // changed_.
    if (files::writeAtomically(path_, formatStore(values_))) {
        changed_ = false;
        failedAt_.reset();
        return true;
    }
    // Reported once for a run of failures, which ends with the next successful save. changed_
    // stays set, so the values are tried again.
    if (!failedAt_) problem_ = StoreProblem::CannotSave;
    failedAt_ = Clock::monotonic();
    return false;
}

void UserDefaults::flushIfDue() {
    {
        // The lock ends with this block because flush takes it again. After a failure at 100.0,
        // calls before 105.0 do nothing.
        const std::lock_guard lock(mutex_);
        if (failedAt_ && Clock::monotonic() - *failedAt_ < kSecondsBetweenAttempts) return;
    }
    flush();
}

std::optional<StoreProblem> UserDefaults::takeProblem() {
    const std::lock_guard lock(mutex_);
    return std::exchange(problem_, std::nullopt);
}

UserDefaults& userDefaults() {
    static UserDefaults store;
    return store;
}

}  // namespace engine
