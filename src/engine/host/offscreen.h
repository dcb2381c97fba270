#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/geometry.h"

namespace engine {

/// Draws the stage into memory with the software renderer; needs no display.
class Offscreen {
public:
    /// The stage is scaled to fit and letterboxed.
    explicit Offscreen(Size pixels = kDesignSize);
    ~Offscreen();

    void draw();

    /// What was last drawn, as 0x??RRGGBB, row by row from the top.
    std::span<const std::uint32_t> pixels() const;
    /// The design point at a pixel, counted from the top left.
    Point toDesign(Point pixel) const;
    /// The colour last drawn at a design point.
    Color colorAt(Point point) const;
    [[nodiscard]] bool savePng(const std::string& path) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
