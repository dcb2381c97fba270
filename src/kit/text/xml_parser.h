#pragma once

#include <memory>
#include <string>
#include <string_view>

struct _xmlDoc;
struct _xmlNode;

/// Reads an XML document from memory, never from the network and without external entities. Every operation
/// accepts a null node and answers null or an empty text for it.
class XyrXmlParser {
public:
    static void releasXmlDoc(_xmlDoc* document);

    struct DocumentReleaser {
        void operator()(_xmlDoc* document) const { releasXmlDoc(document); }
    };
    using Document = std::unique_ptr<_xmlDoc, DocumentReleaser>;
    /// Valid for as long as its document.
    using Node = const _xmlNode*;

    /// Null if the bytes are not well-formed UTF-8 XML.
    static Document createXmlDoc(std::string_view bytes, const std::string& url = {});

    static Node getRootNode(const Document& document);
    static Node getChildNode(Node node);
    static Node getNextNode(Node node);
    static std::string getNodeName(Node node);

    /// `T` is `std::string`, `int` or `float`; a text that is not a number reads as 0.
    template <class T = std::string>
    static T getNodeContent(Node node);
    template <class T = std::string>
    static T getNodeProp(Node node, const std::string& name);
};
