#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Quillmere {

/// The parameters of a request or a notification. A value is stored, and must be read, under its exact type.
using ParameterMap = std::map<std::string, std::any, std::less<>>;

/// The value if it is exactly a `T`, otherwise `T{}`.
template <class T>
T getValueOfAny(const std::any& value) {
    const T* held = std::any_cast<T>(&value);
    return held ? *held : T{};
}

/// The value under `key` if there is one and it is exactly a `T`, otherwise `T{}`.
template <class T>
T getValueInAnyCollection(const ParameterMap& parameters, std::string_view key) {
    const auto entry = parameters.find(key);
    return entry == parameters.end() ? T{} : getValueOfAny<T>(entry->second);
}

}  // namespace Quillmere
