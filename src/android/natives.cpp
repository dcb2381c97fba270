// The static natives of com.veloran.mahjong.common.setting.VLGlobalMethod, which any Java thread may call. Each answers
// as a failure, with nothing or a null text, where it would otherwise let an exception out into the Java VM.

#include <jni.h>

#include "android/guarded.h"
#include "android/java_values.h"
#include "app/account_natives.h"
#include "app/framework_natives.h"

// The VM finds a native by its symbol, built from package, class and method, so `name` must match
// the Java declaration exactly, and C linkage keeps the symbol unmangled. Renaming either side
// alone still builds, but the Java call then fails with an UnsatisfiedLinkError.
#define NATIVE(Result, name) \
    extern "C" JNIEXPORT Result JNICALL Java_com_veloran_mahjong_common_setting_VLGlobalMethod_##name

using android::fromJavaString;
using android::toJavaString;

// Takes no `env`, since nothing is converted; the second parameter is the class, as the native is
// static.
NATIVE(void, goToHomeScene)(JNIEnv*, jclass) {
    android::guarded([&] { natives::goToHomeScene(); });
}

// The name is converted inside the guarded work, not before it, so that an exception from the
// conversion is caught as well. The natives below keep to this.
NATIVE(void, createSingleUser)(JNIEnv* env, jclass, jint ok, jstring roleName, jint sex) {
    android::guarded([&] { natives::createSingleUser(ok, fromJavaString(env, roleName), sex); });
}

// A null button arrives as an empty text, like every null string passed through fromJavaString.
NATIVE(void, returnMessageBoxWithCompletion)(JNIEnv* env, jclass, jstring button) {
    android::guarded([&] { natives::returnMessageBoxWithCompletion(fromJavaString(env, button)); });
}

NATIVE(void, setSoundState)(JNIEnv*, jclass, jint state) {
    android::guarded([&] { natives::setSoundState(state); });
}

NATIVE(void, guestLogin)(JNIEnv*, jclass) {
    android::guarded([&] { natives::guestLogin(); });
}

// Java's references hold only until this native returns, while the login starts in a later frame,
// so what is handed on are C++ copies of both texts.
NATIVE(void, sendLoginRequest)(JNIEnv* env, jclass, jstring userName, jstring password) {
    android::guarded([&] { natives::sendLoginRequest(fromJavaString(env, userName), fromJavaString(env, password)); });
}

// The parameters follow the order of the Java declaration. Swapping two of the strings would still
// compile and link, as neither the symbol nor the C++ types would tell them apart.
NATIVE(void, sendOpenIDLoginRequest)
(JNIEnv* env, jclass, jstring userName, jstring password, jint openIdType, jstring sessionKey, jstring appId) {
    android::guarded([&] {
        natives::sendOpenIDLoginRequest(fromJavaString(env, userName), fromJavaString(env, password), openIdType,
                                        fromJavaString(env, sessionKey), fromJavaString(env, appId));
    });
}

// `verifyId` is a number and passes unchanged; only the three texts need converting.
NATIVE(void, sendRegisterRequest)
(JNIEnv* env, jclass, jstring userName, jstring password, jstring verifyText, jint verifyId) {
    android::guarded([&] {
        natives::sendRegisterRequest(fromJavaString(env, userName), fromJavaString(env, password),
                                     fromJavaString(env, verifyText), verifyId);
    });
}

NATIVE(void, sendVerifyRequest)(JNIEnv*, jclass) {
    android::guarded([&] { natives::sendVerifyRequest(); });
}

NATIVE(void, userLogoutNotify)(JNIEnv*, jclass) {
    android::guarded([&] { natives::userLogoutNotify(); });
}

// A jboolean is a byte, and the comparison makes a plain bool of it: 0 is false, 1 or any other
// value true.
NATIVE(void, setIsSpecialLogin)(JNIEnv*, jclass, jboolean special) {
    android::guarded([&] { natives::setIsSpecialLogin(special != 0); });
}

// The string is a local reference that the VM releases after handing it to Java. If the getter
// throws, Java gets null instead, which its caller has to expect beside an empty text.
NATIVE(jstring, getUserName)(JNIEnv* env, jclass) {
    return android::guarded([&] { return toJavaString(env, natives::getUserName()); });
}

// toJavaString reads UTF-8, so a role name in GB2312 survives only with `convert` above 0. With 0,
// the bytes D6 D0 of one Chinese character are not valid UTF-8 and reach Java as replacement
// characters; plain ASCII names come through either way.
NATIVE(jstring, getRoleName)(JNIEnv* env, jclass, jint convert) {
    return android::guarded([&] { return toJavaString(env, natives::getRoleName(convert)); });
}

NATIVE(jstring, getLastUser)(JNIEnv* env, jclass) {
    return android::guarded([&] { return toJavaString(env, natives::getLastUser()); });
}

NATIVE(jstring, getLastPass)(JNIEnv* env, jclass) {
    return android::guarded([&] { return toJavaString(env, natives::getLastPass()); });
}

// Converts in both directions within one guarded call, so a failure on either side gives null.
NATIVE(jstring, getThirdKey)(JNIEnv* env, jclass, jstring selector) {
    return android::guarded([&] { return toJavaString(env, natives::getThirdKey(fromJavaString(env, selector))); });
}

// Here the kind of payment is a number; in sendXyranPayRequestAll it is a text.
NATIVE(void, sendXyranPayRequest)(JNIEnv* env, jclass, jint payType, jstring info1, jstring info2, jstring info3) {
    android::guarded([&] {
        natives::sendXyranPayRequest(payType, fromJavaString(env, info1), fromJavaString(env, info2),
                                     fromJavaString(env, info3));
    });
}

// All six parameters are strings, so only their order tells them apart, here and in the call
// below.
NATIVE(void, sendXyranPayRequestAll)
(JNIEnv* env, jclass, jstring userName, jstring roleName, jstring payType, jstring info1, jstring info2,
 jstring info3) {
    android::guarded([&] {
        natives::sendXyranPayRequestAll(fromJavaString(env, userName), fromJavaString(env, roleName),
                                        fromJavaString(env, payType), fromJavaString(env, info1),
                                        fromJavaString(env, info2), fromJavaString(env, info3));
    });
}

NATIVE(void, xyranPayTrack)(JNIEnv* env, jclass, jstring statement) {
    android::guarded([&] { natives::xyranPayTrack(fromJavaString(env, statement)); });
}

// Nothing comes back from here, not even a failure, which is only logged.
NATIVE(void, startQueryCharge)(JNIEnv*, jclass) {
    android::guarded([&] { natives::startQueryCharge(); });
}
