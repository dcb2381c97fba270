// Walks the real game by touches, headless, and writes a picture of every screen.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "desktop/command_line.h"
#include "engine/missing.h"
#include "support/harness/subprocess.h"
#include "tour/tour.h"

namespace {

// Differs from the usual value of EXIT_FAILURE, so a caller can tell bad arguments from a walk
// that failed.
constexpr int kBadUsage = 2;
constexpr int kLargestScale = 4;

struct Result {
    int screens = 0;
    // A set, so a resource that several walks miss is printed and counted once, in sorted order.
    std::set<std::string> missing;
    bool failed = false;
};

// Runs one walk in this very process. The name must be listed, since at() throws otherwise; main
// checks it first. Missing resources are asked for only after the walk has run.
Result walkHere(const std::string& name, const std::string& folder, int scale) {
    tour::Tour tour(folder + '/' + name, scale);
    tour::walks().at(name)(tour);
    const std::vector<std::string> missing = engine::missingResources();
    return {tour.screens(), {missing.begin(), missing.end()}, tour.hasFailed()};
}

/// The game starts once in a process, so each walk is this program run again. It reports through a file.
Result walkAll(const std::string& folder, int scale) {
    const support::TemporaryFolder reports;
    Result total;
    for (const auto& [name, walk] : tour::walks()) {
        const std::string path = reports.path() + name;
        // The child also exits with a failure when resources are missing, so a walk that reached
        // its end can still be marked FAILED here.
        const bool passed =
            support::runSelf({"--out", folder, "--scale", std::to_string(scale), "--only", name, "--report", path});
        std::ifstream report(path);
        // Stays 0 when the child ended without writing a report, so the total still adds up.
        int screens = 0;
        // Skipping the white space matters: after "12\n" the next getline would otherwise read an
        // empty line and count it as a missing resource.
        report >> screens >> std::ws;
        for (std::string line; std::getline(report, line);) total.missing.insert(line);
        total.screens += screens;
        total.failed |= !passed;
        std::printf("%s: %d screens%s\n", name.c_str(), screens, passed ? "" : ", FAILED");
    }
    return total;
}

// The count comes first, then one resource to a line, which is the order walkAll reads back.
void writeReport(const Result& result, const std::string& path) {
    std::ofstream report(path);
    report << result.screens << '\n';
    for (const std::string& line : result.missing) report << line << '\n';
}

void print(const Result& result) {
    for (const std::string& line : result.missing) std::printf("missing %s\n", line.c_str());
    std::printf("screens=%d missing=%zu\n", result.screens, result.missing.size());
}

int usage(const std::string& problem) {
    std::fprintf(stderr, "tour: %s\nUsage: tour --out DIR [--scale 1..%d] [--only WALK]\nWalks:", problem.c_str(),
                 kLargestScale);
    for (const auto& [name, walk] : tour::walks()) std::fprintf(stderr, " %s", name.c_str());
    std::fputc('\n', stderr);
    return kBadUsage;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::CommandLine options({argv + 1, argv + argc}, {"--out", "--scale", "--only", "--report"}, {});
    const std::string folder = options.text("--out");
    const std::string only = options.text("--only");
    const int scale = options.number("--scale", 1);
    if (!options.error().empty()) return usage(options.error());
    if (scale < 1 || scale > kLargestScale) return usage("no such scale");
    if (!only.empty() && !tour::walks().contains(only)) return usage("no such walk");
    std::error_code error;
    // A folder that already exists is no error, so the children can be given the same one.
    std::filesystem::create_directories(folder, error);
    if (error) return usage("--out needs a folder that can be made");

    const Result result = only.empty() ? walkAll(folder, scale) : walkHere(only, folder, scale);
    // A child started by walkAll has --report and writes its figures there; otherwise they are
    // printed.
    options.has("--report") ? writeReport(result, options.text("--report")) : print(result);
    // One missing resource is enough to fail the run, even if each walk got through.
    return result.failed || !result.missing.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
