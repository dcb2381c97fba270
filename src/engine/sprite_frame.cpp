/*
 * Loads sprite sheets: a picture plus an XML property list that says where each named frame lies.
 * loadSheet turns the list into SpriteFrame objects and enters the sheet in a registry of weak
 * references, which findFrame searches. decodeSheetsAhead reads the same lists earlier, only to
 * learn which picture files they name. String views taken from a list point into its parsed
 * document and must not outlive it, so names that are kept are copied into a std::string.
 */
#include "engine/sprite_frame.h"

#include <algorithm>
#include <iterator>

#include <libxml/parser.h>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/missing.h"

namespace engine {
namespace {

/// By the full path of the picture.
std::map<std::string, Weak<Sheet>>& loadedSheets() {
    // Weak references let a sheet go with its last holder. The emptied entry stays, and loadSheet
    // fills it again.
    static std::map<std::string, Weak<Sheet>> sheets;
    return sheets;
}

std::string_view textOf(const xmlNode* element) {
    // Only a first child that is text counts; a null, empty or nested element reads as an empty
    // string.
    const xmlNode* text = element ? element->children : nullptr;
    return text && xmlNodeIsText(text) ? reinterpret_cast<const char*>(text->content) : "";
}

/// A property list's dictionary is a run of key and value elements by turns.
std::map<std::string_view, xmlNode*> entriesOf(xmlNode* dictionary) {
    std::map<std::string_view, xmlNode*> entries;
    // A last key without a value is entered with null, and the walk then ends, because libxml
    // gives null as the sibling of null. Of two equal keys the first stays.
    for (xmlNode* key = xmlFirstElementChild(dictionary); key;) {
        xmlNode* value = xmlNextElementSibling(key);
        entries.emplace(textOf(key), value);
        key = xmlNextElementSibling(value);
    }
    return entries;
}

using Document = Handle<xmlDoc, xmlFreeDoc>;

/// Nothing when there is no such file; null when it does not parse.
std::optional<Document> readFrameList(const std::string& frameListPath) {
    const std::optional<std::string> text = files::read(frameListPath);
    if (!text) return std::nullopt;
    return Document{xmlReadMemory(text->data(), static_cast<int>(text->size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)};
}

/// Each frame's name and its description.
std::map<std::string_view, xmlNode*> framesOf(const Document& document) {
    // libxml and entriesOf both pass null along, so a document that did not parse, or one without
    // "frames", ends as an empty map.
    xmlNode* top = xmlFirstElementChild(xmlDocGetRootElement(document.get()));
    return entriesOf(entriesOf(top)["frames"]);
}

std::string folderOf(const std::string& path) {
    // Keeps the slash: "a/b.plist" gives "a/". Without a slash, npos + 1 wraps to 0 and the folder
    // is empty.
    return path.substr(0, path.rfind('/') + 1);
}

/// A frame is on the sheet's own picture unless it names another page, a file beside the frame list.
Sheet::Frames readFrames(const std::string& frameListPath, const Ref<Texture>& firstPage) {
    const std::optional<Document> document = readFrameList(frameListPath);
    if (!document) return {};
    if (!*document) recordMissing(Missing::Texture, frameListPath);
    const std::string folder = folderOf(frameListPath);
    Sheet::Frames frames;
    for (const auto& [name, description] : framesOf(*document)) {
        auto entries = entriesOf(description);
        const std::string page(textOf(entries["page"]));
        const Ref<Texture> texture = page.empty() ? firstPage : loadTexture(folder + page);
        if (!texture) continue;
        const Rect pixels = parseRect(textOf(entries["frame"]));
        // The list counts in pixels: at 2 pixels a point, a frame 64 wide becomes 32 points.
        const Rect points{pixels.origin / kPixelsPerPoint, pixels.size * (1 / kPixelsPerPoint)};
        frames.emplace(name, make<SpriteFrame>(std::string(name), texture, points));
    }
    return frames;
}

/// The picture files of a sheet, its own first. Each frame list is read once.
const std::vector<std::string>& picturesOf(const SheetFiles& sheet) {
    static std::map<std::string, std::vector<std::string>> known;
    // The entry is made before the reading, so a list that is absent or broken is not read again
    // either.
    const auto [entry, isNew] = known.try_emplace(sheet.imagePath + '\n' + sheet.frameListPath);
    std::vector<std::string>& pictures = entry->second;
    if (!isNew) return pictures;
    pictures.push_back(sheet.imagePath);
    const std::optional<Document> document = readFrameList(sheet.frameListPath);
    if (!document) return pictures;
    const std::string folder = folderOf(sheet.frameListPath);
    for (const auto& [name, description] : framesOf(*document)) {
        const std::string page(textOf(entriesOf(description)["page"]));
        if (!page.empty() && std::ranges::find(pictures, folder + page) == pictures.end()) {
            pictures.push_back(folder + page);
        }
    }
    return pictures;
}

}  // namespace

void decodeSheetsAhead(const std::vector<SheetFiles>& sheets) {
    std::vector<std::string> pictures;
    for (const SheetFiles& sheet : sheets) {
        std::ranges::copy(picturesOf(sheet), std::back_inserter(pictures));
    }
    decodeAhead(pictures);
}

Ref<Sheet> loadSheet(const std::string& imagePath, const std::string& frameListPath) {
    // A failed load leaves the reference empty, so the next call tries again. The frame list is
    // not part of the key: while a sheet is loaded, its picture's path alone finds it.
    Weak<Sheet>& loaded = loadedSheets()[files::fullPath(imagePath)];
    if (loaded) return loaded.lock();
    const Ref<Texture> texture = loadTexture(imagePath);
    if (!texture) return nullptr;
    const auto sheet = make<Sheet>(texture, readFrames(frameListPath, texture));
    loaded = sheet;
    return sheet;
}

Ref<SpriteFrame> findFrame(std::string_view name) {
    // Goes in order of full path, so of two sheets with the same frame name the one whose path
    // sorts first wins.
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
