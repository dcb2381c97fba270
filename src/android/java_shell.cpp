/*
 * Carries a shell call to a static Java method through JNI. The class and method are found by
 * name, the arguments become jvalues, and the end of the signature picks the JNI call whose result
 * is turned back into a Value. The whole call runs inside a local reference frame of its own, and
 * a failure on the way comes out as an empty optional with no exception left pending.
 */
#include "android/java_shell.h"

#include "android/java_values.h"

namespace android {
namespace {

using shell::Value;

/// Beside those of the arguments: the class, the result and an exception.
constexpr jint kOtherLocalReferences = 3;

// A jvalue is a union without a tag, so the kind of each argument has to agree with the signature:
// an int32 passed where the signature says J fills only half of the long. Texts and bytes become
// new local references, which the frame in JavaShell::call releases.
struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(const shell::Bytes& bytes) const { return {.l = toJavaBytes(env, bytes.data)}; }
};

/// Calls by the result type that the signature ends in.
Value invoke(JNIEnv* env, jclass type, jmethodID method, std::string_view signature, const jvalue* arguments) {
    // For "(I[B)J" the last parenthesis is at 4, which leaves "J".
    const std::string_view result = signature.substr(signature.rfind(')') + 1);
    if (result == "I") return env->CallStaticIntMethodA(type, method, arguments);
    if (result == "J") return std::int64_t{env->CallStaticLongMethodA(type, method, arguments)};
    if (result == "F") return env->CallStaticFloatMethodA(type, method, arguments);
    if (result == "D") return env->CallStaticDoubleMethodA(type, method, arguments);
    if (result == "V") {
        env->CallStaticVoidMethodA(type, method, arguments);
        return {};
    }
    // Any other result is fetched as an object and has to be a byte array or a String, as the
    // casts below check nothing.
    const jobject object = env->CallStaticObjectMethodA(type, method, arguments);
    // With an exception pending, the JNI calls that read the object are not allowed; the caller
    // sees the exception and drops this empty value.
    if (env->ExceptionCheck()) return {};
    if (result == "[B") return shell::Bytes{fromJavaBytes(env, static_cast<jbyteArray>(object))};
    return fromJavaString(env, static_cast<jstring>(object));
}

/// Leaves any exception pending.
std::optional<Value> lookUpAndInvoke(JNIEnv* env, const shell::Method& method, const shell::Arguments& arguments) {
    const jclass type = env->FindClass(method.className.c_str());
    // A class that was not found leaves an exception pending, so the method must not be looked up
    // after it.
    const jmethodID id = type ? env->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str()) : nullptr;
    if (!id) return std::nullopt;
    std::vector<jvalue> values;
    for (const Value& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        // Making a string or an array can run out of memory, and the Java method must not be
        // called with that exception pending.
        if (env->ExceptionCheck()) return std::nullopt;
    }
    Value result = invoke(env, type, id, method.signature, values.data());
    if (!env->ExceptionCheck()) return result;
    // Unlike a missing method, this is a fault of the shell's, which its developer will want to see.
    env->ExceptionDescribe();
    return std::nullopt;
}

}  // namespace

std::optional<Value> JavaShell::call(const shell::Method& method, const shell::Arguments& arguments) {
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the VM; the call then counts as missing.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return std::nullopt;
    std::optional<Value> result;
    // Two arguments ask for room for 5 references. Without the frame they would pile up until the
    // native that Java called returns.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + kOtherLocalReferences) == JNI_OK) {
        result = lookUpAndInvoke(env, method, arguments);
        env->PopLocalFrame(nullptr);
    }
    // Clears what a failed lookup, conversion or frame left behind, so that it is not thrown in
    // the Java code that called the native.
    env->ExceptionClear();
    return result;
}

}  // namespace android
