/*
 * Links the registry entries into a list as they are constructed and searches it by name or type.
 */
#include "framework/runtime/class_registry.h"

#include <utility>

namespace Quillmere {
namespace {

// Entries add themselves before `main`, in no fixed order, so the head must need no constructor.
constinit const dynamic_class_table* g_classheader = nullptr;

const dynamic_class_table* findEntry(auto matches) {
    const dynamic_class_table* entry = g_classheader;
    while (entry && !matches(*entry)) entry = entry->next();
    return entry;
}

}  // namespace

std::string_view DynamicObject::get_classname() const {
    // The exact dynamic type must match, so an unregistered subclass of a registered class yields
    // an empty name.
    const auto* entry = findEntry([this](const dynamic_class_table& other) { return other.type() == typeid(*this); });
    return entry ? entry->name() : std::string_view();
}

// The new entry becomes the head, so of two with the same name the later constructed is found. The
// characters of the name are not copied and must outlive the entry.
dynamic_class_table::dynamic_class_table(std::string_view name, const std::type_info& type, Create create)
    : name_(name), type_(type), create_(create), next_(std::exchange(g_classheader, this)) {}

const dynamic_class_table* dynamic_class_query(std::string_view name) {
    return findEntry([name](const dynamic_class_table& entry) { return entry.name() == name; });
}

}  // namespace Quillmere
