#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "framework/runtime/ref_object.h"

namespace Quillmere {

/// The base of every class that configuration can name: layers, stages, mission conditions.
class DynamicObject {
public:
    virtual ~DynamicObject() = default;

    /// The name under which the object's class is registered; empty if it is not.
    std::string_view get_classname() const;
};

/// One entry of the class registry. Define it with `REGISTER_CLASS`.
class dynamic_class_table {
public:
    using Create = std::shared_ptr<DynamicObject> (*)();

    dynamic_class_table(std::string_view name, const std::type_info& type, Create create);
    dynamic_class_table(const dynamic_class_table&) = delete;
    dynamic_class_table& operator=(const dynamic_class_table&) = delete;

    std::string_view name() const { return name_; }
    const std::type_info& type() const { return type_; }
    const dynamic_class_table* next() const { return next_; }
    std::shared_ptr<DynamicObject> instance_create() const { return create_(); }

private:
    std::string_view name_;
    const std::type_info& type_;
    Create create_;
    const dynamic_class_table* next_;
};

/// Null if no class has that name.
const dynamic_class_table* dynamic_class_query(std::string_view name);

/// A new, default-constructed object; null if no class has that name or the class is not a `T`.
template <class T = DynamicObject>
std::shared_ptr<T> dynamic_class_create(std::string_view name) {
    const dynamic_class_table* entry = dynamic_class_query(name);
    return entry ? std::dynamic_pointer_cast<T>(entry->instance_create()) : nullptr;
}

template <std::derived_from<DynamicObject> T>
std::shared_ptr<DynamicObject> reflection_createinstance() {
    if constexpr (std::derived_from<T, engine::Object>) {
        return makeSharedFromEngineObject(engine::make<T>().get());
    } else {
        return std::make_shared<T>();
    }
}

}  // namespace Quillmere

/// Registers a class under its own name. It stands in the class's source file, inside its namespace.
#define REGISTER_CLASS(Class) REGISTER_CLASS_AS(Class, #Class)

/// Registers a class under another name. A nested class needs an alias first.
#define REGISTER_CLASS_AS(Class, name)                                    \
    static const ::Quillmere::dynamic_class_table kRegistrationOf##Class( \
        name, typeid(Class), ::Quillmere::reflection_createinstance<Class>)
