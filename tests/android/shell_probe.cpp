#include <stdexcept>

#include <jni.h>

#include "android/guarded.h"
#include "android/java_values.h"
#include "shell/shell.h"

#define PROBE_NATIVE(Result, name) \
    extern "C" JNIEXPORT Result JNICALL Java_com_veloran_mahjong_common_setting_BindingTest_##name

namespace {

/// What a native might meet in the game, such as memory that runs out or a thread that cannot be started.
[[noreturn]] void fail() {
    throw std::runtime_error("a probe's failure");
}

}  // namespace

// Natives of each kind of answer that throw: their answers are those of failures, and the VM goes on.
PROBE_NATIVE(void, throwingVoid)(JNIEnv*, jclass) {
    android::guarded([] { fail(); });
}

PROBE_NATIVE(jboolean, throwingBoolean)(JNIEnv*, jclass) {
    return android::guarded([]() -> jboolean { fail(); });
}

PROBE_NATIVE(jstring, throwingString)(JNIEnv*, jclass) {
    return android::guarded([]() -> jstring { fail(); });
}

/// Answers the names of the checks that failed.
PROBE_NATIVE(jstring, probeShell)(JNIEnv* env, jclass) {
    using shell::Bytes;
    using shell::call;
    const std::string text = "a中🀄";
    const std::pair<const char*, bool> checks[] = {
        {"int", call<int>("twice", -21) == -42},
        {"long", call<std::int64_t>("twice", std::int64_t{1} << 40) == std::int64_t{1} << 41},
        {"float", call<float>("twice", 1.25f) == 2.5f},
        {"double", call<double>("twice", 0.1) == 0.2},
        {"string", call<std::string>("twice", text) == text + text},
        {"code points", call<int>("countCodePoints", text) == 3},
        {"not UTF-8", call<std::string>("twice", std::string("\xD6")) == "\uFFFD\uFFFD"},
        {"bytes",
         call<Bytes>("reversed", Bytes{std::string("z\0\xFF\x01", 4)}) == Bytes{std::string("\x01\xFF\0z", 4)}},
        {"null string", call<std::string>("nullString") == ""},
        {"null bytes", call<Bytes>("nullBytes") == Bytes{}},
        {"throwing", !call<std::string>("throwing")},
        {"no method", !call("twice")},
        {"no class", !shell::callOn("no/such/Class", "twice")},
    };
    std::string failed;
    for (const auto& [name, passed] : checks) failed += passed ? "" : std::string(name) + "; ";
    // More calls than a native frame has room for references.
    for (int i = 0; i < 1000; ++i) call<std::string>("twice", text);
    return android::toJavaString(env, failed);
}
