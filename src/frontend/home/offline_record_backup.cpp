/*
 * Copies a fixed set of stored profile values into an XML file in the writable folder and hands
 * that file to the proxy for upload. baiduUploadFile runs the steps in order: the change check,
 * the writing of the file, the upload, and last the marker. Every failing step returns before the
 * marker is written, so a later call tries again. The marker is the last play time as it stood at
 * an accepted upload, kept per user name in the same store as the profile.
 */
#include "frontend/home/offline_record_backup.h"

#include <climits>
#include <memory>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "engine/files.h"
#include "engine/user_defaults.h"
#include "framework/bridge/device.h"
#include "framework/bridge/profile_keys.h"
#include "framework/runtime/format_text.h"
#include "kit/text/xml_parser.h"
#include "platform/proxy.h"

namespace Mahjong {
namespace {

namespace profileKey = Quillmere::profileKey;

using Document = XyrXmlParser::Document;

constexpr char kFileName[] = "mahjong_single.xml";
constexpr char kEncoding[] = "utf-8";
constexpr int kUploadAccepted = 0;

struct Field {
    const char* element;
    const char* storeKey;
};

// One row is enough to back up another value. The element names are the format of files already
// written: after a renaming, the old element would stay in the file beside the new one.
constexpr Field kFields[] = {
    {"lasttime", profileKey::kLastTime}, {"name", profileKey::kRoleName},       {"sex", profileKey::kSex},
    {"scores", profileKey::kScores},     {"maxHuFans", profileKey::kMaxHuFans}, {"playTimes", profileKey::kPlayTimes},
    {"winCount", profileKey::kWinCount}, {"loseCount", profileKey::kLoseCount}, {"exp", profileKey::kExp},
    {"titles", profileKey::kTitles},
};

const xmlChar* xmlText(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

/// The store escapes whatever bytes a key holds, and the suffix keeps the name from naming any other value.
std::string markerKey(const std::string& userName) {
    // For the user name "ann" the key is "ann.baiduLastUpload".
    return Quillmere::formatText("%1%.baiduLastUpload", userName);
}

/// As much of the file as can be recovered, or a new document.
Document openRecord(const std::string& path) {
    constexpr int kOptions = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // A file that cannot be read counts as an empty one, and the steps below then supply whatever
    // document or root the parser does not.
    const std::string bytes = engine::files::read(path).value_or("");
    Document document;
    // The parser takes its size as an int, so a larger file is not parsed at all and a new
    // document takes its place.
    if (bytes.size() <= INT_MAX) {
        document.reset(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, kEncoding, kOptions));
    }
    if (!document) document.reset(xmlNewDoc(xmlText("1.0")));
    // Recovery can yield a document without any element, and setChildText needs a parent to work
    // on. The document owns the new root from here on.
    if (document && !xmlDocGetRootElement(document.get())) {
        xmlDocSetRootElement(document.get(), xmlNewNode(nullptr, xmlText("SingleData")));
    }
    return document;
}

void setChildText(xmlNode* parent, const char* name, const std::string& text) {
    // Updates the first child of that name and leaves later ones of the same name alone.
    xmlNode* child = xmlFirstElementChild(parent);
    while (child && !xmlStrEqual(child->name, xmlText(name))) child = xmlNextElementSibling(child);
    if (!child) child = xmlNewChild(parent, nullptr, xmlText(name), nullptr);
    // Setting the content would read a "&" in the text as markup; adding it does not.
    xmlNodeSetContent(child, nullptr);
    // Adding appends to what is there, which is why the content is emptied first: "7" written over
    // "5" would otherwise read "57".
    xmlNodeAddContent(child, xmlText(text.c_str()));
}

bool save(const Document& document, const std::string& path) {
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document.get(), &bytes, &size, kEncoding);
    // libxml2 allocated the buffer, so it has to go back through xmlFree. The pointer stays null
    // when the dump fails, and the result is then false.
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(bytes, xmlFree);
    return bytes && engine::files::writeAtomically(path, std::string(bytes, bytes + size));
}

}  // namespace

void baiduUploadFile(const std::string& userName) {
    const std::string folder = engine::files::writableFolder();
    if (Quillmere::getDeviceType() < Quillmere::kDeviceAndroid || folder.empty()) return;

    const std::string path = folder + kFileName;
    if (!baiduDataChange(userName) || !baiduCreateTempDataFile(path)) return;
    if (CXyrProxy::baiduUpLoadFile(path) != kUploadAccepted) return;
    // Copies the value that baiduDataChange compares with, so once a play time is stored, the
    // check stays false for this user until that time changes.
    engine::userDefaults().setString(markerKey(userName), engine::userDefaults().getString(profileKey::kLastTime));
}

bool baiduDataChange(const std::string& userName) {
    const engine::UserDefaults& store = engine::userDefaults();
    // The times are compared as text and only for equality, so one that went backwards, say from
    // "100" to "90", counts as a change too.
    return store.getString(markerKey(userName)) != store.getString(profileKey::kLastTime, "0");
}

bool baiduCreateTempDataFile(const std::string& path) {
    const Document document = openRecord(path);
    xmlNode* root = xmlDocGetRootElement(document.get());
    if (!root) return false;
    for (const auto& [element, storeKey] : kFields)
        setChildText(root, element, engine::userDefaults().getString(storeKey));
    return save(document, path);
}

}  // namespace Mahjong
