#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/texture.h"

namespace engine {

/// A named part of a texture. It stays usable after its sheet has gone.
class SpriteFrame : public Object {
public:
    SpriteFrame(std::string name, Ref<Texture> texture, Rect rect)
        : name_(std::move(name)), texture_(std::move(texture)), rect_(rect) {}

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    /// In design points from the texture's top-left corner.
    Rect rect() const { return rect_; }
    Size size() const { return rect_.size; }

private:
    std::string name_;
    Ref<Texture> texture_;
    Rect rect_;
};

/// A texture with its list of frames. The frames can be found by name for as long as anyone holds the sheet.
class Sheet : public Object {
public:
    using Frames = std::map<std::string, Ref<SpriteFrame>, std::less<>>;

    Sheet(Ref<Texture> texture, Frames frames) : texture_(std::move(texture)), frames_(std::move(frames)) {}

    Texture* texture() const { return texture_; }
    const Frames& frames() const { return frames_; }

private:
    Ref<Texture> texture_;
    Frames frames_;
};

/// Loads a sheet, or shares the one already loaded. A picture without a frame list gives a sheet without frames.
/// Null, and recorded, when the picture is missing.
Ref<Sheet> loadSheet(const std::string& imagePath, const std::string& frameListPath);

/// The picture and the frame list of a sheet that is not loaded yet.
struct SheetFiles {
    std::string imagePath;
    std::string frameListPath;
};
/// Decodes the sheets' pictures, all their pages, in the background, so that loading them later finds their pixels
/// ready. Earlier sheets come first, and those beyond the room for pictures that no texture holds are left out.
void decodeSheetsAhead(const std::vector<SheetFiles>& sheets);

/// The frame of that name in any loaded sheet. Null, and recorded as missing, when there is none.
Ref<SpriteFrame> frameNamed(std::string_view name);
/// The same for a frame that may well be absent: nothing is recorded.
Ref<SpriteFrame> findFrame(std::string_view name);
/// A frame of the whole texture; null for null.
Ref<SpriteFrame> wholeFrame(const Ref<Texture>& texture);

}  // namespace engine
