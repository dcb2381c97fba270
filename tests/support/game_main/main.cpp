// The main of a test program whose cases launch the game. CTest names one case at a time; run by hand with more,
// the program starts itself again for each, in the order of declaration or, with --gtest_shuffle, in one drawn from
// the seed, and as many times as --gtest_repeat says.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>

#include "support/harness/subprocess.h"

namespace {

/// GoogleTest's seeds run from 1 to this, and each repetition takes the next.
constexpr int kLargestSeed = 99'999;

class OneProcessPerCase : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& program) override {
        // One case once is what CTest asks for, and it runs here.
        if (program.test_to_run_count() < 2 && GTEST_FLAG_GET(repeat) == 1) return;
        const std::vector<std::string> selected = selectedCases(program);
        const int repetitions = GTEST_FLAG_GET(repeat);
        int seed = program.random_seed();
        std::vector<std::string> failed;
        std::size_t runs = 0;
        for (int repetition = 0; repetitions < 0 || repetition < repetitions; ++repetition) {
            if (repetitions != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", repetition + 1);
            std::vector<std::string> order = selected;
            if (GTEST_FLAG_GET(shuffle)) {
                std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
                std::ranges::shuffle(order, std::mt19937(seed));
                seed = seed % kLargestSeed + 1;
            }
            for (const std::string& name : order) {
                std::printf("[ RUN      ] %s\n", name.c_str());
                ++runs;
                // Once: a repeat that it took from the environment would have it start itself again without end.
                if (!support::runSelf({"--gtest_filter=" + name, "--gtest_repeat=1", "--gtest_brief=1"}))
                    failed.push_back(name);
            }
        }
        for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
        std::printf("%zu of %zu cases failed\n", failed.size(), runs);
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
