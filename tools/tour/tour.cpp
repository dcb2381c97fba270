/*
 * Saves a walk's numbered pictures, records its failures and holds the list of walks by name.
 */
#include "tour/tour.h"

#include <cstdio>

namespace tour {

void Tour::shoot(const std::string& name) {
    ++screens_;
    // Pads to two digits so files sort in order: 7 gives "07", 12 stays "12".
    const std::string number = (screens_ < 10 ? "0" : "") + std::to_string(screens_);
    const std::string path = picturePrefix_ + '-' + number + '-' + name + ".png";
    if (savePng(path, scale_)) return;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    failed_ = true;
}

void Tour::fail(const std::string& reason) {
    std::fprintf(stderr, "%s failed in scene '%s', dialog '%s'\n", reason.c_str(), sceneName().c_str(),
                 dialogName().c_str());
    // Only the first failure is pictured; later ones are just printed.
    if (!std::exchange(failed_, true)) savePng(picturePrefix_ + "-failed.png", scale_);
}

std::map<std::string, Walk>& walks() {
    // Made on first call, because TOUR_WALK adds walks during static initialization, whose order
    // across files isn't fixed.
    static std::map<std::string, Walk> byName;
    return byName;
}

}  // namespace tour
