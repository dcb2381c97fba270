#include "table/effects/common/sliding_dialog.h"

namespace Mahjong {
namespace {

/// One button for each smiley, tagged with its id.
class SmileSelectionDialog : public SlidingDialog {
public:
    SmileSelectionDialog() : SlidingDialog({.slideIn = 0.4f, .slideOut = 0.5f, .backdropDelay = 0.3f}) {}
};

}  // namespace

REGISTER_CLASS(SmileSelectionDialog);

}  // namespace Mahjong
