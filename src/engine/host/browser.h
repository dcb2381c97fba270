#pragma once

#include <functional>
#include <string>

namespace engine {

/// How far a page handed to the desktop's browser has got.
enum class Handover { Pending, Done, Failed };

/// Asked once a frame, it tells how a handover is going; it never waits.
using HandoverCheck = std::function<Handover()>;

/// The opener gives up within this many seconds when it finds no browser; one still at work after that has started
/// one, and may run as long as that browser does.
inline constexpr double kOpenerPatience = 3;

/// Hands an address to the desktop's opener of web pages without waiting for it. The handover fails at once when no
/// opener can be started, and later when the opener ends in failure within `patience` seconds.
HandoverCheck openInBrowser(const std::string& address, double patience = kOpenerPatience);

/// Reaps the openers that were still at work when their handover was done, once they have ended, so that none stays a
/// zombie until the next page is opened. Asked once a frame; it never waits.
void reapOpeners();

}  // namespace engine
