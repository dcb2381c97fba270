/*
 * Sorts the arguments into a map of names and values in one pass that stops at the first error.
 * Reading a number later can still set that error, so it has to be checked again afterwards.
 */
#include "desktop/command_line.h"

#include "framework/config/text_parsing.h"

namespace desktop {

CommandLine::CommandLine(const std::vector<std::string>& arguments, const Names& withValue, const Names& flags) {
    for (auto next = arguments.begin(); next != arguments.end() && error_.empty();) {
        const std::string& argument = *next++;
        const std::string name = argument.substr(0, argument.find('='));
        // Makes the entry before any check, which is how a flag, with its empty value, is found by
        // has().
        std::string& value = values_[name];
        if (flags.contains(argument)) continue;
        if (!withValue.contains(name)) {
            error_ = "unknown option '" + argument + "'";
            continue;
        }
        // For "--data-dir=/tmp/a" the name has 10 characters, so the value starts at 11; without
        // '=' the next argument is used up.
        value = name != argument ? argument.substr(name.size() + 1) : next != arguments.end() ? *next++ : "";
        if (value.empty()) error_ = name + " needs a value";
    }
}

std::string CommandLine::text(std::string_view name) const {
    const auto value = values_.find(name);
    return value == values_.end() ? std::string() : value->second;
}

int CommandLine::number(std::string_view name, int fallback) {
    if (!has(name)) return fallback;
    const std::optional<int> number = Quillmere::parseNumber<int>(text(name));
    if (number && *number >= 0) return *number;
    if (error_.empty()) error_ = std::string(name) + " needs a whole number";
    return fallback;
}

}  // namespace desktop
