/*
 * Redirects the process's PATH to a temporary folder and puts a small shell script there as the
 * opener. The script and address() communicate through a file in that folder. The destructor puts
 * the former PATH back.
 */
#include "support/harness/opener_path.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace support {
namespace {

constexpr char kOpener[] = "xdg-open";
constexpr char kAddressFile[] = "address";

}  // namespace

OpenerPath::OpenerPath() {
    const char* path = std::getenv("PATH");
    formerPath_ = path ? path : "";
    setenv("PATH", folder_.path().c_str(), 1);
}

OpenerPath::~OpenerPath() {
    setenv("PATH", formerPath_.c_str(), 1);
}

void OpenerPath::setOpener(const char* ending) {
    // The noted address goes too, so address() cannot report what an earlier opener was given.
    for (const char* file : {kOpener, kAddressFile}) std::filesystem::remove(folder_.path() + file);
    if (!ending) return;
    // The script finds its own folder by cutting the last part off $0, and needs no program from
    // the PATH for that.
    const std::string script = folder_.write(
        kOpener, std::string("#!/bin/sh\nprintf %s \"$1\" >\"${0%/*}/") + kAddressFile + "\"\n" + ending + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

std::string OpenerPath::address() const {
    std::ifstream file(folder_.path() + kAddressFile);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace support
