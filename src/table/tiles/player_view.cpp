/*
 * Fits names to a label's width and looks up the frames of badges and titles in the "titles"
 * configuration, which is consulted at each call.
 */
#include "table/tiles/player_view.h"

#include <algorithm>

#include "framework/bridge/shell_text.h"
#include "framework/config/config_files_manager.h"
#include "framework/runtime/format_text.h"

namespace Mahjong {
namespace {

constexpr char kTitlesFile[] = "titles";
constexpr int kHighestBadge = 10;

}  // namespace

void fitNickName(engine::Label& label, const std::string& name, float maxWidth) {
    label.setText(name);
    const float width = label.contentSize().width;
    if (maxWidth <= 0 || width <= maxWidth) return;

    // One cut, in proportion to the excess. The ellipsis comes on top, so layouts leave room for it.
    const double kept = 1 - (width - maxWidth) / static_cast<double>(width);
    const int length = Quillmere::retStringToLength(name);
    // With length 10, width 200 and a limit of 150, kept is 0.75, and 7.5 is rounded to 8.
    label.setText(Quillmere::subStringToIndex(name, static_cast<int>(length * kept + 0.5)));
}

std::string levelBadgeFrame(int level) {
    const Quillmere::ConfigTree& badges = Quillmere::configFile(kTitlesFile).child("level");
    if (badges.empty()) return {};
    // The early return for an empty list keeps this at 0 or more, since std::clamp needs a low
    // bound not above the high one.
    const int highest = std::min(kHighestBadge, static_cast<int>(badges.size()) - 1);
    return badges.at(std::clamp(level, 0, highest)).value();
}

std::string titleFrame(int titleId) {
    return Quillmere::configFile(kTitlesFile).text(Quillmere::formatText("chenghao.%1%.sprite", titleId));
}

}  // namespace Mahjong
