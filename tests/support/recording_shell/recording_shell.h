#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"

namespace support {

/// One call that reached the shell.
struct ShellCall {
    shell::Method method;
    shell::Arguments arguments;

    /// A string or byte-array argument as text; empty for any other.
    std::string text(std::size_t index) const;
};

/// The tests' shell, installed for as long as it lives. It records every call. Void methods exist; a method with a
/// result exists once it is given an answer. Text conversions pass their bytes through until told otherwise.
class RecordingShell : public shell::IShell {
public:
    using Handler = std::function<std::optional<shell::Value>(const shell::Arguments&)>;

    RecordingShell();
    /// Stands in front of another shell, which gets every call that has no answer here and is installed again after.
    explicit RecordingShell(shell::IShell& behind);
    ~RecordingShell() override;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    void answer(const std::string& method, shell::Value result);
    void handle(const std::string& method, Handler handler);
    void remove(const std::string& method);
    void set(std::string_view setting, std::string value);
    /// Measures and cuts texts as the desktop does: a character is one unit of length.
    void countCharacters();

    const std::vector<ShellCall>& calls() const { return calls_; }
    std::vector<ShellCall> callsOf(std::string_view method) const;
    std::size_t count(std::string_view method) const { return callsOf(method).size(); }
    /// The latest call of the method; one without a name or arguments if there was none.
    ShellCall last(std::string_view method) const;
    void forgetCalls() { calls_.clear(); }

    std::optional<shell::Value> call(const shell::Method& method, const shell::Arguments& arguments) override;

private:
    shell::IShell* behind_ = nullptr;
    std::vector<ShellCall> calls_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, std::string> settings_;
};

}  // namespace support
