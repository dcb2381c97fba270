#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Bitmap;

/// Every picture and every rasterised text has this many pixels to a design point.
inline constexpr float kPixelsPerPoint = 2;

/// A picture whose size is known at once and whose pixels are made when it is first drawn.
class Texture : public Object {
public:
    ~Texture() override;

    /// In design points.
    Size size() const { return size_; }
    const Bitmap& pixels() const;
    /// It is about to be drawn: where pixels can be made in the background, they are made now.
    virtual void decodeSoon() const {}
    /// It is drawn in this frame: where pixels can be made in the background, they are made at once, as pixels that
    /// are drawn, which take no room from those decoded ahead.
    virtual void decodeForThisFrame() const {}
    /// Whether `pixels` can answer without decoding a file or waiting for one.
    bool hasPixelsAtHand() const { return pixels_ || makesPixelsAtOnce(); }

    /// How many textures exist, for telling whether a screen leaks them.
    static int liveCount() { return liveCount_; }

protected:
    explicit Texture(Size size);

private:
    virtual bool makesPixelsAtOnce() const { return true; }
    /// Called once, when the pixels are first needed. Never null.
    virtual std::shared_ptr<const Bitmap> makePixels() const = 0;

    static inline int liveCount_ = 0;

    Size size_;
    mutable std::shared_ptr<const Bitmap> pixels_;
};

/// The texture of a PNG file, shared for as long as anyone holds it. Null, and recorded, when there is none.
Ref<Texture> loadTexture(const std::string& path);

/// Decodes PNG files in the background, in that order, ahead of their drawing, as far as the room for pictures that
/// no texture has drawn allows. Missing files are passed over.
void decodeAhead(const std::vector<std::string>& paths);

/// The texture of a picture file's contents (PNG or JPEG) that came from outside. Null when it is not one.
Ref<Texture> decodeTexture(const std::string& fileContents);

}  // namespace engine
