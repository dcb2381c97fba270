// Keeps boost's property tree, which is slow to compile, out of the rest of the framework.

// The JSON reader of boost 1.74 uses a deprecated header of its own, and would say so on every build.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS

#include <sstream>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "framework/config/config_tree.h"

namespace Quillmere {
namespace {

ConfigTree convert(const std::string& key, const boost::property_tree::ptree& tree) {
    std::vector<ConfigTree> children;
    children.reserve(tree.size());
    for (const auto& [childKey, child] : tree) children.push_back(convert(childKey, child));
    return {key, tree.data(), std::move(children)};
}

}  // namespace

std::optional<ConfigTree> ConfigTree::fromJson(const std::string& json) {
    std::istringstream stream(json);
    boost::property_tree::ptree tree;
    try {
        boost::property_tree::read_json(stream, tree);
    } catch (const boost::property_tree::json_parser_error&) {
        return std::nullopt;
    }
    return convert({}, tree);
}

}  // namespace Quillmere
