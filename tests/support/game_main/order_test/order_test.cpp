#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

using Cases = std::vector<std::string>;

const Cases kDeclared{"First.A", "First.B", "First.C", "Second.D", "Second.E", "Second.F"};

/// The cases that the probe started, in order, with `environment` (assignments of the shell) before it. A probe that
/// runs on is stopped, with all that it started, so that the case fails and does not hang.
Cases run(const std::string& options, const std::string& environment = "") {
    Cases started;
    FILE* output = popen((environment + " timeout 20 " + PROBE + " " + options).c_str(), "r");
    if (!output) return started;
    const std::string prefix = "[ RUN      ] ";
    for (char line[256]; std::fgets(line, sizeof line, output);) {
        const std::string text(line);
        if (text.starts_with(prefix)) started.push_back(text.substr(prefix.size(), text.size() - prefix.size() - 1));
    }
    EXPECT_EQ(pclose(output), 0) << options;
    return started;
}

Cases shuffled(int seed) {
    return run("--gtest_shuffle --gtest_random_seed=" + std::to_string(seed));
}

TEST(OneProcessPerCase, RunsInTheOrderOfDeclarationUnlessShuffled) {
    EXPECT_THAT(run(""), ElementsAreArray(kDeclared));
    EXPECT_THAT(run("--gtest_filter=Second.*:First.A"),
                ElementsAreArray({"First.A", "Second.D", "Second.E", "Second.F"}));
}

TEST(OneProcessPerCase, ShufflesByTheSeedAndRepeatsWithTheNext) {
    const Cases first = shuffled(1);
    EXPECT_THAT(first, UnorderedElementsAreArray(kDeclared));
    EXPECT_EQ(shuffled(1), first);
    bool anotherOrder = false;
    for (int seed = 2; seed <= 5; ++seed) anotherOrder |= shuffled(seed) != first;
    EXPECT_TRUE(anotherOrder);

    Cases twice = first;
    const Cases second = shuffled(2);
    twice.insert(twice.end(), second.begin(), second.end());
    EXPECT_THAT(run("--gtest_shuffle --gtest_random_seed=1 --gtest_repeat=2"), ElementsAreArray(twice));
    EXPECT_THAT(run("--gtest_filter=First.A --gtest_repeat=3"), ElementsAreArray({"First.A", "First.A", "First.A"}));
    // GoogleTest takes its flags from the environment too, and the cases' own processes inherit it.
    EXPECT_THAT(run("--gtest_filter=First.A", "GTEST_REPEAT=2"), ElementsAreArray({"First.A", "First.A"}));
}

}  // namespace
