#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/runtime/format_text.h"

namespace xyr::stringBuffer {

/// The localised texts, read from the application package on the first lookup.
class CXyrStringBuffer {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr int kEnglish = 0;
    static constexpr int kChinese = 1;

    static CXyrStringBuffer& shareStringBuffer();

    /// The text of the key in the current language; empty if there is none.
    const std::string& getStringWithKey(std::string_view key);

    bool readLanguageString(int language);
    /// Adds the file's entries to `table`; a key keeps its first text.
    static bool readStringsFromFile(const std::string& fileName, Table& table);
    /// Empty for a language that has no file.
    static std::string getLanguageFile(int language);

    void setLanguageType(int language) { language_ = language; }
    int getLanguageType() const { return language_; }

private:
    int language_ = kChinese;
    std::map<int, Table> tables_;
};

}  // namespace xyr::stringBuffer

namespace xyr {

/// The text of a key.
inline const std::string& localized(std::string_view key) {
    return stringBuffer::CXyrStringBuffer::shareStringBuffer().getStringWithKey(key);
}

/// The text of a key, with its "%1%", "%2%" filled in.
template <class First, class... Rest>
std::string localized(std::string_view key, const First& first, const Rest&... rest) {
    return Quillmere::formatText(localized(key), first, rest...);
}

}  // namespace xyr
