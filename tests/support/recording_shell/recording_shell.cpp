/*
 * Installs itself as the shell for as long as it lives, records the calls made to it and answers
 * them as a test has arranged. A handler comes first, then the shell behind, if there is one. The
 * methods answer, remove and countCharacters all go through handle, so the latest setting for a
 * method replaces the one before.
 */
#include "support/recording_shell/recording_shell.h"

#include <algorithm>
#include <iterator>

#include "engine/utf8.h"
#include "shell/settings.h"

namespace support {

// An index out of range, or an argument that holds no text, gives an empty string instead of
// throwing.
std::string ShellCall::text(std::size_t index) const {
    if (index >= arguments.size()) return {};
    if (const auto* bytes = std::get_if<shell::Bytes>(&arguments[index])) return bytes->data;
    const auto* string = std::get_if<std::string>(&arguments[index]);
    return string ? *string : std::string();
}

// With no shell behind it, the two conversions simply hand back their argument.
RecordingShell::RecordingShell() {
    for (const char* conversion : {"convertStringFromGB2312ToUTF8", "convertStringFromUTF8ToGB2312"}) {
        handle(conversion, [](const shell::Arguments& arguments) { return arguments.front(); });
    }
    shell::install(this);
}

RecordingShell::RecordingShell(shell::IShell& behind) : behind_(&behind) {
    shell::install(this);
}

// Puts back the shell that was wrapped, so nested recorders must be destroyed in the reverse order
// of their making.
RecordingShell::~RecordingShell() {
    shell::install(behind_);
}

void RecordingShell::answer(const std::string& method, shell::Value result) {
    handle(method, [result = std::move(result)](const shell::Arguments&) { return result; });
}

void RecordingShell::handle(const std::string& method, Handler handler) {
    handlers_[method] = std::move(handler);
}

// This handler still counts as found, so call returns its nullopt at once and does not turn to the
// shell behind.
void RecordingShell::remove(const std::string& method) {
    handle(method, [](const shell::Arguments&) { return std::nullopt; });
}

void RecordingShell::set(std::string_view setting, std::string value) {
    settings_[std::string(setting)] = std::move(value);
}

// Works in code points, not bytes: a character of three UTF-8 bytes counts as 1, and cutting at an
// index cannot split it.
void RecordingShell::countCharacters() {
    handle("retStringToLength", [](const shell::Arguments& arguments) {
        return static_cast<int>(engine::decodeUtf8(std::get<shell::Bytes>(arguments[0]).data).size());
    });
    handle("substringToIndex", [](const shell::Arguments& arguments) {
        const std::u32string text = engine::decodeUtf8(std::get<shell::Bytes>(arguments[0]).data);
        return shell::Bytes{engine::encodeUtf8(text.substr(0, std::get<int>(arguments[1])))};
    });
}

std::vector<ShellCall> RecordingShell::callsOf(std::string_view method) const {
    std::vector<ShellCall> found;
    std::ranges::copy_if(calls_, std::back_inserter(found),
                         [method](const ShellCall& made) { return made.method.name == method; });
    return found;
}

ShellCall RecordingShell::last(std::string_view method) const {
    const std::vector<ShellCall> found = callsOf(method);
    return found.empty() ? ShellCall() : found.back();
}

std::optional<shell::Value> RecordingShell::call(const shell::Method& method, const shell::Arguments& arguments) {
    // Without a shell behind, reads of settings are answered here and left out of the record; with
    // one, they are treated like other calls and settings_ is not consulted.
    if (method.name == shell::kGetSettingMethod && !behind_) return settings_[std::get<std::string>(arguments.front())];

    // Recorded before it is answered, so calls that a handler makes in turn come after this one.
    calls_.push_back({method, arguments});
    if (const auto handler = handlers_.find(method.name); handler != handlers_.end()) return handler->second(arguments);
    if (behind_) return behind_->call(method, arguments);
    // In JNI notation a signature ending in ")V" returns nothing, so an empty value is a full
    // answer; other methods get nullopt.
    if (method.signature.ends_with(")V")) return shell::Value();
    return std::nullopt;
}

}  // namespace support
