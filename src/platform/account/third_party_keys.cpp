#include "platform/account/third_party_keys.h"

#include <algorithm>

#include "framework/runtime/format_text.h"
#include "shell/settings.h"

std::string thirdPartyKey(std::string_view service) {
    constexpr std::string_view kServices[] = {"renren", "baidu", "kavo", "alipay", "zeph"};
    if (std::ranges::count(kServices, service) == 0) return "ceshi";
    return shell::setting(Quillmere::formatText("%1%.%2%", shell::settings::kThirdPartyKey, service));
}
