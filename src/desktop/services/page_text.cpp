/*
 * Reduces an HTML page to a flat list of paragraphs in document order. libxml builds the tree, a
 * recursive walk picks out the text elements, and handles free what libxml allocated.
 */
#include "desktop/services/page_text.h"

#include <sstream>
#include <string_view>

#include <libxml/HTMLparser.h>

#include "engine/handle.h"

namespace desktop {
namespace {

// xmlFree is a variable that holds a function pointer, so it cannot be the handle's template
// argument itself.
void freeText(xmlChar* text) {
    xmlFree(text);
}

/// The element's text with each run of white space as one space, as a browser shows it.
std::string textOf(const xmlNode* element) {
    const engine::Handle<xmlChar, freeText> content{xmlNodeGetContent(element)};
    std::istringstream words(content ? reinterpret_cast<const char*>(content.get()) : "");
    std::string text;
    // Reading by words drops leading and trailing white space as well.
    for (std::string word; words >> word;) text += text.empty() ? word : ' ' + word;
    return text;
}

// A null element ends the walk, which covers elements without children and a page without a root.
void collect(xmlNode* element, std::vector<Paragraph>& paragraphs) {
    for (; element; element = xmlNextElementSibling(element)) {
        const std::string_view name = reinterpret_cast<const char*>(element->name);
        const bool isHeading = name == "h1" || name == "h2" || name == "h3";
        if (isHeading || name == "p" || name == "li") {
            // Not searched any further: a "p" inside an "li" is part of the item's text, not a
            // second paragraph.
            paragraphs.push_back({textOf(element), isHeading});
        } else {
            // Containers such as "div" or "ul" are searched for elements, so text directly inside
            // them is left out.
            collect(xmlFirstElementChild(element), paragraphs);
        }
    }
}

}  // namespace

std::vector<Paragraph> paragraphsOfPage(const std::string& html) {
    const engine::Handle<xmlDoc, xmlFreeDoc> page{
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                       HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING)};
    std::vector<Paragraph> paragraphs;
    collect(xmlDocGetRootElement(page.get()), paragraphs);
    return paragraphs;
}

}  // namespace desktop
