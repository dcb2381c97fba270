#include "engine/host/browser.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "support/harness/opener_path.h"
#include "support/harness/subprocess.h"

namespace engine {
namespace {

TEST(Browser, AnOpenerStillAtWorkAfterItsPatienceHasHandedThePageOnAndIsReapedLater) {
    support::OpenerPath path;
    path.setOpener("/bin/sleep 0.2; exit 3");
    HandoverCheck check = openInBrowser("https://example.org/", 0.05);
    EXPECT_EQ(check(), Handover::Pending);
    // Lands after the patience of 50 ms and before the opener's end at 200 ms, so the child still
    // runs when Done is expected.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(check(), Handover::Done) << "it has started a browser";
    ASSERT_TRUE(support::waitForTheChildToEnd());
    // The exit status 3 comes too late to turn Done into Failed.
    EXPECT_EQ(check(), Handover::Done) << "what becomes of the browser is not the handover's";

    check = nullptr;
    path.setOpener(nullptr);
    EXPECT_EQ(openInBrowser("https://example.org/")(), Handover::Failed);
    EXPECT_FALSE(support::hasChildren());
}

}  // namespace
}  // namespace engine
