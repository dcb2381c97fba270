#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace shell {

/// The class that holds nearly all of the shell's methods.
inline constexpr std::string_view kGlobalMethodClass = "com/veloran/mahjong/common/setting/VLGlobalMethod";

/// A Java byte array, as opposed to a Java string. It travels whole, zero bytes included.
struct Bytes {
    std::string data;
    bool operator==(const Bytes&) const = default;

    /// The bytes up to the first zero byte, as a caller that reads the array as a C string takes them.
    std::string upToZero() const { return data.substr(0, data.find('\0')); }
};

/// An argument or a result. In JNI terms: V (results only), I, J, F, D, Ljava/lang/String; and [B.
using Value = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, std::string, Bytes>;
using Arguments = std::vector<Value>;

/// A static method of the shell.
struct Method {
    std::string className;
    std::string name;
    std::string signature;  ///< In JNI notation, such as "([BI)V".
};

/// The one seam to whatever hosts the game.
class IShell {
public:
    virtual ~IShell() = default;

    /// Answers the method's result (`std::monostate` for a void method), or nothing if there is no such method.
    virtual std::optional<Value> call(const Method& method, const Arguments& arguments) = 0;
};

/// Makes `host` the shell that receives all calls. The caller keeps it alive, and installs null before it goes.
void install(IShell* host);

/// Calls the installed shell with the signature that the arguments and `resultKind` spell. Answers nothing if there
/// is no shell, no such method or a result of another kind.
std::optional<Value> invoke(std::string_view className, std::string_view name, const Arguments& arguments,
                            const Value& resultKind);

/// Calls a method of any class. A void method answers whether it exists, any other an optional result.
template <class Result = void, class... Args>
auto callOn(std::string_view className, std::string_view name, Args&&... args) {
    const Arguments arguments{Value(std::forward<Args>(args))...};
    if constexpr (std::is_void_v<Result>) {
        return invoke(className, name, arguments, Value()).has_value();
    } else {
        const std::optional<Value> result = invoke(className, name, arguments, Result());
        return result ? std::optional<Result>(std::get<Result>(*result)) : std::nullopt;
    }
}

/// Calls a method of the global class: `call<int>("retStringToLength", Bytes{text})` has the signature "([B)I".
template <class Result = void, class... Args>
auto call(std::string_view name, Args&&... args) {
    return callOn<Result>(kGlobalMethodClass, name, std::forward<Args>(args)...);
}

}  // namespace shell
