#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/geometry.h"
#include "framework/config/text_parsing.h"

namespace Quillmere {

/// A read-only tree of texts, as read from JSON. Copies are cheap and share their children.
///
/// A path joins keys with '.'; the empty path names the tree itself. A read gives its fallback when the key is missing
/// or its text does not translate.
///
///     const float fade = tree.get("timing.fade", 0.5f);
///     for (const ConfigTree& entry : tree.child("dialogs")) use(entry.key(), entry.value());
class ConfigTree {
public:
    ConfigTree() = default;
    ConfigTree(std::string key, std::string value, std::vector<ConfigTree> children);

    /// Nothing if the text is not JSON.
    static std::optional<ConfigTree> fromJson(const std::string& json);

    /// The key under which the parent holds this tree; empty for an element of an array.
    const std::string& key() const { return key_; }
    /// The text of a string, number or flag; empty for an object or an array.
    const std::string& value() const { return value_; }

    /// The children in the order of the file.
    std::span<const ConfigTree> children() const { return children_ ? *children_ : std::span<const ConfigTree>(); }
    auto begin() const { return children().begin(); }
    auto end() const { return children().end(); }
    std::size_t size() const { return children().size(); }
    bool empty() const { return children().empty(); }

    bool has(std::string_view path) const { return locate(path) != nullptr; }
    /// The empty tree if there is none.
    const ConfigTree& child(std::string_view path) const;
    /// The child at an index; the empty tree if there is none.
    const ConfigTree& at(std::size_t index) const;

    /// `T` is `std::string`, `bool` or a number.
    template <class T>
    std::optional<T> find(std::string_view path) const {
        const ConfigTree* tree = locate(path);
        if (!tree) return std::nullopt;
        if constexpr (std::is_same_v<T, std::string>) {
            return tree->value_;
        } else if constexpr (std::is_same_v<T, bool>) {
            return tree->flag();
        } else {
            return parseNumber<T>(tree->value_);
        }
    }

    template <class T>
    T get(std::string_view path, T fallback) const {
        return find<T>(path).value_or(fallback);
    }
    std::string get(std::string_view path, const char* fallback) const { return text(path, fallback); }
    std::string text(std::string_view path, std::string_view fallback = {}) const;

    /// This tree's own value, as for an element of an array of numbers.
    template <class T>
    T as(T fallback = {}) const {
        return get<T>({}, fallback);
    }

    // "{x, y}", "{width, height}", "{{x, y}, {width, height}}", "{r, g, b}" and "{r, g, b, a}". The fallback stands
    // for a missing or empty text; a malformed one reads as zeros.
    engine::Point point(std::string_view path, engine::Point fallback = {}) const;
    std::vector<engine::Point> points(std::string_view listPath) const;
    engine::Size size(std::string_view path, engine::Size fallback = {}) const;
    engine::Rect rect(std::string_view path, engine::Rect fallback = {}) const;
    engine::Color color(std::string_view path, engine::Color fallback) const;
    engine::Color4 color4B(std::string_view path, engine::Color4 fallback) const;

private:
    const ConfigTree* locate(std::string_view path) const;
    std::optional<bool> flag() const;

    std::string key_;
    std::string value_;
    std::shared_ptr<const std::vector<ConfigTree>> children_;
};

/// The tree that stands for everything missing.
const ConfigTree& emptyPtree();

}  // namespace Quillmere
