#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

/// Draws the stage into memory with the software renderer; needs no display.
class Offscreen {
public:
    /// `scale` pixels to a design point.
    explicit Offscreen(float scale = 1);
    ~Offscreen();

    void draw();

    /// The colour last drawn at a design point.
    Color colorAt(Point point) const;
    [[nodiscard]] bool savePng(const std::string& path) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
