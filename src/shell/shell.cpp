/*
 * Passes the game's calls to the installed host, building each JNI signature from the kinds of the
 * values. Until a host is installed, every call answers nothing.
 */
#include "shell/shell.h"

#include <array>
#include <atomic>

namespace shell {
namespace {

// Indexed by the variant's index, so the order must match the alternatives of Value.
constexpr std::array<std::string_view, std::variant_size_v<Value>> kTypeCodes = {
    "V", "I", "J", "F", "D", "Ljava/lang/String;", "[B"};

std::atomic<IShell*> installedShell = nullptr;

std::string signatureOf(const Arguments& arguments, const Value& resultKind) {
    std::string signature = "(";
    for (const Value& argument : arguments) signature += kTypeCodes[argument.index()];
    signature += ')';
    signature += kTypeCodes[resultKind.index()];
    return signature;
}

}  // namespace

void install(IShell* host) {
    installedShell = host;
}

std::optional<Value> invoke(std::string_view className, std::string_view name, const Arguments& arguments,
                            const Value& resultKind) {
    // Read once, so that the check and the call use the same pointer.
    IShell* host = installedShell;
    if (!host) return std::nullopt;

    const Method method{std::string(className), std::string(name), signatureOf(arguments, resultKind)};
    std::optional<Value> result = host->call(method, arguments);
    // callOn relies on this check: its std::get would throw on another kind.
    if (!result || result->index() != resultKind.index()) return std::nullopt;
    return result;
}

}  // namespace shell
