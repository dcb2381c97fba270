#pragma once

#include <memory>
#include <utility>

#include "engine/ref.h"

/// Bridges between the engine's reference counting and shared pointers.
namespace Quillmere {

/// An engine object that holds a shared pointer.
template <class T>
class RefObject : public engine::Object {
public:
    explicit RefObject(std::shared_ptr<T> held) : held_(std::move(held)) {}

    const std::shared_ptr<T>& held() const { return held_; }

private:
    std::shared_ptr<T> held_;
};

template <class T>
engine::Ref<engine::Object> refObjectFromSharedPtr(const std::shared_ptr<T>& pointer) {
    return engine::make<RefObject<T>>(pointer);
}

/// Empty unless the object is a `RefObject<T>`.
template <class T>
std::shared_ptr<T> realRefObject(const engine::Object* object) {
    const auto* wrapper = dynamic_cast<const RefObject<T>*>(object);
    return wrapper ? wrapper->held() : nullptr;
}

/// A shared pointer that holds one engine reference to the object.
template <class T>
std::shared_ptr<T> makeSharedFromEngineObject(T* object) {
    return {std::make_shared<engine::Ref<T>>(object), object};
}

}  // namespace Quillmere
