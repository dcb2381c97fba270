// The main of a test program whose cases launch the game. CTest names one case at a time; run by hand with more,
// the program starts itself again for each.

#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "support/harness/subprocess.h"

namespace {

class OneProcessPerCase : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& program) override {
        if (program.test_to_run_count() < 2) return;
        std::vector<std::string> failed;
        for (const std::string& name : selectedCases(program)) {
            std::printf("[ RUN      ] %s\n", name.c_str());
            if (!support::runSelf({"--gtest_filter=" + name, "--gtest_brief=1"})) failed.push_back(name);
        }
        for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
        std::printf("%zu of %d cases failed\n", failed.size(), program.test_to_run_count());
        std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    static std::vector<std::string> selectedCases(const testing::UnitTest& program) {
        std::vector<std::string> names;
        for (int i = 0; i < program.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *program.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                if (test.should_run()) names.push_back(std::string(suite.name()) + '.' + test.name());
            }
        }
        return names;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<OneProcessPerCase>().release());
    return RUN_ALL_TESTS();
}
