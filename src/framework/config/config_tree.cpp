/*
 * Resolves dotted paths through a tree of texts and turns the text found into typed values.
 * Lookups by path go through locate, which gives null for a missing key; the public reads turn
 * that null into the empty tree or the caller's fallback. The geometry and colour reads rely on
 * the empty tree having an empty value, which selects the fallback.
 */
#include "framework/config/config_tree.h"

#include <algorithm>
#include <utility>

#include "framework/config/value_strings.h"

namespace Quillmere {
namespace {

template <class T>
T parsedOr(const std::string& text, T (*parse)(std::string_view), T fallback) {
    return text.empty() ? fallback : parse(text);
}

}  // namespace

ConfigTree::ConfigTree(std::string key, std::string value, std::vector<ConfigTree> children)
    : key_(std::move(key)), value_(std::move(value)) {
    // A leaf keeps a null pointer, which children() turns into an empty span.
    if (!children.empty()) children_ = std::make_shared<const std::vector<ConfigTree>>(std::move(children));
}

const ConfigTree& ConfigTree::child(std::string_view path) const {
    const ConfigTree* tree = locate(path);
    return tree ? *tree : emptyPtree();
}

const ConfigTree& ConfigTree::at(std::size_t index) const {
    return index < size() ? children()[index] : emptyPtree();
}

std::string ConfigTree::text(std::string_view path, std::string_view fallback) const {
    const ConfigTree* tree = locate(path);
    return tree ? tree->value_ : std::string(fallback);
}

engine::Point ConfigTree::point(std::string_view path, engine::Point fallback) const {
    return parsedOr(child(path).value_, pointFromString, fallback);
}

std::vector<engine::Point> ConfigTree::points(std::string_view listPath) const {
    std::vector<engine::Point> list;
    // The empty path reads the entry itself. An entry without text still adds a default point, so
    // indices match the file.
    for (const ConfigTree& entry : child(listPath)) list.push_back(entry.point({}));
    return list;
}

engine::Size ConfigTree::size(std::string_view path, engine::Size fallback) const {
    return parsedOr(child(path).value_, sizeFromString, fallback);
}

engine::Rect ConfigTree::rect(std::string_view path, engine::Rect fallback) const {
    return parsedOr(child(path).value_, rectFromString, fallback);
}

engine::Color ConfigTree::color(std::string_view path, engine::Color fallback) const {
    return parsedOr(child(path).value_, colorFromString, fallback);
}

engine::Color4 ConfigTree::color4B(std::string_view path, engine::Color4 fallback) const {
    return parsedOr(child(path).value_, color4BFromString, fallback);
}

// For "timing.fade" the dot is at 6: the child "timing" is found and then asked for "fade". The
// first of several equal keys wins, and a key that itself holds a dot cannot be reached.
const ConfigTree* ConfigTree::locate(std::string_view path) const {
    if (path.empty()) return this;
    const std::size_t dot = path.find('.');
    const auto found = std::ranges::find(children(), path.substr(0, dot), &ConfigTree::key_);
    if (found == end()) return nullptr;
    return dot == std::string_view::npos ? &*found : found->locate(path.substr(dot + 1));
}

// Case counts: "True" matches nothing, so get returns its fallback.
std::optional<bool> ConfigTree::flag() const {
    const std::string_view word = trimmed(value_);
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

const ConfigTree& emptyPtree() {
    static const ConfigTree empty;
    return empty;
}

}  // namespace Quillmere
