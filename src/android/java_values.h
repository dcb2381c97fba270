#pragma once

#include <string>
#include <string_view>

#include <jni.h>

/// Texts cross as UTF-16, because JNI's "modified UTF-8" is not UTF-8 and a Java VM may abort on other bytes.
namespace android {

/// A byte that is not UTF-8 becomes the replacement character.
jstring toJavaString(JNIEnv* env, std::string_view text);
/// Null gives an empty text.
std::string fromJavaString(JNIEnv* env, jstring text);

jbyteArray toJavaBytes(JNIEnv* env, std::string_view bytes);
/// Null gives no bytes.
std::string fromJavaBytes(JNIEnv* env, jbyteArray bytes);

}  // namespace android
