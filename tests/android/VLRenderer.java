package com.veloran.mahjong.common.setting;

final class VLRenderer {
    static final int TOUCH_BEGAN = 0;
    static final int TOUCH_ENDED = 2;

    static native boolean nativeSetDataFolder(String folder);
    static native void nativeInit(int width, int height);
    static native boolean nativeRender(int[] pixels);
    static native void nativeTouch(int phase, float x, float y);
    static native void nativeBackKey();
    static native void nativeBackground();
    static native void nativeForeground();
    static native void nativeEnd();
}
