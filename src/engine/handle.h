#pragma once

#include <memory>

namespace engine {

template <auto Destroy>
struct DestroyWith {
    template <class T>
    void operator()(T* handle) const {
        Destroy(handle);
    }
};

/// Owns a C library's handle: `Handle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Destroy>
using Handle = std::unique_ptr<T, DestroyWith<Destroy>>;

}  // namespace engine
