#pragma once

#include <string>
#include <vector>

namespace desktop {

struct Paragraph {
    std::string text;
    bool isHeading = false;

    bool operator==(const Paragraph&) const = default;
};

/// The headings, paragraphs and list items of a UTF-8 HTML page, without their markup.
std::vector<Paragraph> paragraphsOfPage(const std::string& html);

}  // namespace desktop
