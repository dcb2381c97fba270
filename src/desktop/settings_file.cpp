/*
 * Reads and writes the settings as JSON. Reading parses the text into a tree, flattens that to
 * dotted keys and checks the known keys against a table of rules, stopping at the first problem.
 * The error text decides the outcome: settings are returned when it is empty.
 */
#include "desktop/settings_file.h"

#include <filesystem>
#include <sstream>

// Silences a deprecation notice in boost's own JSON reader.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <boost/property_tree/json_parser.hpp>

#include "desktop/services/password_cipher.h"
#include "engine/files.h"
#include "kit/sockets/address.h"
#include "shell/settings.h"
#include "shell/web_address.h"

namespace desktop {
namespace {

using boost::property_tree::ptree;

// `expected` completes the sentence "<key> must be ...", which the player sees.
struct Rule {
    std::string_view key;
    bool (*accepts)(const std::string& value);
    std::string_view expected;
};

bool isNumericAddress(const std::string& value) {
    return xyr::net::isServerAddress(value, 1);
}
bool isPort(const std::string& value) {
    return shell::parsePort(value).has_value();
}
bool isWebAddress(const std::string& value) {
    return shell::isHttpAddress(value);
}
bool isCipherBlock(const std::string& value) {
    return value.size() == kCipherBlockSize;
}

// A key that is not listed here is accepted with any value.
constexpr Rule kRules[] = {
    {shell::settings::kPlatformAddress, isNumericAddress, "a numeric IPv4 address"},
    {shell::settings::kPlatformPort, isPort, "a port from 1 to 65535"},
    {shell::settings::kMiniGameAddress, isNumericAddress, "a numeric IPv4 address"},
    {shell::settings::kDefaultWebAddress, isWebAddress, "an http or https address"},
    {shell::settings::kGamePortalAddress, isWebAddress, "an http or https address"},
    {shell::settings::kPasswordCipherKey, isCipherBlock, "8 bytes long"},
    {kPasswordCipherIv, isCipherBlock, "8 bytes long"},
};

/// False when the tree holds a list, whose elements have no keys.
bool flatten(const ptree& tree, const std::string& prefix, Settings& settings) {
    for (const auto& [key, child] : tree) {
        // For {"platform": {"port": 1}} the inner call gets the prefix "platform." and stores
        // "platform.port". A member named "" is refused like a list element.
        if (key.empty() || !flatten(child, prefix + key + '.', settings)) return false;
        // An object has no data of its own and adds no entry. An empty text adds none either, so
        // it counts as not set.
        if (!child.data().empty()) settings[prefix + key] = child.data();
    }
    return true;
}

/// What is wrong with the text; empty when nothing is.
std::string parse(const std::string& text, Settings& settings) {
    ptree tree;
    try {
        std::istringstream stream(text);
        read_json(stream, tree);
    } catch (const boost::property_tree::json_parser_error& error) {
        return "line " + std::to_string(error.line()) + ": " + error.message();
    }
    // A document that is one bare value keeps it in the root's data, and is refused for that.
    if (!tree.data().empty() || !flatten(tree, "", settings)) return "expected a JSON object of texts and numbers";
    for (const Rule& rule : kRules) {
        const auto setting = settings.find(rule.key);
        // Every setting may be left out; a rule applies to one that is there.
        if (setting != settings.end() && !rule.accepts(setting->second)) {
            return setting->first + " must be " + std::string(rule.expected);
        }
    }
    return {};
}

std::string absolute(const std::string& path) {
    // The error code keeps a failure from throwing; the path then comes out empty.
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).string();
}

}  // namespace

std::optional<Settings> readSettingsFile(const std::string& path, std::string& error) {
    const std::optional<std::string> text = engine::files::read(absolute(path));
    Settings settings;
    // Assigned in both cases, so an old message from the caller does not survive a successful
    // read.
    error = text ? parse(*text, settings) : "cannot be read";
    return error.empty() ? std::optional(settings) : std::nullopt;
}

bool writeSettingsFile(const std::string& path, const Settings& settings) {
    ptree tree;
    // Pushed as a child, "platform.port" stays one name; put() would split it at the dot. Reading
    // gives the same key either way.
    for (const auto& [key, value] : settings) tree.push_back({key, ptree(value)});
    std::ostringstream stream;
    write_json(stream, tree);
    return engine::files::writeAtomically(absolute(path), stream.str());
}

}  // namespace desktop
