#include "engine/sprite_frame.h"

#include <libxml/parser.h>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/missing.h"

namespace engine {
namespace {

/// By the full path of the picture.
std::map<std::string, Weak<Sheet>>& loadedSheets() {
    static std::map<std::string, Weak<Sheet>> sheets;
    return sheets;
}

std::string_view textOf(const xmlNode* element) {
    const xmlNode* text = element ? element->children : nullptr;
    return text && xmlNodeIsText(text) ? reinterpret_cast<const char*>(text->content) : "";
}

/// A property list's dictionary is a run of key and value elements by turns.
std::map<std::string_view, xmlNode*> entriesOf(xmlNode* dictionary) {
    std::map<std::string_view, xmlNode*> entries;
    for (xmlNode* key = xmlFirstElementChild(dictionary); key;) {
        xmlNode* value = xmlNextElementSibling(key);
        entries.emplace(textOf(key), value);
        key = xmlNextElementSibling(value);
    }
    return entries;
}

/// A frame is on the sheet's own picture unless it names another page, a file beside the frame list.
Sheet::Frames readFrames(const std::string& frameListPath, const Ref<Texture>& firstPage) {
    const std::optional<std::string> text = files::read(frameListPath);
    if (!text) return {};
    const Handle<xmlDoc, xmlFreeDoc> document{xmlReadMemory(text->data(), static_cast<int>(text->size()), nullptr,
                                                            "UTF-8",
                                                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)};
    if (!document) recordMissing(Missing::Texture, frameListPath);
    const std::string folder = frameListPath.substr(0, frameListPath.rfind('/') + 1);
    Sheet::Frames frames;
    xmlNode* top = xmlFirstElementChild(xmlDocGetRootElement(document.get()));
    for (const auto& [name, description] : entriesOf(entriesOf(top)["frames"])) {
        auto entries = entriesOf(description);
        const std::string page(textOf(entries["page"]));
        const Ref<Texture> texture = page.empty() ? firstPage : loadTexture(folder + page);
        if (!texture) continue;
        const Rect pixels = parseRect(textOf(entries["frame"]));
        const Rect points{pixels.origin / kPixelsPerPoint, pixels.size * (1 / kPixelsPerPoint)};
        frames.emplace(name, make<SpriteFrame>(std::string(name), texture, points));
    }
    return frames;
}

}  // namespace

Ref<Sheet> loadSheet(const std::string& imagePath, const std::string& frameListPath) {
    Weak<Sheet>& loaded = loadedSheets()[files::fullPath(imagePath)];
    if (loaded) return loaded.lock();
    const Ref<Texture> texture = loadTexture(imagePath);
    if (!texture) return nullptr;
    const auto sheet = make<Sheet>(texture, readFrames(frameListPath, texture));
    loaded = sheet;
    return sheet;
}

Ref<SpriteFrame> findFrame(std::string_view name) {
    for (const auto& [path, sheet] : loadedSheets()) {
        if (!sheet) continue;
        const auto frame = sheet->frames().find(name);
        if (frame != sheet->frames().end()) return frame->second;
    }
    return nullptr;
}

Ref<SpriteFrame> frameNamed(std::string_view name) {
    Ref<SpriteFrame> frame = findFrame(name);
    if (!frame) recordMissing(Missing::Frame, name);
    return frame;
}

Ref<SpriteFrame> wholeFrame(const Ref<Texture>& texture) {
    if (!texture) return nullptr;
    return make<SpriteFrame>("", texture, Rect{{}, texture->size()});
}

}  // namespace engine
