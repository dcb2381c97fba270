#include "framework/bridge/shell_text.h"

#include "shell/shell.h"

namespace Quillmere {
namespace {

using shell::Bytes;

std::string convert(std::string_view method, const std::string& text) {
    return text.empty() ? text : shell::call<Bytes>(method, Bytes{text}).value_or(Bytes()).upToZero();
}

}  // namespace

std::string convertStringFromGB2312ToUTF8(const std::string& text) {
    return convert("convertStringFromGB2312ToUTF8", text);
}

std::string convertStringFromUTF8ToGB2312(const std::string& text) {
    return convert("convertStringFromUTF8ToGB2312", text);
}

int retStringToLength(const std::string& text) {
    return text.empty() ? 0 : shell::call<int>("retStringToLength", Bytes{text}).value_or(0);
}

std::string subStringToIndex(const std::string& text, int index) {
    if (text.empty() || retStringToLength(text) - 1 <= index) return text;
    const std::optional<Bytes> cut = shell::call<Bytes>("substringToIndex", Bytes{text}, index);
    return cut ? cut->upToZero() + "..." : text;
}

}  // namespace Quillmere
