#pragma once

#include <utility>

#include "framework/runtime/completion.h"
#include "framework/runtime/parameters.h"

namespace Mahjong {

using Quillmere::Completion;

/// What travels with a request or a notification.
using Parameters = Quillmere::ParameterMap;

/// A parameter's key together with the type of its value, so that writer and reader cannot disagree:
///
///     Parameters parameters{key::kPlayerSeat(1), key::kTile(tile)};
///     int seat = key::kPlayerSeat.in(parameters);
template <class T>
class ParameterKey {
public:
    explicit constexpr ParameterKey(const char* text) : text_(text) {}

    constexpr const char* text() const { return text_; }

    Parameters::value_type operator()(T value) const { return {text_, std::move(value)}; }

    /// The stored value; 0, false or empty when the key is missing or holds another type.
    T in(const Parameters& parameters) const { return Quillmere::getValueInAnyCollection<T>(parameters, text_); }

private:
    const char* text_;
};

}  // namespace Mahjong
