#pragma once

#include <jni.h>

#include "shell/shell.h"

namespace android {

/// The shell as static methods of Java classes, looked up at each call. It is called from threads that Java runs.
/// A method that throws counts as missing.
class JavaShell : public shell::IShell {
public:
    explicit JavaShell(JavaVM* vm) : vm_(vm) {}

    std::optional<shell::Value> call(const shell::Method& method, const shell::Arguments& arguments) override;

private:
    JavaVM* vm_;
};

}  // namespace android
