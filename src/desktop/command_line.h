#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// The options of a command line: "--name VALUE", "--name=VALUE", or "--name" alone.
class CommandLine {
public:
    using Names = std::set<std::string_view>;

    /// `arguments` leaves out the program's name. Anything that is in neither set of names is an error.
    CommandLine(const std::vector<std::string>& arguments, const Names& withValue, const Names& flags);

    /// One line on the first thing that was wrong; empty when nothing was.
    const std::string& error() const { return error_; }

    bool has(std::string_view name) const { return values_.contains(name); }
    std::string text(std::string_view name) const;
    /// A whole number that is not negative. A value that is none sets the error.
    int number(std::string_view name, int fallback);

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::string error_;
};

}  // namespace desktop
