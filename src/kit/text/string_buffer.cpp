/*
 * Looks up texts by key in a table per language, which is filled from that language's XML file
 * when a lookup finds it empty. A key without a text is recorded as missing and answered with an
 * empty string.
 */
#include "kit/text/string_buffer.h"

#include "engine/files.h"
#include "engine/missing.h"
#include "kit/text/xml_parser.h"

namespace xyr::stringBuffer {

CXyrStringBuffer& CXyrStringBuffer::shareStringBuffer() {
    static CXyrStringBuffer buffer;
    return buffer;
}

const std::string& CXyrStringBuffer::getStringWithKey(std::string_view key) {
    static const std::string kNoText;

    const Table& table = tables_[language_];
    // Reading fills the very table that the reference names. If it yields no entries, the table
    // stays empty and the next lookup tries again.
    if (table.empty()) readLanguageString(language_);
    if (const auto entry = table.find(key); entry != table.end()) return entry->second;
    engine::recordMissing(engine::Missing::String, key);
    return kNoText;
}

bool CXyrStringBuffer::readLanguageString(int language) {
    const std::string file = getLanguageFile(language);
    return !file.empty() && readStringsFromFile(file, tables_[language]);
}

bool CXyrStringBuffer::readStringsFromFile(const std::string& fileName, Table& table) {
    using Xml = XyrXmlParser;

    const std::string path = engine::files::fullPath(fileName);
    // An unreadable file becomes empty bytes, for which the parser gives no document.
    const Xml::Document document = Xml::createXmlDoc(engine::files::read(path).value_or(""), path);
    if (!document) return false;

    for (Xml::Node node = Xml::getChildNode(Xml::getRootNode(document)); node; node = Xml::getNextNode(node)) {
        // Children include the whitespace between elements, which this test skips.
        if (Xml::getNodeName(node) == "string")
            table.emplace(Xml::getNodeProp(node, "name"), Xml::getNodeContent(node));
    }
    return true;
}

std::string CXyrStringBuffer::getLanguageFile(int language) {
    switch (language) {
    case kEnglish: return "strings_en.xml";
    case kChinese: return "strings_cn.xml";
    default: return {};
    }
}

}  // namespace xyr::stringBuffer
