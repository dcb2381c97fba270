#pragma once

#include <functional>

namespace Quillmere {

/// What a handler calls, exactly once, when its work is done.
using Completion = std::function<void()>;

}  // namespace Quillmere
