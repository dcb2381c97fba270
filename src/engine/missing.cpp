/*
 * Collects the names of absent resources in one process-wide set, guarded by a mutex, that tests
 * and tools can read and empty.
 */
#include "engine/missing.h"

#include <mutex>
#include <set>

namespace engine {
namespace {

// Indexed by the value of `Missing`, so both must keep the same order.
constexpr std::string_view kKindNames[] = {"frame", "texture", "sound", "font", "glyph", "string", "configuration"};

struct Record {
    std::mutex mutex;
    std::set<std::string> entries;
};

Record& record() {
    static Record instance;
    return instance;
}

}  // namespace

void recordMissing(Missing kind, std::string_view name) {
    const std::lock_guard lock(record().mutex);
    record().entries.insert(std::string(kKindNames[static_cast<int>(kind)]).append(": ").append(name));
}

std::vector<std::string> missingResources() {
    const std::lock_guard lock(record().mutex);
    // The copy is made before the lock is released.
    return {record().entries.begin(), record().entries.end()};
}

void clearMissingResources() {
    const std::lock_guard lock(record().mutex);
    record().entries.clear();
}

}  // namespace engine
