// The load hook, and the static natives of com.veloran.mahjong.common.setting.VLRenderer, through which a Java shell
// drives the engine. The shell owns the surface and the pace, and calls all of them on its one rendering thread. Each
// answers as a failure where it would otherwise let an exception out into the Java VM.

#include <filesystem>
#include <optional>

#include <dlfcn.h>
#include <jni.h>

#include "android/guarded.h"
#include "android/java_shell.h"
#include "android/java_values.h"
#include "app/application_delegate.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/host/offscreen.h"
#include "engine/input.h"
#include "engine/user_defaults.h"
#include "framework/bridge/message_box.h"
#include "kit/text/string_buffer.h"

#define RENDERER_NATIVE(Result, name) \
    extern "C" JNIEXPORT Result JNICALL Java_com_veloran_mahjong_common_setting_VLRenderer_##name

namespace {

using engine::director;

enum class TouchPhase : jint { Began, Moved, Ended, Cancelled };

std::optional<engine::Offscreen> surface;

/// The program is the Java VM, so the package is found from this library instead.
void findPackage() {
    Dl_info library{};
    if (dladdr(&surface, &library) == 0) return;
    engine::files::setPackageFolder(
        (std::filesystem::path(library.dli_fname).parent_path() / "../share/mahjong").string());
}

void showPlainMessage(const std::string& message, const std::string& title) {
    Quillmere::showMessageBoxWithCompletion(title, message, xyr::localized("OK"));
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return android::guarded(
        [&] {
            static android::JavaShell javaShell(vm);
            shell::install(&javaShell);
            engine::setMessageBoxPresenter(showPlainMessage);
            findPackage();
            return JNI_VERSION_1_4;
        },
        // The VM then refuses to load the library.
        JNI_ERR);
}

/// Before `nativeInit`; without it nothing is saved. False when the folder cannot be made.
RENDERER_NATIVE(jboolean, nativeSetDataFolder)(JNIEnv* env, jclass, jstring folder) {
    return android::guarded([&] {
        const bool usable = engine::files::setWritableFolder(android::fromJavaString(env, folder));
        engine::userDefaults().open(engine::files::writableFolder());
        return usable;
    });
}

/// Whenever the surface has been created; the first call starts the game.
RENDERER_NATIVE(void, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    android::guarded([&] {
        if (width <= 0 || height <= 0) return;
        surface.emplace(engine::Size{static_cast<float>(width), static_cast<float>(height)});
        engine::audio::open();
        if (!startRenderer()) director().end();
    });
}

/// Runs a frame and, unless `pixels` is null or too short, draws it there as 0x??RRGGBB rows from the top.
/// False once the game has ended, and then the shell calls `nativeEnd`.
RENDERER_NATIVE(jboolean, nativeRender)(JNIEnv* env, jclass, jintArray pixels) {
    return android::guarded([&] {
        if (!surface || director().hasEnded()) return false;
        if (director().isInBackground()) return true;
        director().tickByClock();
        const auto count = static_cast<jsize>(surface->pixels().size());
        if (pixels && env->GetArrayLength(pixels) >= count) {
            surface->draw();
            env->SetIntArrayRegion(pixels, 0, count, reinterpret_cast<const jint*>(surface->pixels().data()));
        }
        return true;
    });
}

/// `x` and `y` are pixels of the surface, from the top left.
RENDERER_NATIVE(void, nativeTouch)(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    android::guarded([&] {
        if (!surface) return;
        const engine::Point location = surface->toDesign({x, y});
        switch (static_cast<TouchPhase>(phase)) {
        case TouchPhase::Began: return engine::input().touchBegan(location);
        case TouchPhase::Moved: return engine::input().touchMoved(location);
        case TouchPhase::Ended: return engine::input().touchEnded(location);
        case TouchPhase::Cancelled: return engine::input().touchCancelled();
        }
    });
}

RENDERER_NATIVE(void, nativeBackKey)(JNIEnv*, jclass) {
    android::guarded([&] { engine::input().keyPressed(engine::Key::Back); });
}

RENDERER_NATIVE(void, nativeBackground)(JNIEnv*, jclass) {
    android::guarded([&] { director().enterBackground(); });
}

RENDERER_NATIVE(void, nativeForeground)(JNIEnv*, jclass) {
    android::guarded([&] { director().enterForeground(); });
}

RENDERER_NATIVE(void, nativeEnd)(JNIEnv*, jclass) {
    android::guarded([&] {
        director().shutDown();
        surface.reset();
    });
}
