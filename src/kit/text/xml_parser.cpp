/*
 * Wraps libxml2 so that callers get standard strings, numbers and a document that frees itself.
 * createXmlDoc() yields the owner; nodes are borrowed from it and walked with getChildNode() and
 * getNextNode(). Texts that libxml2 allocates pass through take(), which converts and then frees
 * them.
 */
#include "kit/text/xml_parser.h"

#include <climits>
#include <type_traits>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "framework/config/text_parsing.h"

namespace {

// With errors and warnings silenced, a malformed document shows only as a null result.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Reads, and frees, a text that libxml2 has allocated.
template <class T>
T take(xmlChar* allocated) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(allocated, xmlFree);
    if constexpr (std::is_same_v<T, std::string>) {
        return toString(allocated);
    } else {
        return Quillmere::parseLeadingNumber<T>(toString(allocated));
    }
}

}  // namespace

void XyrXmlParser::releasXmlDoc(xmlDoc* document) {
    xmlFreeDoc(document);
}

XyrXmlParser::Document XyrXmlParser::createXmlDoc(std::string_view bytes, const std::string& url) {
    // xmlReadMemory takes the size as an int, so a larger one must be refused before the cast.
    if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
    return Document(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), url.c_str(), "UTF-8", kParseOptions));
}

XyrXmlParser::Node XyrXmlParser::getRootNode(const Document& document) {
    return xmlDocGetRootElement(document.get());
}
XyrXmlParser::Node XyrXmlParser::getChildNode(Node node) {
    return node ? node->children : nullptr;
}
XyrXmlParser::Node XyrXmlParser::getNextNode(Node node) {
    return node ? node->next : nullptr;
}
std::string XyrXmlParser::getNodeName(Node node) {
    return node ? toString(node->name) : "";
}

template <class T>
T XyrXmlParser::getNodeContent(Node node) {
    return take<T>(xmlNodeGetContent(node));
}

template <class T>
T XyrXmlParser::getNodeProp(Node node, const std::string& name) {
    // An absent attribute gives null and so reads like an empty one.
    return take<T>(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name.c_str())));
}

// The templates are defined only here, so a further type for T needs its own pair of lines.
template std::string XyrXmlParser::getNodeContent(Node);
template int XyrXmlParser::getNodeContent(Node);
template float XyrXmlParser::getNodeContent(Node);
template std::string XyrXmlParser::getNodeProp(Node, const std::string&);
template int XyrXmlParser::getNodeProp(Node, const std::string&);
template float XyrXmlParser::getNodeProp(Node, const std::string&);
