#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <class T>
class Ref;
template <class T>
class Weak;

/// The base of everything that is reference-counted. Made with `make`, held by `Ref`, engine thread only.
class Object {
public:
    virtual ~Object() = default;

protected:
    Object() = default;
    /// A copy is an object of its own: it shares no references with its source.
    Object(const Object&) {}
    Object& operator=(const Object&) = delete;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() const { ++references_; }
    void release() const;
    std::shared_ptr<const bool> lifeSign() const;

    // Starts with the reference that `make` adopts, so a constructor may hand out `this`.
    mutable int references_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

/// An owning pointer to an `Object`. It converts from and to a plain pointer, which is the borrowing form.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.object_, other.counted_) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const& { return object_; }
    /// The pointer would outlive the only owner; write `.get()` where that is known not to matter.
    operator T*() const&& = delete;

    void reset() { *this = nullptr; }

    bool operator==(std::nullptr_t) const { return object_ == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object_ == other.get();
    }
    template <class U>
    bool operator==(U* other) const {
        return object_ == other;
    }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;
    template <class U, class... Arguments>
    friend Ref<U> make(Arguments&&... arguments);

    Ref(T* object, const Object* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->retain();
    }

    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    // Kept apart from `object_` so that a member can be a `Ref` to a class that is only declared.
    const Object* counted_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> made;
    made.object_ = new T(std::forward<Arguments>(arguments)...);
    made.counted_ = made.object_;
    return made;
}

/// The object as a `T`, or null when it is something else.
template <class T, class U>
Ref<T> refCast(const Ref<U>& object) {
    return dynamic_cast<T*>(object.get());
}

/// A pointer that does not own its object and turns null when the object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->lifeSign() : nullptr) {}
    template <class U>
    Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    Ref<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = {}; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Wraps a callback so that it does nothing once `owner` has gone, and holds `owner` while it runs.
template <class T, class Function>
auto whileAlive(T* owner, Function function) {
    return [weak = Weak<T>(owner), function = std::move(function)](auto&&... arguments) mutable {
        if (const Ref<T> held = weak.lock()) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// Holds an object until the frame ends, so that it can be let go from inside one of its own callbacks.
void keepUntilFrameEnd(Ref<Object> object);

/// Lets go of what `keepUntilFrameEnd` holds. The director calls it.
void drainReleasePool();

}  // namespace engine
